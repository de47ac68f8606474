#include <QApplication>

#include "app/AppState.h"
#include "app/FontSetup.h"
#include "app/MainWindow.h"
#include "app/QtUserInterface.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "history/Columns.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zvk::SetUpJapaneseFonts();

  zvk::AppState state(zvk::DefaultSettingsPath(), zvk::ProgramDirectory());
  zvk::QtUserInterface ui;
  zvk::SetUpColumns(state.settings, state.table);

  zvk::MainWindow window(state);
  ui.SetMainWindow(&window);
  window.show();
  return app.exec();
}
