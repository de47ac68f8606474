// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/LogExtraction.h"

#include <algorithm>
#include <ctime>

#include "archive/ArchiveTexts.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/ArchivingTexts.h"

namespace zvk {

namespace {

// "2026/05/21 12:34:56" in local time; "-" for no time.
std::u16string LocalTimeText(std::int64_t t) {
  // The value 0 stands for no time, so a file really dated at the epoch shows "-" as well.
  // localtime_r gives null when the year does not fit its field, and that shows "-" too.
  const auto tt = static_cast<time_t>(t);
  struct tm tm {};
  if (t == 0 || ::localtime_r(&tt, &tm) == nullptr) return u"-";
  char text[32];
  std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M:%S", &tm);
  return FromUtf8(text);
}

// The overwrite question's answers, and which members were let replace a
// file. すべて上書き is kept here rather than passed on, so that every
// member replacing a file comes through and is counted.
class OverwriteAnswers {
 public:
  explicit OverwriteAnswers(UserInterface& ui) : ui_(ui) {}

  // ExtractArchive reports a member's progress before it asks about its
  // name: that report says which member is asked about.
  void Reached(const lzh::ArchiveProgress& progress) { member_ = progress.member; }

  // Returns what ExtractArchive should do with the file already there. Only answers that replace
  // it reach the end, where the member last given to Reached is recorded; the index is therefore
  // right only if that member's progress came first.
  lzh::ExistingFileChoice Choose(const lzh::ExistingFile& existing, const lzh::MemberInfo& member) {
    if (!replace_all_) {
      switch (ui_.AskOverwrite(OverwriteQuestionFor(existing, member), msg::kTitleConfirm)) {
        case OverwriteAnswer::kOverwrite:
          break;
        case OverwriteAnswer::kOverwriteAll:
          // Holds for this member and those after it. With names taken at members 1, 3 and 4,
          // "overwrite" at 1 and "overwrite all" at 3 ask twice and record 1, 3 and 4.
          replace_all_ = true;
          break;
        case OverwriteAnswer::kCancel:
          return lzh::ExistingFileChoice::kStop;
        case OverwriteAnswer::kSkip:
          return lzh::ExistingFileChoice::kKeep;
      }
    }
    replaced_.push_back(member_);
    return lzh::ExistingFileChoice::kReplace;
  }

  [[nodiscard]] const std::vector<std::size_t>& replaced() const { return replaced_; }

 private:
  UserInterface& ui_;
  // An index into ExtractResult::members, which is how CountExtraction reads the recorded values.
  std::size_t member_ = 0;
  bool replace_all_ = false;
  std::vector<std::size_t> replaced_;
};

}  // namespace

// A permission to replace counts only if the member was then extracted: with `replaced` holding 1
// and 3 and member 3 failed, the summary says one replaced.
ExtractionSummary CountExtraction(const lzh::ExtractResult& result,
                                  const std::vector<std::size_t>& replaced) {
  ExtractionSummary summary;
  for (std::size_t i = 0; i < result.members.size(); ++i) {
    switch (result.members[i].outcome) {
      case lzh::MemberOutcome::kExtracted:
        ++summary.extracted;
        if (std::find(replaced.begin(), replaced.end(), i) != replaced.end()) ++summary.replaced;
        break;
      case lzh::MemberOutcome::kKept:
        ++summary.kept;
        break;
      case lzh::MemberOutcome::kSkipped:
        ++summary.skipped;
        break;
      case lzh::MemberOutcome::kFailed:
        // A failed member enters no count; the extraction's error text speaks for it.
        break;
    }
  }
  return summary;
}

std::u16string ExtractionSummaryText(const ExtractionSummary& summary,
                                     std::u16string_view destination) {
  std::u16string text = msg::FilesExtracted(summary.extracted, summary.replaced, destination);
  // The first line always stands, even with zero files; these two appear only when they have
  // something to tell. With 4 extracted, 0 kept and 2 skipped the text has two lines.
  if (summary.kept != 0) text += u"\n" + msg::FilesKept(summary.kept);
  if (summary.skipped != 0) text += u"\n" + msg::MembersSkipped(summary.skipped);
  return text;
}

ExtractionOutcome ExtractSelectedArchive(std::u16string_view archive,
                                         std::u16string_view destination, UserInterface& ui) {
  if (archive.empty()) {
    return {false, {std::u16string(msg::kNoArchiveChosen), msg::kTitleCaution, MessageIcon::kStop}};
  }
  OverwriteAnswers overwrites(ui);
  lzh::ExtractOptions options;
  // The callbacks hold references to `overwrites` and `ui`, so `options` must not be used beyond
  // this call.
  options.on_existing = [&overwrites](const lzh::ExistingFile& existing,
                                      const lzh::MemberInfo& member) {
    return overwrites.Choose(existing, member);
  };
  options.on_large = [&ui](const lzh::MemberInfo& member) {
    // Any answer but OK declines the member, including a window closed without a choice.
    return ui.ShowMessage(msg::LargeMemberQuestion(member.path, member.size, member.packed_size),
                          msg::kTitleCaution, MessageIcon::kQuestion,
                          MessageButtons::kOkCancel) == MessageAnswer::kOk;
  };
  // Between members and pieces of one, so that the window repaints.
  options.progress = [&ui, &overwrites](const lzh::ArchiveProgress& progress) {
    // Keeps the current member up to date for Choose; without it each replacement would be
    // recorded as member 0.
    overwrites.Reached(progress);
    ui.LetEventsRun();
  };
  const lzh::ExtractResult result =
      lzh::ExtractArchive(ToPath(archive), ToPath(destination), options);
  // Built before the result is judged, because a stopped and a failed extraction also report what
  // was already unpacked. The recorded replacements are complete only once ExtractArchive has
  // returned.
  const std::u16string summary =
      ExtractionSummaryText(CountExtraction(result, overwrites.replaced()), destination);
  // Cancelling arrives as an error kind, so it must be picked out before the general failure test,
  // or the user's own stop would be shown as an archiver error.
  if (result.error.kind == lzh::ArchiveErrorKind::kCancelled) {
    return {false, {std::u16string(msg::kExtractionStopped) + u"\n" + summary, msg::kTitleMessage}};
  }
  if (!result.ok()) {
    // What was extracted before or beside the failure, when anything was.
    std::u16string text = WithReason(msg::kArchiverFailed, result.error);
    // With no member reached, a line saying that zero files were extracted would add nothing to
    // the reason.
    if (!result.members.empty()) text += u"\n" + summary;
    return {false, {text, msg::kTitleError, MessageIcon::kStop}};
  }
  return {true, {summary, msg::kTitleMessage}};
}

std::u16string OverwriteQuestionFor(const lzh::ExistingFile& existing,
                                    const lzh::MemberInfo& member) {
  // The file on disk comes first and the archive's member second, both in the same format so that
  // the user can compare them; swapped, the question would mislead about which one is newer.
  return msg::OverwriteQuestion(
      existing.name,
      msg::FileSizeAndTime(GroupedNumber(existing.size), LocalTimeText(existing.mtime)),
      msg::FileSizeAndTime(GroupedNumber(member.size), LocalTimeText(member.mtime)));
}

}  // namespace zvk
