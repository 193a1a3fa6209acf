# The Qt headers most of the window's files and its tests include. Parsing them is most of
# the compile time of such a file (about two thirds of the main window's), so a target with
# many of them parses them once, precompiled, and the window tests share one precompiled set.
# (GoogleTest's header alone does not pay: making it costs about what the test programs of
# four to eight files save.)
set(VUSKO2_WIDGETS_HEADERS
    <QAction> <QComboBox> <QCoreApplication> <QDir> <QFileInfo> <QGroupBox> <QKeyEvent>
    <QLabel> <QLineEdit> <QListWidget> <QLocale> <QMenu> <QMenuBar> <QMessageBox>
    <QPushButton> <QStandardItemModel> <QString> <QStringList> <QVBoxLayout> <QWidget>)

