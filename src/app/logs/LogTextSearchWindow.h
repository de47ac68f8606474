// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form10, 「全ログファイル中の文字検索」: looks for the search string in every
// log of the search directory and lists the logs that hold it; a listed log
// opens in the log viewer or the external viewer. One window for the whole
// program, modeless. The loop and its texts are viewer/LogTextSearch's; this
// window shows them and runs pending events between logs.
#include <QMainWindow>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/LogTextSearch.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zvk {

struct AppState;
struct FindState;
class UserInterface;

// Qt object names of the window, its menu, toolbar and controls, by which
// tests find them.
namespace text_search_control {
inline constexpr char kWindow[] = "Form10";
inline constexpr char kHitList[] = "List1";
inline constexpr char kStatusPanel[] = "SSPanel1";
inline constexpr char kOpenButton[] = "SSCommand1";
inline constexpr char kStopButton[] = "SSCommand2";
inline constexpr char kMenu[] = "mnuMoji";
inline constexpr char kSetTextEntry[] = "mnuSetei";
inline constexpr char kStartEntry[] = "mnuKensakuGo";
inline constexpr char kCloseEntry[] = "mnuEnd";
inline constexpr char kToolbar[] = "Toolbar1";
inline constexpr char kSetTextButton[] = "MojiSet";
inline constexpr char kStartButton[] = "Kaishi";
}  // namespace text_search_control

// What the window needs of the rest of the program.
struct LogTextSearchHooks {
  // The search-string dialog, modal; it changes the FindState given.
  std::function<void()> ask_find_text;
  // Opens the log at `path`, already the designated log, in the built-in
  // viewer or the external one.
  std::function<void(const std::u16string& path)> open_log;
  // Opens a member of one of the folder's archives, read into memory, in a
  // built-in viewer window; the designated log stays as it is.
  std::function<void(const LogInArchive& log)> open_member;
  // The main window's search-file panel: the log being read, and an empty
  // text when the search is over.
  std::function<void(std::u16string_view text)> show_reading;
};

class LogTextSearchWindow : public QMainWindow {
  Q_OBJECT

 public:
  LogTextSearchWindow(AppState& state, FindState& find, UserInterface& ui, LogTextSearchHooks hooks,
                      QWidget* parent = nullptr);
  ~LogTextSearchWindow() override;

  // The opening steps: placed on `top_left`, the logs of the search path
  // listed, the search-string dialog, then shown.
  void Open(QPoint top_left);

  // 「検索開始」: a second start while a search runs stops it and starts again.
  void StartSearch();
  // 「Canncel」: the loop ends after the log being read.
  void StopSearch();
  // 「ログファイルの表示」 and a double-click in the list.
  void OpenSelectedHit();
  // 「検索文字の設定」.
  // Changes the program's search string, through its hook.
  void SetSearchText();  // NOLINT(readability-make-member-function-const)

  // What a line of the hit list stands for: the log's real path (its bytes
  // kept, whatever its name shows), or a member of one of the archives.
  struct Hit {
    std::u16string path;
    std::optional<LogInArchive> member;
  };

  bool searching() const { return searching_; }
  // What each line of the hit list stands for, in its order.
  const std::vector<Hit>& hits() const { return hits_; }
  const LogsToSearch& logs() const { return logs_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  class Shower;
  void BuildMenuAndToolbar();
  void RunSearch();

  AppState& state_;
  FindState& find_;
  UserInterface& ui_;
  LogTextSearchHooks hooks_;
  LogsToSearch logs_;
  std::vector<Hit> hits_;
  StopFlag stop_;
  bool searching_ = false;
  bool restart_pending_ = false;
  bool close_pending_ = false;

  QListWidget* hit_list_;     // List1
  QLabel* status_panel_;      // SSPanel1
  QPushButton* open_button_;  // SSCommand1
  QPushButton* stop_button_;  // SSCommand2
};

}  // namespace zvk
