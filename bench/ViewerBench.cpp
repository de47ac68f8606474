// SPDX-License-Identifier: GPL-3.0-or-later
// The log viewer with large logs, beside the text box it used before (a
// QPlainTextEdit filled whole, as the window filled it), both measured in
// this run. For each size of log (made here: library screens in Shift-JIS,
// CR LF) it prints
//   - the first hit on the screen: from the opening of the window to the
//     window painted with the hit selected, the hit being the log's last line;
//   - the viewer's peak memory over the log's size, and what is left of it
//     once the window is closed;
//   - a page scrolled (Page Down, painted), a jump to the end (Ctrl+End,
//     painted), each as the mean and the slowest of their repeats;
//   - a step of the find down and up through 10,000 hits (Ctrl+L, Ctrl+H).
// It runs on two processors (ZVK_BENCH_CPUS=N for another number) and on
// the display Qt finds, offscreen when there is none; under Xvfb and a
// window manager it measures what a user's display would show.
//
//   build/bench-bin/viewer_bench [--now-only] [--one-line] [MB ...]
//                                                           (default: 20 200)
//
// --one-line makes each log a single line (the screens joined by blanks, as
// a log whose line ends were lost): the view lays it out in pieces.
//
// The logs go to $ZVK_BENCH_DIR, else the current directory; they are
// removed afterwards.
#include <sched.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/common/QtUserInterface.h"
#include "app/viewer/LogView.h"
#include "app/viewer/LogViewerWindow.h"
#include "common/Cp932.h"
#include "common/Settings.h"
#include "viewer/FindState.h"
#include "viewer/ViewerFind.h"
#include "viewer/ViewerLog.h"
#include "viewer/ViewerPlacement.h"

namespace zvk {
namespace {

constexpr int kHits = 10000;
constexpr int kPages = 200;
constexpr int kJumps = 20;

void PinToProcessors() {
  const char* wanted = std::getenv("ZVK_BENCH_CPUS");
  const int count = wanted && *wanted ? std::atoi(wanted) : 2;
  cpu_set_t now;
  CPU_ZERO(&now);
  if (sched_getaffinity(0, sizeof now, &now) != 0) return;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  int taken = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (CPU_ISSET(cpu, &now)) {
      CPU_SET(cpu, &chosen);
      ++taken;
    }
  }
  sched_setaffinity(0, sizeof chosen, &chosen);
  std::printf("on %d processors, Qt platform %s\n", taken,
              qPrintable(QGuiApplication::platformName()));
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.starts_with(prefix)) return std::atol(line.c_str() + prefix.size());
  }
  return 0;
}

// The peak resident size starts again from the present one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A log of about `megabytes` MB: library screens, "HIT.LZH" on kHits lines
// spread evenly, "NEEDLE.LZH" on the last line.
std::filesystem::path WriteLog(const std::filesystem::path& dir, int megabytes,
                               bool one_line = false) {
  std::u16string screen =
      u"[21:03:00] ＦＧＡＬ ライブラリ 12 ダウンロードファイルの一覧 \r\n"
      u" 188  96/06/02   254310  SAKURA.GIF   QZV02468  桜の写真\r\n"
      u"データ名：GLVIEW.LZH の説明 画像ローダ\r\n"
      u"ダウンロードファイルを格納する準備をしてください(BPLUS)\r\n"
      u"番号 (E:終了)\r\n";
  std::u16string hit_line = u"データ名：HIT.LZH\r\n";
  std::u16string needle_line = u"データ名：NEEDLE.LZH\r\n";
  if (one_line) {
    for (std::u16string* text : {&screen, &hit_line, &needle_line}) {
      std::u16string joined;
      for (std::size_t at = 0; at < text->size(); ++at) {
        const bool crlf = (*text)[at] == u'\r' && at + 1 < text->size() && (*text)[at + 1] == u'\n';
        joined += crlf ? u' ' : (*text)[at];
        at += crlf ? 1 : 0;
      }
      *text = std::move(joined);
    }
  }
  const std::string bytes = *cp932::Encode(screen);
  const std::string hit = *cp932::Encode(hit_line);
  const std::size_t size = static_cast<std::size_t>(megabytes) * 1000 * 1000;
  const std::size_t every = std::max<std::size_t>(size / bytes.size() / kHits, 1);
  const std::filesystem::path path =
      dir / ("VIEW" + std::to_string(megabytes) + (one_line ? "LINE" : "") + ".LOG");
  std::ofstream out(path, std::ios::binary);
  std::size_t written = 0;
  for (std::size_t n = 0; written < size; ++n) {
    out << bytes;
    written += bytes.size();
    if (n % every == every / 2) {
      out << hit;
      written += hit.size();
    }
  }
  out << *cp932::Encode(needle_line);
  return path;
}

// What is measured on one kind of viewer window.
class Viewer {
 public:
  virtual ~Viewer() = default;
  Viewer() = default;
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;
  Viewer(Viewer&&) = delete;
  Viewer& operator=(Viewer&&) = delete;
  // Opens the log with the find text `find`; the window, shown.
  virtual bool Open(const std::filesystem::path& log, const std::u16string& find) = 0;
  virtual QWidget* Window() = 0;
  virtual QWidget* TextArea() = 0;
  virtual QWidget* Painted() = 0;
  virtual QString Selected() = 0;
  virtual void Find(FindDirection direction) = 0;
  virtual void Close() = 0;
};

