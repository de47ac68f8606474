#include <QApplication>

#include "app/FontSetup.h"
#include "app/InstanceChannel.h"
#include "app/Translations.h"
#include "app/ZovekaProgram.h"
#include "common/InstanceLock.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"

int main(int argc, char* argv[]) {
  // A second ZOVEKA ends here, before it shows or touches anything; it only
  // asks the running one to come to the front.
  zvk::InstanceLock instance("ZOVEKA");
  if (!instance.Acquired()) {
    zvk::InstanceChannel::Knock("ZOVEKA");
    return 0;
  }

  QApplication app(argc, argv);
  zvk::SetUpJapaneseFonts();
  QGuiApplication::setDesktopFileName(QStringLiteral("zoveka"));
  zvk::InstanceChannel channel("ZOVEKA", zvk::BringProgramToFront);
  // Qt's own dialogs and buttons in Japanese; English when the file is missing.
  zvk::LoadQtTranslation(app);

  zvk::ZovekaProgram program(zvk::DefaultSettingsPath(), zvk::ProgramDirectory());
  program.Start();
  if (program.HasShutDown()) return 0;
  return app.exec();
}
