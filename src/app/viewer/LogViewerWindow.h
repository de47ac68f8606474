// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form9, the log viewer: one log as plain text in a window of its own, with
// the find of its search string up and down, the font and background-colour
// commands, and its placement stored when it closes. Every opening makes a
// new window; each has its own text, search string and hits.
#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/FontChoice.h"
#include "viewer/ArchivedLog.h"
#include "viewer/ViewerFind.h"
#include "viewer/ViewerPlacement.h"

class QLabel;
class QToolBar;

namespace zvk {

class Settings;
class UserInterface;
struct FindState;
class LogView;
class WindowFit;

// Qt object names of the window's parts, by which tests find them.
namespace viewer_control {
inline constexpr char kWindow[] = "Form9";
inline constexpr char kText[] = "RichTextBox1";
inline constexpr char kToolbar[] = "Toolbar1";
inline constexpr char kStatusBar[] = "StatusBar1";
inline constexpr char kLinePanel[] = "Panel1";
inline constexpr char kSizePanel[] = "Panel2";
inline constexpr char kEncodingPanel[] = "Panel3";
inline constexpr char kFindSetup[] = "mnuMoji";
inline constexpr char kFindUp[] = "mnuUpper0";
inline constexpr char kFindDown[] = "mnuUpper1";
inline constexpr char kClose[] = "mnuEnd";
inline constexpr char kFont[] = "mnuDoc";
inline constexpr char kBackColor[] = "mnuColor";
inline constexpr char kButtonFindSetup[] = "mojiset";
inline constexpr char kButtonUp[] = "up";
inline constexpr char kButtonDown[] = "down";
}  // namespace viewer_control

// What a viewer window works with; all of it outlives the window.
struct ViewerContext {
  QWidget* main_window = nullptr;  // the window opens beside it
  Settings* settings = nullptr;
  FindState* find = nullptr;  // the program's search string and mode
  UserInterface* ui = nullptr;
  ViewerCascade* cascade = nullptr;
};

// A window opened on a record's log finds the record's text, not the
// program's search string, and may know where it is already.
struct ViewerFindStart {
  std::u16string text;                   // the window's own search string
  std::optional<std::size_t> selection;  // where the first activation selects it
};

// What a viewer window shows: a log file, or a member of an archive read
// into memory.
using ViewerSource = std::variant<std::filesystem::path, LogInArchive>;

class LogViewerWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window's search string is the program's as it is now. The window is
  // the main window's child, so it goes with it, but stands on its own on
  // the desktop: a click on the main window brings that to the front.
  explicit LogViewerWindow(const ViewerContext& context,
                           const std::optional<ViewerFindStart>& start = std::nullopt);

  // Places the window and reads the log into it; false (and a message) when
  // the log cannot be read, and the window is then to be discarded. A
  // member's title is ArchivedLogPath ("/log/ARC.LZH:MEMBER.LOG").
  bool Load(const ViewerSource& log);

  // Opens a new viewer window on `log`: shown, and deleted when closed. The
  // window, or nothing when the log could not be read.
  // With `start`, the window's search string is start's text.
  static LogViewerWindow* Open(const ViewerContext& context, const ViewerSource& log,
                               const std::optional<ViewerFindStart>& start = std::nullopt);

  // The find, up or down, with its messages.
  void FindInViewer(FindDirection direction);
  // The search-string dialog; the window then takes the new string.
  void AskFindText();
  void ChooseFont();
  void ChooseBackgroundColor();

  const std::u16string& find_text() const { return find_text_; }
  const HitWalk& hits() const { return hits_; }
  LogView* text_area() const { return text_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  // The screen, the available area and the main window the placement goes by.
  ViewerDesktop Desktop() const;
  void ApplyFont(const FontChoice& font);
  void ApplyColours();
  void ShowCaretLine();
  // Places the window and shows what `read` gives (which tells the user
  // when it fails), under `title`.
  bool Load(const std::function<std::optional<ViewerLogBytes>()>& read, std::u16string_view title);

  ViewerContext context_;
  std::u16string find_text_;
  std::optional<std::size_t> first_hit_;  // known before the first find
  HitWalk hits_;
  bool activated_ = false;
  FontChoice font_;
  // The stored background's colour number; none for the palette's base.
  std::optional<std::int64_t> back_color_;
  std::int64_t color_dialog_start_ = 0;
  // The stored placement and where the window was put, fitted.
  TwipsRect stored_placement_;
  WindowFit* fit_;

  QToolBar* toolbar_ = nullptr;
  LogView* text_ = nullptr;  // the log's text, as decoded: CR LF as one line break
  QLabel* line_panel_ = nullptr;
  QLabel* size_panel_ = nullptr;
  QLabel* encoding_panel_ = nullptr;  // the encoding and line ends the log was read in
};

}  // namespace zvk