// The window as it is.
class Now : public Viewer {
 public:
  Now(Settings& settings, UserInterface& ui) {
    context_.settings = &settings;
    context_.find = &find_;
    context_.ui = &ui;
    context_.cascade = &cascade_;
  }
  bool Open(const std::filesystem::path& log, const std::u16string& find) override {
    find_.text = find;
    window_ = LogViewerWindow::Open(context_, log);
    return window_ != nullptr;
  }
  QWidget* Window() override { return window_; }
  QWidget* TextArea() override { return window_->text_area(); }
  QWidget* Painted() override { return window_->text_area()->viewport(); }
  QString Selected() override { return window_->text_area()->SelectedText(); }
  void Find(FindDirection direction) override { window_->FindInViewer(direction); }
  void Close() override {
    window_->close();
    window_ = nullptr;
  }

 private:
  FindState find_;
  ViewerCascade cascade_;
  ViewerContext context_;
  LogViewerWindow* window_ = nullptr;
};

// The window before: its text box took the whole text, laid out as the
// window did it (at its final width first), and its find selected a hit
// with the box's cursor.
class Before : public Viewer {
 public:
  explicit Before(UserInterface& ui) : ui_(ui) {}
  bool Open(const std::filesystem::path& log, const std::u16string& find) override {
    find_ = find;
    hits_.Reset();
    activated_ = false;
    window_ = new QMainWindow;
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->resize(960, 675);
    text_ = new QPlainTextEdit(window_);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setUndoRedoEnabled(false);
    QFont font(QStringLiteral(u"ＭＳ Ｐ明朝"));
    font.setPointSizeF(10.2);
    text_->setFont(font);
    window_->setCentralWidget(text_);
    std::optional<ViewerLogBytes> read = LoadViewerLog(log, ui_);
    if (!read) return false;
    shown_ = QString(static_cast<qsizetype>(read->bytes.size()), Qt::Uninitialized);
    shown_.resize(static_cast<qsizetype>(
        DecodeForDisplay(read->bytes, reinterpret_cast<char16_t*>(shown_.data()))));
    read.reset();
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window_->layout()->activate();
    for (QWidget* widget : {static_cast<QWidget*>(text_), text_->viewport()}) {
      if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) continue;
      QResizeEvent resized(widget->size(), QSize());
      QCoreApplication::sendEvent(widget, &resized);
      widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    text_->document()->setPlainText(shown_);
    text_->moveCursor(QTextCursor::Start);
    QCoreApplication::processEvents();
    window_->show();
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return true;
  }
  QWidget* Window() override { return window_; }
  QWidget* TextArea() override { return text_; }
  QWidget* Painted() override { return text_->viewport(); }
  QString Selected() override {
    if (!activated_ && window_->isActiveWindow()) {
      activated_ = true;
      Find(FindDirection::kDown);
    }
    return text_->textCursor().selectedText();
  }
  void Find(FindDirection direction) override {
    text_->setFocus();
    const auto caret = static_cast<std::size_t>(text_->textCursor().position());
    const std::u16string_view text(reinterpret_cast<const char16_t*>(shown_.utf16()),
                                   static_cast<std::size_t>(shown_.size()));
    const HitWalk::Step step = hits_.Go(text, find_, direction, caret);
    if (!step.hit) return;
    QTextCursor cursor(text_->document());
    cursor.setPosition(static_cast<int>(*step.hit));
    cursor.setPosition(static_cast<int>(*step.hit + step.length), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    text_->ensureCursorVisible();
  }
  void Close() override {
    window_->close();
    window_ = nullptr;
    text_ = nullptr;
    shown_ = QString();
  }

 private:
  UserInterface& ui_;
  std::u16string find_;
  HitWalk hits_;
  bool activated_ = false;
  QString shown_;
  QMainWindow* window_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
};

struct Times {
  double mean = 0;
  double slowest = 0;
};

// Runs `step` `count` times, each followed by a painting of `painted`.
Times Repeat(int count, QWidget* painted, const std::function<void()>& step) {
  Times times;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    step();
    painted->repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    times.mean += ms / count;
    times.slowest = std::max(times.slowest, ms);
  }
  return times;
}

void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(target, &release);
}

void WaitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 120000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

struct Figures {
  double first_hit_ms = 0;
  double peak_ratio = 0;
  double left_mb = 0;
  Times page;
  Times end;
  Times down;
  Times up;
};

