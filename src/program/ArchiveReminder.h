// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The [LZH] settings the compression dialog keeps, and the start-up
// reminder they drive: with more listed logs than the number set, the
// program offers to compress them as it starts.
#include <functional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"
#include "common/UserInterface.h"

namespace zvk {

struct AppState;
class Settings;

// [LZH] DispSet and AfterLzh as the compression dialog shows them.
struct ArchiveSettings {
  bool remind = false;        // the reminder's "on" button (else "off")
  std::u16string threshold;   // the number of logs in its box, as typed
  bool delete_after = false;  // the "delete after packing" box
  bool operator==(const ArchiveSettings&) const = default;
};

inline constexpr std::u16string_view kDefaultReminderThreshold = u"30";

// DispSet "ON,<text>" (trimmed, containing "ON") turns the reminder on with
// the text after the first three characters; AfterLzh containing "ON" ticks
// the deletion. Absent entries: reminder off, no deletion.
ArchiveSettings ReadArchiveSettings(const Settings& settings);
// SaveArchiveSettings: DispSet "OFF", "ON," + threshold, or "ON,30" for an
// empty threshold; AfterLzh "ON"/"OFF". The first failed write is returned.
FileStatus SaveArchiveSettings(Settings& settings, const ArchiveSettings& archive);

// The reminder's number in a DispSet text: the leading digits after its
// first "," (of the whole text without one); 0 without digits.
int ReminderThreshold(std::u16string_view disp_set);

// OfferLogCompression: with the reminder on and more listed logs than its
// number, asks whether to compress; OK calls `open_dialog`.
void OfferLogCompression(const AppState& state, UserInterface& ui,
                         const std::function<void()>& open_dialog);

}  // namespace zvk
