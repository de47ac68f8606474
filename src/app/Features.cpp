// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Features.h"

namespace zvk {

// Members are built in the order the header declares them, so find, choosers, links and context
// exist before the first controller takes context.
Features::Features(AppState& state, UserInterface& ui, MainWindow& window)
    : context{state, ui, window, find, choosers, links},
      appearance(context),
      help(context),
      statistics(context),
      save_destination(context),
      log_choice(context),
      sort(context),
      search(context),
      history_files(context),
      history_find(context),
      edit(context),
      grid_popup(context),
      archive(context),
      viewer(context),
      text_search(context),
      drop(context) {
  // The links are filled in the body because they call viewer and archive; they capture this, so
  // the object must stay at its address.
  links.open_log = [this](const std::filesystem::path& path) { viewer.OpenLog(path); };
  links.open_member = [this](const LogInArchive& log) { viewer.OpenMember(log); };
  links.extract_archive = [this](const std::filesystem::path* path) { archive.Extract(path); };
  links.open_record_log = [this] { viewer.OpenLogOfRecord(); };
}

// The deleter is written here, where Features is a complete type.
FeaturesPtr MakeFeatures(MainWindow& window) {
  return {new Features(window.state(), window.ui(), window),
          [](Features* features) { delete features; }};
}

}  // namespace zvk
