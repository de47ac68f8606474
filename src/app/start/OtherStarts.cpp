// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/OtherStarts.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

#include "app/Features.h"
#include "app/logs/LogTextSearchWindow.h"
#include "app/mainwindow/MainWindow.h"
#include "app/start/InstanceChannel.h"
#include "app/start/ZovekaProgram.h"
#include "common/InstanceRequests.h"
#include "common/Text.h"
#include "program/FileDrop.h"
#include "program/ProgramTexts.h"

namespace zvk {
namespace {

// How often a request waiting for the program to be free looks again.
constexpr std::chrono::milliseconds kLookAgain{200};

// Names the file as it was typed, not the absolute path made from it, so that the message matches
// the command line.
void TellCannotOpen(const std::filesystem::path& file) {
  std::cerr << "ZOVEKA: " << ToUtf8(msg::kCannotOpenArgument) << ToUtf8(FromPath(file)) << "\n";
}

}  // namespace

OtherStarts::OtherStarts(ZovekaProgram& program, InstanceChannel& channel)
    : program_(program), retry_(new QTimer(this)) {
  retry_->setInterval(kLookAgain);
  connect(retry_, &QTimer::timeout, this, &OtherStarts::ServeWhenIdle);

  // The answer only says that the request was taken. The search runs later from the queue, and
  // main_window() is read then, because a request may arrive before Start has made the window.
  channel.Answer(std::string(instance_request::kSearch), [this] {
    BringProgramToFront();
    Take([this] {
      program_.main_window()->RunAsCommand([this] { program_.ServeSearchRequest(); });
    });
    return std::string(instance_request::kAnswered);
  });
  channel.Answer(std::string(instance_request::kOpen),
                 [this](const std::vector<std::string>& arguments) {
                   std::vector<std::filesystem::path> files;
                   for (const std::string& argument : arguments) {
                     // Only the caller knows what a relative path was relative to.
                     files.emplace_back(argument);
                     // One relative path refuses the whole request, before the program comes to
                     // the front or anything is queued. SecondStart sends absolute paths only.
                     if (!files.back().is_absolute()) return std::string(instance_request::kBad);
                   }
                   BringProgramToFront();
                   Take([this, files = std::move(files)] { program_.OpenFiles(files); });
                   return std::string(instance_request::kAnswered);
                 });
}

// The order of the tests matters: StartedUp turns true at the very end of Start, so the window and
// its features are asked only once they are complete. A text search window that does not exist
// counts as idle.
bool OtherStarts::ProgramIdle() const {
  if (!program_.StartedUp() || program_.HasShutDown()) return false;
  const MainWindow* window = program_.main_window();
  if (!window || window->CommandRunning()) return false;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  const LogTextSearchWindow* text_search = window->features().text_search.window();
  return !text_search || !text_search->searching();
}

void OtherStarts::Take(std::function<void()> request) {
  pending_.push_back(std::move(request));
  // Not from within the channel's reply: the caller has its answer first.
  QTimer::singleShot(0, this, &OtherStarts::ServeWhenIdle);
}

// Serves at most one request per call. It is reached from Take, from the retry timer and from its
// own follow-up, so a call that finds the queue empty is normal and just ends the retrying.
void OtherStarts::ServeWhenIdle() {
  if (program_.HasShutDown()) {
    // What was not served stays where it came from: a search request in the
    // settings, for the next start.
    pending_.clear();
    retry_->stop();
    return;
  }
  if (pending_.empty()) return retry_->stop();
  if (!ProgramIdle()) {
    // Starting an active timer would begin its interval anew, so requests arriving in quick
    // succession could keep putting off the next look.
    if (!retry_->isActive()) retry_->start();
    return;
  }
  retry_->stop();
  // The request leaves the queue before it runs: it may open a dialog whose event loop calls this
  // method again, and that call must not find the same request or destroy the one running.
  const std::function<void()> request = std::move(pending_.front());
  pending_.pop_front();
  request();
  // The next one goes through the event loop, so that ProgramIdle is asked again after what this
  // request started.
  if (!pending_.empty()) QTimer::singleShot(0, this, &OtherStarts::ServeWhenIdle);
}

int SecondStart(std::string_view name, const std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> passed;
  std::vector<std::string> arguments;
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error || !ClassifyDrop(absolute)) {
      TellCannotOpen(file);
      continue;
    }
    // Grows in step with `arguments`, so an index in left_out finds the file as typed: of a, b, c
    // with b refused, index 1 is c in both lists.
    passed.push_back(file);
    arguments.push_back(absolute.native());
  }
  std::vector<std::size_t> left_out;
  const std::vector<std::string> lines = RequestLines(instance_request::kOpen, arguments, left_out);
  for (const std::size_t index : left_out) TellCannotOpen(passed[index]);
  bool answered = false;
  for (const std::string& line : lines) {
    answered = AskRunningInstance(name, line, std::chrono::seconds(1)) ==
               std::string(instance_request::kAnswered);
    if (!answered) break;
  }
  // No files, or a running instance that takes none: it comes to the front.
  if (!answered) answered = InstanceChannel::Knock(name);
  if (answered) return 0;
  std::cerr << "ZOVEKA: " << ToUtf8(msg::kRunningInstanceNoAnswer) << "\n";
  return 1;
}

}  // namespace zvk
