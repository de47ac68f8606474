#include "app/MainWindow.h"

namespace zvk {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("ZOVEKA"));
  resize(800, 600);
}

}  // namespace zvk
