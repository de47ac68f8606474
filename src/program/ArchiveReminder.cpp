// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ArchiveReminder.h"

#include <algorithm>
#include <climits>

#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"

namespace zvk {

namespace {

// Converts two settings entries to the compression dialog's choices and back, and decides from one
// of them whether to offer compression. Reading and saving carry the threshold as text, without
// checking that it is a number. The offer reads the entry itself and has ReminderThreshold turn
// the text into an int.
constexpr std::u16string_view kOn = u"ON";

}  // namespace

ArchiveSettings ReadArchiveSettings(const Settings& settings) {
  ArchiveSettings archive;
  const std::u16string disp_set = settings.Read(setting::kLzhDispSet);
  const std::u16string_view trimmed = TrimBlanks(disp_set);
  if (Contains(trimmed, kOn)) {
    archive.remind = true;
    // "ON,45" gives "45"; a bare "ON" or "ON," leaves the threshold empty, which a later save
    // writes as the default.
    if (trimmed.size() > 3) archive.threshold = trimmed.substr(3);
  }
  archive.delete_after = Contains(settings.Read(setting::kLzhAfterLzh), kOn);
  return archive;
}

FileStatus SaveArchiveSettings(Settings& settings, const ArchiveSettings& archive) {
  SettingsWriter writer(settings);
  std::u16string disp_set = u"OFF";
  if (archive.remind) {
    disp_set = u"ON,";
    disp_set += archive.threshold.empty() ? kDefaultReminderThreshold : archive.threshold;
  }
  writer.Write(setting::kLzhDispSet, disp_set);
  writer.Write(setting::kLzhAfterLzh, archive.delete_after ? u"ON" : u"OFF");
  return writer.FirstFailure();
}

int ReminderThreshold(std::u16string_view disp_set) {
  std::u16string_view rest = disp_set;
  // Without a comma the scan starts at the "O" of "ON", finds no digit and gives 0.
  if (const std::size_t comma = rest.find(u','); comma != std::u16string_view::npos) {
    rest.remove_prefix(comma + 1);
  }
  rest = TrimBlanks(rest);
  long long n = 0;
  for (const char16_t c : rest) {
    if (c < u'0' || c > u'9') break;
    // Capping at each digit keeps the next multiplication by ten within long long, so a digit
    // string of any length ends at INT_MAX.
    n = std::min<long long>(n * 10 + (c - u'0'), INT_MAX);
  }
  return static_cast<int>(n);
}

void OfferLogCompression(const AppState& state, UserInterface& ui,
                         const std::function<void()>& open_dialog) {
  const std::u16string disp_set = state.settings.Read(setting::kLzhDispSet);
  if (!Contains(disp_set, kOn)) return;
  const auto logs = static_cast<long long>(state.log_lists.log_files.size());
  if (logs <= ReminderThreshold(disp_set)) return;
  // An empty open_dialog is tested because calling an empty std::function throws.
  if (ui.ShowMessage(msg::kOfferCompression, msg::kTitleMessage, MessageIcon::kNone,
                     MessageButtons::kOkCancel) == MessageAnswer::kOk &&
      open_dialog) {
    open_dialog();
  }
}

}  // namespace zvk
