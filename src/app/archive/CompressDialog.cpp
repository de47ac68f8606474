// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/CompressDialog.h"

#include "app/common/DialogFlags.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <exception>
#include <thread>

#include "app/common/DirectoryTree.h"
#include "app/common/QtUserInterface.h"
#include "app/common/ScreenPlacement.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "qt/QtText.h"
#include "scan/LogFilesDialogs.h"

namespace zvk {

// The activity of the recount: progress on this dialog's bar, the rest the
// program's.
class CompressDialog::BarActivity : public UserActivity {
 public:
  // Borrows both the activity and the bar and owns neither, so both must outlive it. Ok makes one
  // on its stack for a single run.
  BarActivity(UserActivity& activity, QProgressBar* bar) : activity_(activity), bar_(bar) {}
  void LetEventsRun() override { activity_.LetEventsRun(); }
  void ShowProgress(bool visible) override { bar_->setVisible(visible); }
  void SetProgress(int percent) override { bar_->setValue(percent); }
  // Phase texts are dropped here, so they reach neither this dialog nor the program's own
  // activity.
  void SetPhaseText(std::u16string_view) override {}
  void SetTitle(std::u16string_view text) override { activity_.SetTitle(text); }
  void SetBusy(bool busy) override { activity_.SetBusy(busy); }

