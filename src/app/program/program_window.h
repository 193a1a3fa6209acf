#pragma once

#include "window/tform1.h"

class FileMenu;
class LossWindowHost;

// The main window as the program shows it: the window with its own menus, and after them the
// one added menu «Файл» with the project and report commands, the catalogue, the window
// «Потери и нагрев» and the language; the catalogue's routes in the fields' context menus;
// the loss analysis in the report's documents.
class ProgramWindow : public TForm1 {
  Q_OBJECT

 public:
  explicit ProgramWindow(QWidget* parent = nullptr);
  ~ProgramWindow() override;

  // The «Файл» menu: projects, report export and printing.
  FileMenu* fileMenu() const { return fileMenu_; }

 private:
  FileMenu* fileMenu_ = nullptr;
  // The window «Потери и нагрев», which follows every calculation, and its menu item.
  LossWindowHost* lossWindow_ = nullptr;
};
