// The reference for the window benchmark: a bare Qt window of the main window's size with
// a menu bar, a list and a 10 ms timer that does nothing.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare window"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu"));
  menu->addAction(QStringLiteral("Item"));
  window.menuBar()->addAction(QStringLiteral("Command"));
  window.menuBar()->setNativeMenuBar(false);
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* list = new QListWidget(client);
  list->setGeometry(8, 8, 497, 529);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [] {});
  timer.start(10);
  window.move(328, 128);
  window.resize(678, 552 + window.menuBar()->sizeHint().height());
  window.show();
  return QApplication::exec();
}
