// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logs/LogTextSearchWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/mainwindow/ToolbarIcons.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "qt/QtText.h"
#include "viewer/FindState.h"
#include "viewer/LogSearchTexts.h"

namespace zvk {

// What the loop tells, shown as it comes; pending events run between logs.
class LogTextSearchWindow::Shower : public LogSearchObserver {
 public:
  explicit Shower(LogTextSearchWindow& window) : window_(window) {}
  void StartingLog(int index, int count, std::u16string_view path) override {
    window_.status_panel_->setText(ToQString(LogSearchProgressText(index, count)));
    // A hook may be left unset, and calling an empty std::function throws, so each is tested
    // before its call.
    if (window_.hooks_.show_reading) window_.hooks_.show_reading(LogReadingText(path));
  }
  // A name of bytes that are not UTF-8 is shown decoded (or escaped); the
  // line keeps the path it was found at.
  void LogMatched(std::u16string_view name, std::u16string_view path) override {
    window_.hit_list_->addItem(ToQString(HitLine(ShownPath(name))));
    // The list line and the hits_ entry are added together and in the same order, because
    // OpenSelectedHit uses the row as the index into hits_.
    window_.hits_.push_back({std::u16string(path), std::nullopt});
  }
  void MemberMatched(const LogInArchive& log) override {
    window_.hit_list_->addItem(ToQString(HitLine(ShownPath(ArchivedLogName(log)))));
    // Keeping the member with the hit is what tells OpenSelectedHit to open it from its archive
    // rather than as a plain log.
    window_.hits_.push_back({ArchivedLogPath(log), log});
  }
  void LogUnreadable(std::u16string_view, const FileStatus&) override {}
  // SearchLogs holds the GUI thread, so this is where a click on stop, a new start or a close gets
  // through during a search. Their handlers only set flags; the loop acts on them once the events
  // are done.
  void BetweenLogs() override {
    // A shut-down lets no more events run; the search ends with it.
    if (!window_.state_.ended) QCoreApplication::processEvents();
    // Looked at again because the events just run may have ended the program.
    if (window_.state_.ended) window_.stop_.Set();
  }

 private:
  LogTextSearchWindow& window_;
};

// The window searches in its own thread, and its handlers work together through searching_,
// restart_pending_, close_pending_ and stop_. The state, the find text and ui are held by
// reference and must outlive it.
LogTextSearchWindow::LogTextSearchWindow(AppState& state, FindState& find, UserInterface& ui,
                                         LogTextSearchHooks hooks, QWidget* parent)
    : QMainWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state),
      find_(find),
      ui_(ui),
      hooks_(std::move(hooks)) {
  using namespace text_search_control;
  setObjectName(kWindow);
  setWindowTitle(ToQString(msg::kLogTextSearchCaption));
  // An accepted close destroys the window, which is why closeEvent puts a close off while a search
  // is still using its members.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  hit_list_ = new QListWidget(central);
  hit_list_->setObjectName(kHitList);
  column->addWidget(hit_list_);
  status_panel_ = new QLabel(central);
  status_panel_->setObjectName(kStatusPanel);
  status_panel_->setFrameShape(QFrame::Panel);
  status_panel_->setFrameShadow(QFrame::Sunken);
  column->addWidget(status_panel_);
  auto* buttons = new QHBoxLayout;
  open_button_ = new QPushButton(ToQString(msg::kLogSearchOpenButton), central);
  open_button_->setObjectName(kOpenButton);
  stop_button_ = new QPushButton(ToQString(msg::kLogSearchStopButton), central);
  stop_button_->setObjectName(kStopButton);
  buttons->addWidget(open_button_);
  buttons->addStretch();
  buttons->addWidget(stop_button_);
  column->addLayout(buttons);
  setCentralWidget(central);
  stop_button_->hide();
  status_panel_->hide();

  connect(open_button_, &QPushButton::clicked, this, &LogTextSearchWindow::OpenSelectedHit);
  connect(stop_button_, &QPushButton::clicked, this, &LogTextSearchWindow::StopSearch);
  connect(hit_list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { OpenSelectedHit(); });
  BuildMenuAndToolbar();
  setFixedSize(420, 360);
}

LogTextSearchWindow::~LogTextSearchWindow() = default;

void LogTextSearchWindow::BuildMenuAndToolbar() {
  using namespace text_search_control;
  QMenu* menu = menuBar()->addMenu(ToQString(msg::kLogSearchMenu));
  menu->setObjectName(kMenu);
  QAction* set_text = menu->addAction(ToQString(msg::kLogSearchSetText));
  set_text->setObjectName(kSetTextEntry);
  QAction* start = menu->addAction(ToQString(msg::kLogSearchStart));
  start->setObjectName(kStartEntry);
  menu->addSeparator();
  QAction* end = menu->addAction(ToQString(msg::kLogSearchEnd));
  end->setObjectName(kCloseEntry);
  connect(set_text, &QAction::triggered, this, &LogTextSearchWindow::SetSearchText);
  connect(start, &QAction::triggered, this, &LogTextSearchWindow::StartSearch);
  connect(end, &QAction::triggered, this, &QWidget::close);

  QToolBar* toolbar = addToolBar(QString());
  toolbar->setObjectName(kToolbar);
  toolbar->setMovable(false);
  toolbar->addSeparator();
  toolbar->setIconSize(QSize(16, 16));
  auto button = [toolbar](const char* name, LogSearchButton picture, std::u16string_view tip) {
    QAction* action = toolbar->addAction(ToolbarIcon(picture), ToQString(tip));
    action->setObjectName(name);
    action->setToolTip(ToQString(tip));
    return action;
  };
  QAction* set_text_button =
      button(kSetTextButton, LogSearchButton::kSetText, msg::kLogSearchSetTextTip);
  QAction* start_button = button(kStartButton, LogSearchButton::kStart, msg::kLogSearchStartTip);
  connect(set_text_button, &QAction::triggered, this, [this] {
    hit_list_->setFocus();
    SetSearchText();
  });
  connect(start_button, &QAction::triggered, this, &LogTextSearchWindow::StartSearch);
}

