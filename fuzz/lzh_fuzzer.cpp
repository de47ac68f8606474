// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an LZH archive: listed, extracted and extended. Whatever is
// extracted lands in the destination as plain files of the names the
// extraction reports, of the sizes their headers state; nothing is made
// beside it. When the archive can be extended, the file added reads back
// equal.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/Text.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& scratch = fuzz::ScratchDir();
  const std::filesystem::path archive = scratch / "in.LZH";
  const std::filesystem::path out = scratch / "out";
  std::error_code ec;
  std::filesystem::remove_all(out, ec);
  fuzz::WriteBytes(archive, std::string_view(reinterpret_cast<const char*>(data), size));

  lzh::ListArchive(archive);
  const lzh::ExtractResult extracted = lzh::ExtractArchive(archive, out);

  std::set<std::u16string> reported;
  for (const lzh::ExtractedMember& member : extracted.members) {
    // The destination starts empty: only an earlier member can take a name.
    if (member.outcome == lzh::MemberOutcome::kKept) {
      fuzz::Require(reported.contains(member.written_as),
                    "a member is kept only for an earlier one of its name");
    }
    if (member.outcome != lzh::MemberOutcome::kExtracted) continue;
    reported.insert(member.written_as);
    const std::filesystem::path file = out / ToPath(member.written_as);
    fuzz::Require(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)),
                  "an extracted member is a plain file");
    fuzz::Require(std::filesystem::file_size(file) == member.info.size,
                  "an extracted member has its stated size");
  }
  for (const auto& entry : std::filesystem::directory_iterator(scratch)) {
    const std::string name = entry.path().filename().string();
    fuzz::Require(name == "in.LZH" || name == "out", "nothing is made beside the destination");
  }
  if (std::filesystem::exists(out)) {
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      fuzz::Require(entry.is_regular_file() && !entry.is_symlink(),
                    "the destination holds plain files only");
      // A later member of the same name leaves the earlier one's file, so
      // every file is one the extraction reported.
      fuzz::Require(reported.contains(FromPath(entry.path().filename())),
                    "every file in the destination was reported");
    }
  }

  const std::filesystem::path added = scratch / "added.LOG";
  fuzz::WriteBytes(added, "a log that goes in\r\n");
  if (lzh::AddToArchive(archive, {added}).ok()) {
    fuzz::Require(lzh::CheckArchiveHolds(archive, {added}).ok(), "an added file reads back equal");
  }
  std::filesystem::remove(added, ec);
  return 0;
}
