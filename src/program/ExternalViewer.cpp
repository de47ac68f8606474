// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ExternalViewer.h"

#include "common/SettingKeys.h"
#include "common/Settings.h"

namespace zvk {

std::u16string ReadExternalViewer(const Settings& settings) {
  return settings.Read(setting::kEditor);
}

// The status is the settings write's own, passed on unchanged; nothing is shown here, so telling
// of a failure is the caller's part.
FileStatus WriteExternalViewer(Settings& settings, std::u16string_view program) {
  return settings.Write(setting::kEditor, program);
}

}  // namespace zvk
