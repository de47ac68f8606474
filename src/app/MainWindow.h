#pragma once
#include <QMainWindow>

namespace zvk {

// The main window (Form1).
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace zvk