void LogTextSearchWindow::Open(QPoint top_left) {
  move(top_left);
  status_panel_->hide();
  // The folder and its logs are fixed now, as they are at this moment.
  logs_ =
      ListLogsToSearch(FolderOfSearchPath(state_.search_path, FromQString(QDir::currentPath())));
  // Comes before show(), so the window appears only after the hook has returned.
  SetSearchText();
  show();
}

void LogTextSearchWindow::SetSearchText() {  // NOLINT(readability-make-member-function-const)
  if (hooks_.ask_find_text) hooks_.ask_find_text();
}

void LogTextSearchWindow::StartSearch() {
  // Tested before searching_, so a start with an empty text neither stops nor restarts a search
  // that is running.
  if (find_.text.empty()) {
    ui_.PlayWarningSound();
    ui_.ShowMessage(msg::kNoSearchText, msg::kTitleConfirmSpaced, MessageIcon::kQuestion,
                    MessageButtons::kOk);
    return;
  }
  if (searching_) {
    // Started again from within the running loop's events: that loop stops
    // after its log and this start runs when it has returned.
    stop_.Set();
    restart_pending_ = true;
    return;
  }
  RunSearch();
}

// A loop instead of a nested call: a start made during a search only marks restart_pending_, and
// the next pass begins after SearchLogs has returned, so two searches never fill the list at once.
void LogTextSearchWindow::RunSearch() {
  do {
    // Cleared at the head of each pass, so only a start made during that pass asks for another.
    restart_pending_ = false;
    hit_list_->clear();
    hits_.clear();
    searching_ = true;
    stop_button_->show();
    open_button_->setEnabled(false);
    status_panel_->show();
    Shower shower(*this);
    // The search string is taken anew in each pass, so a restart looks for the text as it is by
    // then, in the same list of logs.
    const LogSearchOutcome outcome = SearchLogs(logs_, find_.SearchString(), stop_, shower);
    // Must be false before the close() at the end, or closeEvent would put the close off again and
    // the window would stay.
    searching_ = false;
    stop_button_->hide();
    open_button_->setEnabled(true);
    if (hooks_.show_reading) hooks_.show_reading(u"");
    // The first hit is selected so that the open button has something to open at once.
    if (outcome.hits > 0) hit_list_->setCurrentRow(0);
    status_panel_->setText(ToQString(outcome.ResultText()));
  } while (restart_pending_ && !close_pending_);
  // A close asked for during the search wins over a restart: with both pending, the loop ends and
  // the window closes.
  if (close_pending_) close();
}

// Only sets the flag; the log being read is finished first, and the hits found so far stay in the
// list.
void LogTextSearchWindow::StopSearch() { stop_.Set(); }

// Serves the open button and a double click. RunSearch disables only the button, so a double click
// can open a hit while the search is still running.
void LogTextSearchWindow::OpenSelectedHit() {
  if (hit_list_->count() == 0) {
    ui_.PlayWarningSound();
    ui_.ShowMessage(msg::kNoHitToOpen, msg::kTitleConfirmSpaced, MessageIcon::kQuestion,
                    MessageButtons::kOk);
    return;
  }
  const QListWidgetItem* item = hit_list_->currentItem();
  // Lines without a current one are passed over silently, unlike the empty list above, which gets
  // a message.
  if (!item) return;
  // A hit opens what it was found as, never what its line shows: a log's
  // own name may hold the ':', and a name of Shift-JIS bytes is shown
  // decoded.
  const auto row = static_cast<std::size_t>(hit_list_->row(item));
  // Rows and hits_ grow together; the test keeps the index inside the vector should they ever
  // differ.
  if (row >= hits_.size()) return;
  const Hit& hit = hits_[row];
  if (hit.member) {
    if (hooks_.open_member) hooks_.open_member(*hit.member);
    return;
  }
  // Only a plain log becomes the designated one; a member has returned above and leaves it
  // unchanged. The hook gets the state's own copy, which stays valid when a new search clears
  // hits_.
  state_.target_log_file = hit.path;
  if (hooks_.open_log) hooks_.open_log(state_.target_log_file);
}

void LogTextSearchWindow::closeEvent(QCloseEvent* event) {
  if (searching_) {
    // The running loop stops after its log and closes the window then.
    stop_.Set();
    close_pending_ = true;
    // Keeps the window alive until SearchLogs has returned; RunSearch then calls close() again,
    // and with searching_ false the event goes through to the base class.
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace zvk
