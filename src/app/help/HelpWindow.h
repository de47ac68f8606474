// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the help file in a text browser, opened at its contents.
#include <QWidget>
#include <filesystem>
#include <optional>

class QTextBrowser;

namespace zvk {

// Qt object names of the window and its browser, by which tests find them.
namespace help_control {
inline constexpr char kWindow[] = "HelpWindow";
inline constexpr char kBrowser[] = "helpBrowser";
}  // namespace help_control

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);

  // Shows the file at its top, or a note that it is missing (`path` holds
  // the path looked for then) and brings the window to the front.
  void ShowContents(const std::optional<std::filesystem::path>& file,
                    const std::filesystem::path& path);

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
};

}  // namespace zvk
