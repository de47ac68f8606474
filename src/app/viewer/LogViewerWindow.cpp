// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/viewer/LogViewerWindow.h"

#include "app/common/Contrast.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWindow>

#include "app/common/FindTextDialog.h"
#include "app/common/FontColorDialog.h"
#include "app/common/ScreenUnits.h"
#include "app/common/WindowFit.h"
#include "app/viewer/LogView.h"
#include "common/CommonTexts.h"
#include "common/FontTexts.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"
#include "viewer/FindState.h"
#include "viewer/LogSheetFont.h"
#include "viewer/ViewerLog.h"
#include "viewer/ViewerPlacement.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

namespace {

// Builds a log viewer window and runs it from opening to close. Open constructs the window, Load
// places it and fills the text area, and only then is it shown; its first activation makes the
// initial selection or search. A find takes the text and caret from the text area and goes through
// hits_, which must be reset when find_text_ changes. ApplyColours derives the text area's palette
// from font_ and back_color_ together, so a change to either has to end there. Settings are read
// during Load and written by the font and colour choices and on closing.
QFont FontOf(const FontChoice& choice) {
  QFont font(ToQString(choice.name));
  // QFont accepts only a point size above zero, so a choice with size 0 or less gets 10.2.
  font.setPointSizeF(choice.size > 0 ? choice.size : 10.2);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setUnderline(choice.underline);
  return font;
}

// The owner is the action's parent and also has it in its own action list, so a shortcut set on it
// belongs to the window and not only to the menu showing it.
QAction* AddAction(QWidget* owner, const char* name, std::u16string_view caption) {
  auto* action = new QAction(ToQString(caption), owner);
  action->setObjectName(name);
  owner->addAction(action);
  return action;
}

}  // namespace

// With CustomizeWindowHint the title bar gets only the buttons named here, so there is no minimise
// button. The program's string is copied, not referred to: a later change elsewhere does not reach
// this window until AskFindText takes it over. CreateControls reads font_, so it runs in the body,
// after the members are initialised.
LogViewerWindow::LogViewerWindow(const ViewerContext& context,
                                 const std::optional<ViewerFindStart>& start)
    : QMainWindow(context.main_window, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                           Qt::WindowCloseButtonHint),
      context_(context),
      find_text_(start ? start->text : context.find->text),
      first_hit_(start ? start->selection : std::nullopt),
      font_(DefaultLogFont()),
      fit_(new WindowFit(this)) {
  setObjectName(viewer_control::kWindow);
  CreateControls();
}