 private:
  UserActivity& activity_;
  QProgressBar* bar_;
};

CompressDialog::CompressDialog(AppState& state, UserInterface& ui, QWidget* parent,
                               OpenFileChooser choose_place)
    : QDialog(parent, FixedDialogFlags()),
      state_(state),
      ui_(ui),
      choose_place_(choose_place ? std::move(choose_place) : ShowArchivePlaceDialog) {
  using namespace compress_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kCompressDialogTitle));
  setModal(true);

  directory_tree_ = new DirectoryTree(this);
  directory_tree_->tree()->setMinimumSize(240, 260);
  ChooseOnlyReadableDirectories(*directory_tree_, ui_, state_.program_dir);
  // The handler reads files_ and pattern_, which are only created further down, so the tree must
  // not be told to show a directory before both exist.
  connect(directory_tree_, &DirectoryTree::DirectoryShown, this, [this] { ShowFiles(); });

  files_ = new QListWidget(this);
  files_->setObjectName(kFileList);
  files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  files_->setMinimumWidth(180);

  auto* pattern_label = new QLabel(ToQString(msg::kCompressPatternLabel), this);
  pattern_label->setObjectName(kPatternLabel);
  pattern_ = new QLineEdit(this);
  pattern_->setObjectName(kPatternBox);
  // Each edit of the pattern builds the list anew, and with that the selection made so far is
  // lost.
  connect(pattern_, &QLineEdit::textChanged, this, &CompressDialog::ShowFiles);

  auto* reminder = new QGroupBox(ToQString(msg::kReminderFrame), this);
  reminder->setObjectName(kReminderFrame);
  remind_on_ = new QRadioButton(reminder);
  remind_on_->setObjectName(kReminderOn);
  auto* before = new QLabel(ToQString(msg::kReminderBefore), reminder);
  before->setObjectName(kReminderBefore);
  threshold_ = new QLineEdit(reminder);
  threshold_->setObjectName(kThresholdBox);
  threshold_->setMaximumWidth(48);
  auto* after = new QLabel(ToQString(msg::kReminderAfter), reminder);
  after->setObjectName(kReminderAfter);
  // Both radio buttons have the group box as parent, which makes Qt treat them as exclusive:
  // checking one unchecks the other.
  remind_off_ = new QRadioButton(ToQString(msg::kReminderOff), reminder);
  remind_off_->setObjectName(kReminderOff);
  // clicked follows a press by the user, not setChecked, so restoring the saved choice below does
  // not empty the threshold.
  connect(remind_off_, &QRadioButton::clicked, threshold_, &QLineEdit::clear);
  auto* reminder_layout = new QGridLayout(reminder);
  auto* on_row = new QHBoxLayout;
  on_row->addWidget(remind_on_);
  on_row->addWidget(before);
  on_row->addWidget(threshold_);
  on_row->addWidget(after);
  on_row->addStretch(1);
  reminder_layout->addLayout(on_row, 0, 0);
  reminder_layout->addWidget(remind_off_, 1, 0);

  delete_after_ = new QCheckBox(ToQString(msg::kDeleteAfterPacking), this);
  delete_after_->setObjectName(kDeleteAfter);

  auto* name_label = new QLabel(ToQString(msg::kArchiveNameLabel), this);
  name_label->setObjectName(kArchiveNameLabel);
  archive_name_ = new QLineEdit(this);
  archive_name_->setObjectName(kArchiveNameBox);
  auto* browse = new QPushButton(ToQString(msg::kArchiveBrowse), this);
  browse->setObjectName(kBrowseButton);
  connect(browse, &QPushButton::clicked, this, &CompressDialog::Browse);

  recount_label_ = new QLabel(ToQString(msg::kRecounting), this);
  recount_label_->setObjectName(kRecountLabel);
  recount_label_->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  recount_label_->hide();
  progress_ = new QProgressBar(this);
  progress_->setObjectName(kProgressBar);
  progress_->setRange(0, 100);
  progress_->hide();

  auto* ok = new QPushButton(ToQString(msg::kCompressOk), this);
  ok->setObjectName(kOkButton);
  connect(ok, &QPushButton::clicked, this, &CompressDialog::Ok);
  auto* cancel = new QPushButton(ToQString(msg::kArchiveCancel), this);
  cancel->setObjectName(kCancelButton);
  // The slot is named through QDialog, but reject is virtual, so the call lands in this class's
  // override and does nothing while packing_ is set.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enter is O K wherever the focus is (the name box, a radio button, the
  // lists), except in the threshold box, which swallows it, and on another
  // button, which it presses; Escape is Canncel.
  ok->setDefault(true);
  threshold_->installEventFilter(this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(directory_tree_->home_button(), 0, 0, Qt::AlignLeft);
  layout->addWidget(directory_tree_->tree(), 1, 0, 3, 1);
  layout->addWidget(files_, 1, 1, 2, 2);
  layout->addWidget(pattern_label, 3, 1);
  layout->addWidget(pattern_, 3, 2);
  layout->addWidget(reminder, 4, 0, 1, 3);
  layout->addWidget(delete_after_, 5, 0, 1, 3);
  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_label);
  name_row->addWidget(archive_name_, 1);
  name_row->addWidget(browse);
  layout->addLayout(name_row, 6, 0, 1, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(recount_label_);
  bottom->addWidget(progress_, 1);
  bottom->addStretch(0);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom, 7, 0, 1, 3);
  layout->setRowStretch(2, 1);
  // The size is taken once, with the recount label and the bar hidden. When they appear they have
  // to share the width fixed here.
  setFixedSize(sizeHint());
  // Disabling the group box disables the radio buttons and the threshold inside it, so they need
  // no entries of their own. A new control outside that box has to be added here, or it would stay
  // live during the packing.
  inputs_ = {directory_tree_->home_button(),
             directory_tree_->tree(),
             files_,
             pattern_,
             reminder,
             delete_after_,
             archive_name_,
             browse,
             ok,
             cancel};

  const ArchiveSettings settings = ReadArchiveSettings(state_.settings);
  (settings.remind ? remind_on_ : remind_off_)->setChecked(true);
  threshold_->setText(ToQString(settings.threshold));
  delete_after_->setChecked(settings.delete_after);

  const ArchiveDialogStart start =
      CompressDialogStart(state_.search_path, ToPath(FromQString(QDir::homePath())));
  // Without the block, textChanged would run ShowFiles for whatever directory the tree stands on
  // before the start directory is shown.
  pattern_->blockSignals(true);
  pattern_->setText(ToQString(start.pattern));
  pattern_->blockSignals(false);
  directory_tree_->Show(ToQString(start.directory));
}

CompressDialog::~CompressDialog() = default;

void CompressDialog::SetDirectory(const QString& directory) { directory_tree_->Choose(directory); }

QString CompressDialog::CurrentDirectory() const { return directory_tree_->Chosen(); }

