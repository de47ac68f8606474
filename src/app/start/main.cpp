// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>

#include "app/common/Translations.h"
#include "app/settings/FontSetup.h"
#include "app/start/InstanceChannel.h"
#include "app/start/OtherStarts.h"
#include "app/start/ZovekaProgram.h"
#include "common/InstanceLock.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/Translation.h"
#include "common/Version.h"
#include "program/ProgramTexts.h"
#include "qt/CommandLine.h"

int main(int argc, char* argv[]) {
  // --help and --version end here, before a lock or a display is touched.
  const zvk::CommandLine line =
      zvk::ParseCommandLine(argc, argv,
                            {"ZOVEKA", std::string(zvk::msg::kZovekaUsageDescription),
                             std::string(zvk::msg::kZovekaFilesDescription)});
  if (line.exit_code) return *line.exit_code;
  // The language before any text: ours from the program's directory.
  zvk::UseLanguageFrom(zvk::LanguageForStart(line.language, zvk::DefaultSettingsPath()),
                       zvk::ProgramDirectory());

  // A second ZOVEKA ends here, before it shows or touches anything; it
  // passes its files to the running one, or asks it to come to the front,
  // and says so when that one does not answer.
  zvk::InstanceLock instance("ZOVEKA");
  if (instance.Failed()) {
    std::cerr << "ZOVEKA: " << zvk::ToUtf8(instance.FailureText()) << "\n";
    return 1;
  }
  if (!instance.Acquired()) return zvk::SecondStart("ZOVEKA", line.files);

  QApplication app(argc, argv);
  zvk::SetUpJapaneseFonts();
  QGuiApplication::setDesktopFileName(QString::fromLatin1(zvk::ZovekaDesktopId()));
  zvk::InstanceChannel channel("ZOVEKA", zvk::BringProgramToFront);
  // Qt's own dialogs and buttons in Japanese under Japanese (English when
  // the file is missing); Qt's own English under English.
  if (zvk::LanguageInForce() == zvk::Language::kJapanese) zvk::LoadQtTranslation(app);

  zvk::ZovekaProgram program(zvk::DefaultSettingsPath(), zvk::ProgramDirectory());
  // What later starts ask (VESKORA's search, files to open) waits for the
  // start-up.
  zvk::OtherStarts other_starts(program, channel);
  program.Start();
  if (program.HasShutDown()) return program.ExitStatus();
  program.OpenFiles(line.files);
  if (program.HasShutDown()) return program.ExitStatus();
  return QApplication::exec();
}