// Creates text_ and the three panels, which the other methods use without a null check, so this
// must run before any of them. Menu and toolbar entries are separate actions that lead to the same
// methods.
void LogViewerWindow::CreateControls() {
  using namespace viewer_control;
  QMenu* search = menuBar()->addMenu(ToQString(msg::kViewerSearchMenu));
  QAction* find_setup = AddAction(this, kFindSetup, msg::kViewerFindSetup);
  QAction* up = AddAction(this, kFindUp, msg::kViewerFindUp);
  up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  QAction* down = AddAction(this, kFindDown, msg::kViewerFindDown);
  down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  QAction* close_window = AddAction(this, kClose, msg::kViewerClose);
  search->addAction(find_setup);
  search->addAction(up);
  search->addAction(down);
  search->addSeparator();
  search->addAction(close_window);
  QMenu* view = menuBar()->addMenu(ToQString(msg::kViewerViewMenu));
  QAction* font = AddAction(this, kFont, msg::kViewerFont);
  QAction* back_color = AddAction(this, kBackColor, msg::kViewerBackColor);
  view->addAction(font);
  view->addAction(back_color);

  connect(find_setup, &QAction::triggered, this, &LogViewerWindow::AskFindText);
  connect(up, &QAction::triggered, this, [this] { FindInViewer(FindDirection::kUp); });
  connect(down, &QAction::triggered, this, [this] { FindInViewer(FindDirection::kDown); });
  connect(close_window, &QAction::triggered, this, &QWidget::close);
  connect(font, &QAction::triggered, this, &LogViewerWindow::ChooseFont);
  connect(back_color, &QAction::triggered, this, &LogViewerWindow::ChooseBackgroundColor);

  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName(kToolbar);
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  // QMainWindow's own context menu offers to hide toolbars. Hiding the toggle action and turning
  // that menu off on the next line leaves the user no way to lose this one.
  toolbar_->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  QStyle* s = style();
  auto button = [this](const char* name, const QIcon& icon, std::u16string_view tip) {
    QAction* action = toolbar_->addAction(icon, ToQString(tip));
    action->setObjectName(name);
    action->setToolTip(ToQString(tip));
    return action;
  };
  toolbar_->addSeparator();
  connect(button(kButtonFindSetup, s->standardIcon(QStyle::SP_FileDialogContentsView),
                 msg::kViewerTipFindSetup),
          &QAction::triggered, this, &LogViewerWindow::AskFindText);
  connect(button(kButtonUp, s->standardIcon(QStyle::SP_ArrowUp), msg::kViewerTipUp),
          &QAction::triggered, this, [this] { FindInViewer(FindDirection::kUp); });
  connect(button(kButtonDown, s->standardIcon(QStyle::SP_ArrowDown), msg::kViewerTipDown),
          &QAction::triggered, this, [this] { FindInViewer(FindDirection::kDown); });
  toolbar_->addSeparator();

  text_ = new LogView(this);
  text_->setObjectName(kText);
  text_->setFont(FontOf(font_));
  setCentralWidget(text_);
  connect(text_, &LogView::CaretMoved, this, &LogViewerWindow::ShowCaretLine);

  statusBar()->setObjectName(kStatusBar);
  statusBar()->setSizeGripEnabled(true);
  line_panel_ = new QLabel(this);
  line_panel_->setObjectName(kLinePanel);
  size_panel_ = new QLabel(this);
  size_panel_->setObjectName(kSizePanel);
  encoding_panel_ = new QLabel(this);
  encoding_panel_->setObjectName(kEncodingPanel);
  for (QLabel* panel : {line_panel_, size_panel_, encoding_panel_}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMargin(1);
    statusBar()->addWidget(panel);
  }
}

// Gathers the input for the placement, in twips throughout. Without a main window, the primary
// screen stands in and the main window's rectangle and frame keep their default values.
ViewerDesktop LogViewerWindow::Desktop() const {
  ViewerDesktop desktop;
  desktop.screen_width = ScreenWidthTwips();
  desktop.screen_height = ScreenHeightTwips();
  const QWidget* main = context_.main_window;
  const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  if (screen) desktop.available = ToTwips(screen->availableGeometry());
  if (main) {
    // x() and y() give the corner of the frame, while width() and height() leave the frame out;
    // the frame's size is therefore passed separately. A frame of 816 by 639 pixels around an 800
    // by 600 window gives 16 by 39, converted to twips.
    desktop.main_window = {ToTwips(main->x()), ToTwips(main->y()), ToTwips(main->width()),
                           ToTwips(main->height())};
    // A new window has no frame yet; it will get one like the main window's.
    const QSize frame = main->frameGeometry().size() - main->size();
    desktop.frame = {ToTwips(frame.width()), ToTwips(frame.height())};
  }
  return desktop;
}

// Picks the reader and title for the kind of source. The reading is passed as a lambda so that the
// other Load can place the window first; capturing by reference holds because the lambda is called
// before that Load returns.
bool LogViewerWindow::Load(const ViewerSource& log) {
  if (const auto* member = std::get_if<LogInArchive>(&log)) {
    return Load([&] { return LoadArchivedLog(*member, *context_.ui); }, ArchivedLogPath(*member));
  }
  const auto& path = std::get<std::filesystem::path>(log);
  return Load([&] { return LoadViewerLog(path, *context_.ui); }, FromPath(path));
}

