// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>

#include "common/InstanceLock.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/Translation.h"
#include "common/Version.h"
#include "monitor/MonitorProgram.h"
#include "monitor/MonitorTexts.h"
#include "monitor/ProgramStart.h"
#include "qt/CommandLine.h"
#include "veskora/MessageBoxes.h"
#include "veskora/VeskoraIcon.h"
#include "veskora/VeskoraProgram.h"

int main(int argc, char* argv[]) {
  // --help and --version end here, before a lock or a display is touched.
  const zvk::CommandLine line = zvk::ParseCommandLine(
      argc, argv, {"VESKORA", std::string(zvk::msg::kVeskoraUsageDescription), {}});
  if (line.exit_code) return *line.exit_code;
  zvk::UseLanguageFrom(zvk::LanguageForStart(line.language, zvk::DefaultSettingsPath()),
                       zvk::ProgramDirectory());

  // A second VESKORA ends here, before it shows or touches anything.
  zvk::InstanceLock instance(zvk::kMonitorProgramName);
  if (instance.Failed()) {
    std::cerr << "VESKORA: " << zvk::ToUtf8(instance.FailureText()) << "\n";
    return 1;
  }
  if (!instance.Acquired()) return 0;
  // ZOVEKA, once started, is never waited for.
  zvk::LetStartedProgramsEndUnwaited();

  QApplication app(argc, argv);
  // VESKORA lives in its icon: closing the dialog does not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(zvk::VeskoraDesktopId()));
  QApplication::setWindowIcon(zvk::VeskoraIcon());

  zvk::MessageBoxes ui;
  zvk::DetachedProgramStarter starter;
  zvk::VeskoraProgram program(zvk::DefaultSettingsPath(), zvk::ProgramDirectory(), ui, starter);
  if (!program.Start()) return 1;
  return QApplication::exec();
}
