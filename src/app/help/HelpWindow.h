#pragma once
// The help window: the help file in a text browser, opened at its contents.
#include <QWidget>
#include <filesystem>
#include <optional>

class QTextBrowser;

namespace zvk {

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