// The window is placed before the log is read, so Next is called on the cascade even for a log
// that then fails to load.
bool LogViewerWindow::Load(const std::function<std::optional<ViewerLogBytes>()>& read_log,
                           std::u16string_view title) {
  const int step = context_.cascade->Next();
  const ViewerDesktop desktop = Desktop();
  const FittedPlacement place = ReadViewerPlacement(*context_.settings, step, desktop);
  move(ToPixels(place.placed.left), ToPixels(place.placed.top));
  resize(ToPixels(place.placed.width), ToPixels(place.placed.height));
  // The frame is the main window's until the window has its own (a
  // maximised main window's may have no border at all).
  stored_placement_ = place.stored;
  fit_->Placed(QSize(ToPixels(desktop.frame.width), ToPixels(desktop.frame.height)));

  std::optional<ViewerLogBytes> read = read_log();
  // Nothing of the text, font or panels has been set at this point; Open deletes the window when
  // it gets false.
  if (!read) return false;
  const std::string_view bytes = read->bytes;

  const LogSheetFont stored = ReadLogSheetFont(*context_.settings);
  // Font and text colour before the text, so that the whole log shows in them.
  ApplyFont(ApplyLogSheetFont(font_, stored));
  back_color_ = stored.back_color;
  // ApplyFont has already coloured the text area, but with the earlier back_color_. This second
  // call brings in the stored background.
  ApplyColours();
  // The buffer has one UTF-16 unit per byte, which relies on DecodeForDisplay never writing more
  // units than it reads bytes. It is then cut to the count returned: the 4 bytes of "A", CR, LF,
  // "B" need 3 units when CR LF becomes one line break.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  text.resize(
      static_cast<qsizetype>(DecodeForDisplay(bytes, reinterpret_cast<char16_t*>(text.data()))));
  // Size and form are copied out because the reset below destroys what `read` holds; `bytes` is
  // only a view of it and must not be used after that.
  const std::uintmax_t size = read->file_size;
  const TextForm form = read->form;
  // The bytes go before the text's lines are counted: the text and its
  // index are all the window keeps.
  read.reset();
  text_->SetText(std::move(text));
  context_.ui->LetEventsRun();
  ShowCaretLine();
  size_panel_->setText(ToQString(ByteSizeText(size)));
  encoding_panel_->setText(ToQString(EncodingPanelText(form)));
  setWindowTitle(ToQString(ShownPath(title)));
  return true;
}

void LogViewerWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt makes a child window transient for its parent, and window managers
  // keep a transient window above the one it belongs to. Before the window
  // is mapped, it is freed of that: the main window still owns it.
  if (QWindow* handle = windowHandle()) handle->setTransientParent(nullptr);
}

// WA_DeleteOnClose takes effect through close(), so a window that failed to load is deleted by
// hand. Showing comes last, which means the first activation finds the text already loaded.
LogViewerWindow* LogViewerWindow::Open(const ViewerContext& context, const ViewerSource& log,
                                       const std::optional<ViewerFindStart>& start) {
  auto* window = new LogViewerWindow(context, start);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (!window->Load(log)) {
    delete window;
    return nullptr;
  }
  window->show();
  return window;
}

// The FontChoice carries the text colour too, so the palette has to be worked out again with each
// new font.
void LogViewerWindow::ApplyFont(const FontChoice& font) {
  font_ = font;
  text_->setFont(FontOf(font));
  ApplyColours();
}

// The stored text colour is black, say, and the palette's base dark: a
// stored colour keeps a partner it can be read against.
void LogViewerWindow::ApplyColours() {
  // The application's palette is the reference, not the text area's own, whose Text and Base
  // earlier calls have overwritten.
  const TextColours colours = StoredTextColours(font_.color, back_color_, QApplication::palette());
  QPalette pal = text_->palette();
  pal.setColor(QPalette::Text, colours.text);
  pal.setColor(QPalette::Base, colours.background);
  text_->setPalette(pal);
}

void LogViewerWindow::ShowCaretLine() {
  line_panel_->setText(ToQString(LinePanelText(text_->CaretLine(), text_->LineCount())));
}