void CompressDialog::ShowFiles() {
  // The list owns its items and clear deletes them, so no item pointer may be kept across a call
  // of ShowFiles.
  files_->clear();
  for (const std::u16string& name :
       CompressDialogFiles(FromQString(CurrentDirectory()), FromQString(pattern_->text()))) {
    // Shown decoded; the item keeps the name's bytes for the packing.
    auto* item = new QListWidgetItem(ToQString(ShownPath(name)), files_);
    item->setData(Qt::UserRole, ToQString(name));
  }
}

void CompressDialog::Browse() {
  OpenFileRequest request;
  request.title = ToQString(msg::kArchivePlaceTitle);
  // The chooser starts in the directory the tree is on, written with a closing slash: /var/logs
  // becomes /var/logs/.
  request.start = CurrentDirectory() + QStringLiteral("/");
  // Qt takes the pattern from the parentheses, and * lets every file through.
  request.name_filters = {ToQString(msg::kArchivePlaceFilter) + QStringLiteral(" (*)")};
  // A cancelled choice leaves the name box as it was.
  if (const std::optional<QString> chosen = choose_place_(this, request)) {
    archive_name_->setText(ToQString(ArchiveNameFromBrowse(FromQString(*chosen))));
  }
}

// Gathers the controls into one request, then prepares, packs and finishes. A preparation that has
// already ended supplies the result itself, and then neither RunPacking nor FinishCompression is
// called.
void CompressDialog::Ok() {
  // RunPacking runs an event loop inside this call, through which a second O K could arrive.
  // packing_ is true for just that stretch.
  if (packing_) return;
  CompressRequest request;
  request.directory = FromQString(CurrentDirectory());
  for (int row = 0; row < files_->count(); ++row) {
    if (files_->item(row)->isSelected())
      request.selected.push_back(FromQString(files_->item(row)->data(Qt::UserRole).toString()));
  }
  // The current row is not necessarily a selected one: Ctrl and a click on a selected row
  // unselects it but leaves it current. So the row and its state are passed separately, and with
  // no current row both fields keep their defaults.
  if (const QListWidgetItem* current = files_->currentItem()) {
    request.current = FromQString(current->data(Qt::UserRole).toString());
    request.current_selected = current->isSelected();
  }
  request.archive_name = FromQString(archive_name_->text());
  request.settings.remind = remind_on_->isChecked();
  request.settings.threshold = FromQString(threshold_->text());
  request.settings.delete_after = delete_after_->isChecked();

  // Must be declared before the combined interface, which is given it: locals are destroyed in
  // reverse order, so the activity goes last.
  BarActivity activity(ui_, progress_);
  CombinedUserInterface ui(ui_, activity);
  CompressResult result;
  {
    // The inner braces end the busy pointer before a message is shown. An exception rethrown by
    // RunPacking ends it as well.
    const BusyPointer busy(ui_);
    const CompressPreparation prepared = PrepareCompression(request, state_, ui);
    if (prepared.ended) {
      result = *prepared.ended;
    } else {
      const PackingResult packed = RunPacking(prepared.packing);
      result = FinishCompression(request, prepared, packed, state_, ui, [this] {
        // RunPacking has already put the recount text back into the label and hidden it, so
        // showing it is enough.
        recount_label_->show();
        progress_->show();
      });
    }
  }
  archive_name_->setText(ToQString(request.archive_name));
  // What was packed, over the dialog before it closes, its bar full.
  if (result.message) {
    progress_->setValue(100);
    ShowArchivingMessage(ui_, *result.message);
  }
  // accept and reject close the dialog, and packing_ is false again by now, so reject is not
  // refused. kStay leaves it open for another try, with the bar hidden.
  switch (result.outcome) {
    case CompressOutcome::kSettingsSaved:
    case CompressOutcome::kPacked:
      accept();
      break;
    case CompressOutcome::kClosed:
      reject();
      break;
    case CompressOutcome::kStay:
      progress_->hide();
      break;
  }
}

