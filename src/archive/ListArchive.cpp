// SPDX-License-Identifier: GPL-3.0-or-later
// Listing an archive's members, and the ratio beyond which a member is
// taken for a decompression bomb.
#include "archive/Extract.h"

#include "common/Text.h"

namespace zvk::lzh {

ListResult ListArchive(const std::filesystem::path& archive) {
  ListResult result;
  ArchiveReader reader(archive);
  MemberInfo member;
  while (reader.Next(&member)) result.members.push_back(member);
  result.error = NamedAfterArchive(reader.error(), archive);
  return result;
}

bool ExceedsUnpackRatio(const MemberInfo& member) {
  return member.size > member.packed_size * kMaxUnpackRatio;
}

}  // namespace zvk::lzh