void LogViewerWindow::FindInViewer(FindDirection direction) {
  UserInterface& ui = *context_.ui;
  if (find_text_.empty()) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::kFindTextMissing, msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return;
  }
  text_->setFocus();
  // The string is the window's own, but the mode is read from the program's shared state at each
  // find, so a mode changed elsewhere applies to the next find here.
  FindState as_now{find_text_, context_.find->mode};
  const std::u16string what = as_now.SearchString();
  const auto caret = static_cast<std::size_t>(text_->Caret());
  const HitWalk::Step step = hits_.Go(text_->TextView(), what, direction, caret);
  if (!step.hit) {
    ui.ShowMessage(msg::kFindNoMore, msg::kTitleConfirmSpaced, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return;
  }
  // Select leaves the caret at the end of the hit: a hit at 100 of length 5 puts it at 105, and
  // that is the position the next find passes to hits_.
  const auto hit = static_cast<qsizetype>(*step.hit);
  text_->Select(hit, hit + static_cast<qsizetype>(step.length));
}

void LogViewerWindow::AskFindText() {
  FindState& find = *context_.find;
  // The zvk:: is needed because the method of the same name hides the free function. The
  // comparison is with this window's string, not the program's previous one, so a window opened on
  // a record's text can take over the program's string even if that was left unchanged.
  if (zvk::AskFindText(this, find, *context_.ui) && find.text != find_text_) {
    // This window takes the new string; its recorded hits were of the old one.
    find_text_ = find.text;
    hits_.Reset();
  }
  text_->setFocus();
}

void LogViewerWindow::ChooseFont() {
  // Both dialogs share this start colour. It is set before asking, so even after a cancelled font
  // dialog the background dialog opens on the text colour.
  color_dialog_start_ = font_.color;
  const std::optional<FontChoice> choice = FontColorDialog::Ask(font_, this);
  if (!choice) return;
  FontChoice chosen = *choice;
  chosen.strikethru = false;  // the viewer's text has no strikeout
  color_dialog_start_ = chosen.color;
  ApplyFont(chosen);
  WriteLogSheetFont(*context_.settings, chosen);
}

void LogViewerWindow::ChooseBackgroundColor() {
  const QColor start = ColorFromNumber(color_dialog_start_, palette());
  const QColor color = QColorDialog::getColor(start, this, ToQString(msg::kColorDialogTitle),
                                              QColorDialog::DontUseNativeDialog);
  // getColor returns an invalid colour when the user cancels; colours and settings then stay as
  // they were.
  if (!color.isValid()) return;
  color_dialog_start_ = NumberFromColor(color);
  back_color_ = color_dialog_start_;
  ApplyColours();
  WriteLogSheetBackColor(*context_.settings, color_dialog_start_);
}

bool LogViewerWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    // Set before the find, because FindInViewer may show a message, and closing that can activate
    // the window again; the search would otherwise start over.
    activated_ = true;
    // The first activation selects the record's text where its download
    // happened, or finds the window's string from the top.
    if (first_hit_ && !find_text_.empty() &&
        *first_hit_ + find_text_.size() <= text_->TextView().size()) {
      // Tells the walk of a hit it did not find itself, so that later finds go on from there.
      hits_.StartAt(*first_hit_);
      text_->setFocus();
      const auto hit = static_cast<qsizetype>(*first_hit_);
      text_->Select(hit, hit + static_cast<qsizetype>(find_text_.size()));
    } else if (!find_text_.empty()) {
      FindInViewer(FindDirection::kDown);
    }
  }
  return handled;
}

void LogViewerWindow::closeEvent(QCloseEvent* event) {
  // What the user left as it was placed keeps its stored value.
  const TwipsRect now{ToTwips(x()), ToTwips(y()), ToTwips(width()), ToTwips(height())};
  WriteViewerPlacement(*context_.settings,
                       fit_->HasPlacement()
                           ? PlacementToKeep({stored_placement_, ToTwips(fit_->placed())}, now)
                           : now);
  event->accept();
}

}  // namespace zvk
