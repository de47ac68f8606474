// SPDX-License-Identifier: GPL-3.0-or-later
// Reading members into memory, writing nothing: for the string search and
// the viewer.
#include "archive/Extract.h"

#include <algorithm>
#include <optional>

#include "common/Text.h"

namespace zvk::lzh {

namespace {

// Room made at once for a member read into memory.
constexpr std::uint64_t kReserveAtOnce = std::uint64_t{64} << 20;

}  // namespace

ArchiveError ReadMembers(const std::filesystem::path& archive, const WantedMemberFn& wanted,
                         const TakeMemberFn& take) {
  ArchiveReader reader(archive);
  std::string bytes;  // kept from member to member
  MemberInfo member;
  for (std::size_t index = 0; reader.Next(&member); ++index) {
    if (member.kind != MemberKind::kFile || !wanted(member, index)) continue;
    bytes.clear();
    ArchiveError error;
    if (ExceedsUnpackRatio(member)) {
      error = MakeError(ArchiveErrorKind::kImplausibleSize, member.path);
    } else {
      // The header's size is the most the member may give (room for it is
      // made as the bytes come, beyond what a large log takes).
      bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(member.size, kReserveAtOnce)));
      bool too_long = false;
      error = reader.ReadData([&](std::string_view piece) {
        if (piece.size() > member.size - bytes.size()) {
          too_long = true;
          return false;
        }
        bytes.append(piece);
        return true;
      });
      if (too_long) {
        error = MakeError(ArchiveErrorKind::kDamaged, member.path);
        error.offset = reader.span().header;
      }
    }
    if (!error.ok()) bytes.clear();
    if (!take(member, index, bytes, error)) return {};
  }
  return NamedAfterArchive(reader.error(), archive);
}

MemberBytes ReadMember(const std::filesystem::path& archive, std::size_t index,
                       std::u16string_view stored_path) {
  MemberBytes result;
  const ListResult listed = ListArchive(archive);
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0; i < listed.members.size(); ++i) {
    const MemberInfo& m = listed.members[i];
    if (m.kind != MemberKind::kFile || m.path != stored_path) continue;
    if (i == index || !chosen) chosen = i;
    if (i == index) break;
  }
  if (!chosen) {
    result.error = listed.ok()
                       ? MakeError(ArchiveErrorKind::kMemberMissing, std::u16string(stored_path))
                       : listed.error;
    return result;
  }
  bool found = false;
  const ArchiveError archive_error = ReadMembers(
      archive, [&](const MemberInfo&, std::size_t i) { return i == *chosen; },
      [&](const MemberInfo& m, std::size_t, std::string_view bytes, const ArchiveError& e) {
        found = true;
        result.info = m;
        result.error = e;
        result.bytes.assign(bytes);
        return false;
      });
  if (!found) {
    result.error = archive_error.ok()
                       ? MakeError(ArchiveErrorKind::kMemberMissing, std::u16string(stored_path))
                       : archive_error;
  }
  return result;
}

}  // namespace zvk::lzh