// Keeps the window alive by running an event loop here while a worker thread packs. The worker
// touches no widget: it writes atomics, which a timer in this thread copies to the screen. The
// function does not return before the worker has ended, which is what lets the worker use locals
// and members by reference.
PackingResult CompressDialog::RunPacking(const LogPacking& packing) {
  // Set before the thread starts, so that at no moment can reject close the dialog under a running
  // worker.
  packing_ = true;
  for (QWidget* input : inputs_) input->setEnabled(false);
  // The dialog may have stayed open after an earlier run, whose last percent would still stand
  // here. The waiting test below also relies on starting from 0.
  packing_percent_ = 0;
  progress_->setValue(0);
  progress_->show();

  // The packing tells its end by a queued call, so that this thread learns
  // of it in its own event loop; the bar takes the percent at the pace the
  // screen needs.
  QEventLoop loop;
  QTimer pace;
  connect(&pace, &QTimer::timeout, progress_, [this] {
    progress_->setValue(packing_percent_);
    // Another program writes the archive: said in the recount's place
    // until the packing goes on.
    const bool waiting = waiting_for_archive_ && packing_percent_ == 0;
    // The label is touched only when the state changes. With the flag set and the percent at 0 the
    // waiting text appears; at the first tick that sees, say, 3 percent, waiting is false, the
    // recount text returns and the label is hidden.
    if (waiting != recount_label_->isVisible()) {
      recount_label_->setText(ToQString(waiting ? msg::kWaitingForArchive : msg::kRecounting));
      recount_label_->setVisible(waiting);
    }
  });
  // Starts as a copy of the seams, so a callback not replaced below reaches the packing as it was
  // given.
  PackingCallbacks callbacks = seams_;
  callbacks.progress = [this](int percent) {
    packing_percent_ = percent;
    // Calling an empty std::function throws, so the seam is tested first. This runs on the
    // worker's thread.
    if (seams_.progress) seams_.progress(percent);
  };
  callbacks.waiting_for_archive = [this] {
    waiting_for_archive_ = true;
    if (seams_.waiting_for_archive) seams_.waiting_for_archive();
  };
  std::atomic<bool> ended = false;
  // failure and packed are plain variables without a lock. That holds because the worker alone
  // writes them and this thread reads them only after join.
  std::exception_ptr failure;
  PackingResult packed;
  std::thread worker([&] {
    try {
      // An exception leaving a thread's function would terminate the program, so it is caught
      // here, whatever its type, and carried over to the caller's thread.
      packed = PackLogs(packing, callbacks);
    } catch (...) {
      failure = std::current_exception();
    }
    ended = true;
    // Queued, so quit runs in the thread that owns the loop. If ended is already true at the test
    // below, the loop is skipped and the pending call is dropped with it. If the worker ends
    // between the test and exec, the call waits in the event queue and still stops the loop.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  pace.start(QtUserInterface::kEventsPaceMs);
  // A shut-down ends the loop early; the packing is waited for all the same.
  if (!ended) loop.exec();
  // From here on the worker can no longer write to the locals, the atomics or the seams.
  // Destroying a thread that has not been joined would terminate the program.
  worker.join();
  pace.stop();
  // The last percent may have come after the timer's last tick, so it is copied once more.
  progress_->setValue(packing_percent_);
  // Cleared after join, so no late callback can set it again, and the next run starts without a
  // stale waiting text.
  waiting_for_archive_ = false;
  recount_label_->setText(ToQString(msg::kRecounting));
  recount_label_->hide();

  for (QWidget* input : inputs_) input->setEnabled(true);
  packing_ = false;
  // Rethrown only after the inputs are enabled and packing_ is cleared; otherwise a failed packing
  // would leave a dialog that can be neither used nor closed.
  if (failure) std::rethrow_exception(failure);
  return packed;
}

void CompressDialog::reject() {
  if (!packing_) QDialog::reject();
}

bool CompressDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == threshold_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return is the main key, Enter the keypad's. Returning true ends the event here, before the
    // line edit and the dialog, which would press the default button. Other keys go on as usual.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CompressDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 2);
}

std::optional<QString> ShowArchivePlaceDialog(QWidget* parent, const OpenFileRequest& request) {
  QFileDialog dialog(parent, request.title, request.start);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.name_filters);
  // A cancelled dialog and an accepted one without a file both give nullopt, which Browse takes as
  // no change. After this test first() has an element to return.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace zvk
