// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the extraction dialog decides, so that its window only shows and
// forwards: O K unpacks the chosen archive into the destination (through
// zvk_archive's ExtractArchive, called with the paths as they are), asks
// before a file of a member's name is replaced or a member that unpacks
// far beyond its packed size is extracted, and comes back with the message
// that says what became of the members.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Extract.h"
#include "common/UserInterface.h"
#include "program/ArchiveDialogs.h"

namespace zvk {

// What an extraction did with the archive's members.
struct ExtractionSummary {
  std::size_t extracted = 0;
  std::size_t replaced = 0;  // of the extracted, those that replaced a file of their name
  std::size_t kept = 0;      // a file of their name was there and stays
  std::size_t skipped = 0;   // no file (a directory, a link), or declined as too large
  bool operator==(const ExtractionSummary&) const = default;
};
// Counts the members of `result`; `replaced` holds the indices of those
// whose name was taken and that were let replace the file there.
ExtractionSummary CountExtraction(const lzh::ExtractResult& result,
                                  const std::vector<std::size_t>& replaced);
// FilesExtracted, then FilesKept and MembersSkipped where there are any.
std::u16string ExtractionSummaryText(const ExtractionSummary& summary,
                                     std::u16string_view destination);

struct ExtractionOutcome {
  bool extracted = false;    // the extraction ran to its end without a failure
  ArchivingMessage message;  // what the dialog shows at the end, whatever happened
  explicit operator bool() const { return extracted; }
};

// ExtractArchive (O K of the extraction dialog): without an archive chosen,
// kNoArchiveChosen; otherwise the archive is extracted into `destination`.
// A member whose name is taken in the destination asks the overwrite
// question (OverwriteQuestion) first; 中止 there stops, the files extracted
// before it staying. A member that unpacks to more than 10,000 times its
// packed size is extracted only when OK answers LargeMemberQuestion. Window
// events run now and then meanwhile. The message that comes back says what
// was extracted where (ExtractionSummaryText); after 中止 it follows
// kExtractionStopped; a failure is kArchiverFailed with the reason on a
// line below, and what was extracted after those when the archive had
// members to reach. Nothing is shown here but the questions. The dialog
// closes either way.
ExtractionOutcome ExtractSelectedArchive(std::u16string_view archive,
                                         std::u16string_view destination, UserInterface& ui);

// The overwrite question for `existing` and the member that would replace
// it: names, sizes and local times.
std::u16string OverwriteQuestionFor(const lzh::ExistingFile& existing,
                                    const lzh::MemberInfo& member);

}  // namespace zvk
