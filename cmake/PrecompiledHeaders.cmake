# The Qt headers most of the window's files and its tests include. Parsing them is most of
# the compile time of such a file (about two thirds of the main window's), so a target with
# many of them parses them once, precompiled, and the window tests share one precompiled set.
set(VUSKO2_WIDGETS_HEADERS
    <QAction> <QComboBox> <QCoreApplication> <QDir> <QFileInfo> <QGroupBox> <QKeyEvent>
    <QLabel> <QLineEdit> <QListWidget> <QLocale> <QMenu> <QMenuBar> <QMessageBox>
    <QPushButton> <QStandardItemModel> <QString> <QStringList> <QVBoxLayout> <QWidget>)

# GoogleTest's header, for the test programs of several files.
set(VUSKO2_GTEST_HEADERS <gtest/gtest.h>)