// `steps` steps of the find each way (fewer than the log's hits: a step
// beyond the last would ask for a message box).
Figures Measure(Viewer& viewer, const std::filesystem::path& log, int steps) {
  Figures figures;
  const auto size = static_cast<double>(std::filesystem::file_size(log));
  QCoreApplication::processEvents();
  ResetPeak();
  const long before_kb = StatusKb("VmRSS");

  QElapsedTimer timer;
  timer.start();
  if (!viewer.Open(log, u"needle.lzh")) return figures;
  WaitUntil([&] {
    if (!viewer.Window()->isActiveWindow()) viewer.Window()->activateWindow();
    return viewer.Selected() == QStringLiteral("NEEDLE.LZH");
  });
  viewer.Painted()->repaint();
  figures.first_hit_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;

  QWidget* area = viewer.TextArea();
  Key(area, Qt::Key_Home, Qt::ControlModifier);
  figures.page = Repeat(kPages, viewer.Painted(), [&] { Key(area, Qt::Key_PageDown); });
  figures.end = Repeat(kJumps, viewer.Painted(), [&] {
    Key(area, Qt::Key_Home, Qt::ControlModifier);
    viewer.Painted()->repaint();
    Key(area, Qt::Key_End, Qt::ControlModifier);
  });
  const long peak_kb = StatusKb("VmHWM");
  figures.peak_ratio = static_cast<double>(peak_kb - before_kb) * 1024 / size;
  viewer.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  figures.left_mb = static_cast<double>(StatusKb("VmRSS") - before_kb) / 1024;

  // The find's steps, in a window of its own on the same log.
  if (!viewer.Open(log, u"hit.lzh")) return figures;
  WaitUntil([&] {
    if (!viewer.Window()->isActiveWindow()) viewer.Window()->activateWindow();
    return viewer.Selected() == QStringLiteral("HIT.LZH");
  });
  figures.down = Repeat(steps, viewer.Painted(), [&] { viewer.Find(FindDirection::kDown); });
  figures.up = Repeat(steps, viewer.Painted(), [&] { viewer.Find(FindDirection::kUp); });
  viewer.Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return figures;
}

void Print(int megabytes, const std::filesystem::path& log, const Figures& now,
           const std::optional<Figures>& before) {
  auto both = [&](const char* what, const char* target,
                  const std::function<QString(const Figures&)>& figure) {
    std::printf("  %-34s %-22s %-22s %s\n", what,
                before ? qPrintable(figure(*before)) : "(not measured)", qPrintable(figure(now)),
                target);
  };
  auto times = [](const Times& t) {
    return QString::asprintf("%.2f / %.2f ms", t.mean, t.slowest);
  };
  std::printf("\nlog of %d MB (%llu bytes%s)\n  %-34s %-22s %-22s %s\n", megabytes,
              static_cast<unsigned long long>(std::filesystem::file_size(log)),
              log.stem().string().ends_with("LINE") ? ", one line" : "", "", "before (text box)",
              "now (view)", "target");
  const QString first_target = megabytes <= 20 ? "<= 250 ms" : "<= 1500 ms (200 MB)";
  both("first hit on the screen", qPrintable(first_target),
       [](const Figures& f) { return QString::asprintf("%.0f ms", f.first_hit_ms); });
  both("peak memory / log size", "<= 3",
       [](const Figures& f) { return QString::asprintf("%.2f", f.peak_ratio); });
  both("left after closing", "",
       [](const Figures& f) { return QString::asprintf("%.1f MB", f.left_mb); });
  both("page down, mean / slowest", "<= 5 ms", [&](const Figures& f) { return times(f.page); });
  both("jump to the end, mean / slowest", "<= 50 ms",
       [&](const Figures& f) { return times(f.end); });
  both("find down over 10,000 hits", "<= 20 ms", [&](const Figures& f) { return times(f.down); });
  both("find up over 10,000 hits", "<= 20 ms", [&](const Figures& f) { return times(f.up); });
  std::fflush(stdout);
}

}  // namespace
}  // namespace zvk

int main(int argc, char** argv) {
  using namespace zvk;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  PinToProcessors();
  bool with_before = true;
  bool one_line = false;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--now-only") {
      with_before = false;
    } else if (std::string(argv[i]) == "--one-line") {
      one_line = true;
    } else {
      sizes.push_back(std::atoi(argv[i]));
    }
  }
  if (sizes.empty()) sizes = {20, 200};
  const char* dir_env = std::getenv("ZVK_BENCH_DIR");
  std::filesystem::path dir = dir_env && *dir_env ? dir_env : std::filesystem::current_path();
  dir /= "viewer-bench-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  Settings settings(dir / "PELUMIRA.INI");
  QtUserInterface ui;
  // Qt's fonts, styles and first window are loaded once, before anything
  // is measured: they are no part of a log's cost.
  {
    const std::filesystem::path small = WriteLog(dir, 1);
    Now warm_up(settings, ui);
    Measure(warm_up, small, 10);
    Before warm_up_before(ui);
    Measure(warm_up_before, small, 10);
    std::filesystem::remove(small);
  }
  for (const int megabytes : sizes) {
    const std::filesystem::path log = WriteLog(dir, megabytes, one_line);
    Now now_viewer(settings, ui);
    const Figures now = Measure(now_viewer, log, kHits - 1);
    std::optional<Figures> before;
    if (with_before) {
      Before before_viewer(ui);
      before = Measure(before_viewer, log, kHits - 1);
    }
    Print(megabytes, log, now, before);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
