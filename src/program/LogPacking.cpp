// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/LogPacking.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/FileVersion.h"
#include "archive/PackQueue.h"
#include "common/Text.h"

namespace zvk {

namespace {

// The packing's progress in percent, from the byte counts of the packing
// and of the read-back; a percent is passed on once. The read-back reads on
// one thread what was packed on several, and takes about three times as
// long (40 MB of logs on two cores): it has the bar's last three quarters.
constexpr int kPackingShareBeforeReadBack = 25;

class PackingPercent {
 public:
  PackingPercent(const std::vector<std::filesystem::path>& logs, bool read_back,
                 std::function<void(int)> report)
      : report_(std::move(report)), packing_share_(read_back ? kPackingShareBeforeReadBack : 100) {
    for (const std::filesystem::path& log : logs) {
      std::error_code error;
      const std::uintmax_t size = std::filesystem::file_size(log, error);
      if (!error) total_ += size;
    }
  }

  // AddToArchive's report: `done` of the member on the way, or its whole
  // size (`total`) once it is written.
  void Packed(const lzh::ArchiveProgress& p) {
    if (p.total != 0 && p.done == p.total) {
      packed_ += p.total;
      Report(Share(packed_, packing_share_));
    } else {
      Report(Share(packed_ + p.done, packing_share_));
    }
  }
  // CheckArchiveHolds's report, as each member's reading begins.
  void Checking(const lzh::ArchiveProgress& p) {
    Report(packing_share_ + Share(checked_, 100 - packing_share_));
    checked_ += p.total;
  }
  void Done() { Report(100); }

 private:
  [[nodiscard]] int Share(std::uint64_t bytes, int share) const {
    if (total_ == 0) return 0;
    return static_cast<int>(std::min<std::uint64_t>(bytes, total_) * share / total_);
  }
  void Report(int percent) {
    if (!report_ || percent <= last_) return;
    last_ = percent;
    report_(percent);
  }

  std::function<void(int)> report_;
  int packing_share_;
  std::uint64_t total_ = 0;
  std::uint64_t packed_ = 0;
  std::uint64_t checked_ = 0;
  int last_ = -1;
};

// The packed members by name, to tell a log written to since it was packed.
class PackedVersions {
 public:
  explicit PackedVersions(const std::vector<lzh::AddedMember>& members) {
    for (const lzh::AddedMember& member : members) packed_[member.name] = member.packed;
  }
  // A log the terminal program wrote to since it was packed holds lines the
  // archive lacks.
  [[nodiscard]] bool ChangedSince(const std::filesystem::path& log) const {
    const auto was = packed_.find(lzh::MemberNameFor(log));
    const std::optional<lzh::FileVersion> now = lzh::CurrentVersion(log);
    return was != packed_.end() && now && *now != was->second;
  }

 private:
  std::map<std::u16string, lzh::FileVersion> packed_;
};

// The read-back: the logs it holds as they are, to delete; a log written to
// while it was read back differs for that reason alone and is kept; any
// other difference is the check's failure and deletes nothing.
std::vector<const lzh::CheckedFile*> ReadBack(const lzh::CheckResult& check,
                                              const PackedVersions& packed, PackingResult& result) {
  result.check = check.archive;
  std::vector<const lzh::CheckedFile*> to_delete;
  for (const lzh::CheckedFile& checked : check.files) {
    if (checked.error.ok()) {
      to_delete.push_back(&checked);
    } else if (packed.ChangedSince(checked.file)) {
      result.kept.push_back(lzh::MemberNameFor(checked.file));
    } else if (result.check.ok()) {
      result.check = checked.error;
    }
  }
  return to_delete;
}

// Deletes the logs read back, each only while it is still the file read
// back: a log written to since stays. Stops at the first that cannot go.
void DeleteReadBack(const std::vector<const lzh::CheckedFile*>& to_delete, PackingResult& result) {
  for (const lzh::CheckedFile* checked : to_delete) {
    const std::optional<lzh::FileVersion> now = lzh::CurrentVersion(checked->file);
    if (now && *now != checked->version) {
      result.kept.push_back(lzh::MemberNameFor(checked->file));
      continue;
    }
    if (::unlink(checked->file.c_str()) != 0 && errno != ENOENT) {
      result.deletion = FileStatus::FromErrno(errno, checked->file);
      return;
    }
    ++result.deleted;
    result.deleted_logs.push_back(checked->file);
  }
}

// The kept logs named in the order of the list.
std::vector<std::u16string> InListOrder(const std::vector<std::filesystem::path>& logs,
                                        const std::vector<std::u16string>& kept) {
  std::vector<std::u16string> ordered;
  for (const std::filesystem::path& log : logs) {
    const std::u16string name = lzh::MemberNameFor(log);
    if (std::find(kept.begin(), kept.end(), name) != kept.end()) ordered.push_back(name);
  }
  return ordered;
}

}  // namespace

PackingResult PackLogs(const LogPacking& asked, const PackingCallbacks& callbacks) {
  PackingResult result;
  // A log whose name the archive cannot hold stays out (and in place),
  // named; the others are packed. Were they all such, the packing itself
  // says why.
  LogPacking packing = asked;
  std::erase_if(packing.logs, [&](const std::filesystem::path& log) {
    if (lzh::StoredNameFor(log)) return false;
    result.unnamed.push_back(lzh::MemberNameFor(log));
    return true;
  });
  if (packing.logs.empty()) {
    packing.logs = asked.logs;
    result.unnamed.clear();
  }
  PackingPercent percent(packing.logs, packing.delete_after, callbacks.progress);
  // One writer per archive, from reading the old archive to the deletion of
  // the logs it holds: no other writer's rename can take them out of it
  // before they are gone.
  FileLock::Waiting waiting;
  waiting.waiting_long = callbacks.waiting_for_archive;
  const FileLock lock = lzh::LockArchive(packing.archive, waiting);
  if (!lock.Held()) {
    result.packing = lzh::LockFailure(lock, packing.archive);
    return result;
  }
  const lzh::AddResult added = lzh::AddToArchive(
      packing.archive, packing.logs, [&](const lzh::ArchiveProgress& p) { percent.Packed(p); },
      {.waiting = {}, .held = true});
  result.packing = added.error;
  if (!result.packing.ok() || !packing.delete_after) {
    if (result.packing.ok()) percent.Done();
    return result;
  }

  // A log changed since it was packed stays, and is named; the others are
  // read back.
  const PackedVersions packed(added.members);
  std::vector<std::filesystem::path> unchanged;
  for (const std::filesystem::path& log : packing.logs) {
    if (packed.ChangedSince(log)) {
      result.kept.push_back(lzh::MemberNameFor(log));
    } else {
      unchanged.push_back(log);
    }
  }
  const lzh::CheckResult check =
      lzh::CheckArchiveHolds(packing.archive, unchanged, [&](const lzh::ArchiveProgress& p) {
        percent.Checking(p);
        if (callbacks.check_progress) callbacks.check_progress(p);
      });
  const std::vector<const lzh::CheckedFile*> to_delete = ReadBack(check, packed, result);
  if (!result.check.ok()) {
    result.kept.clear();
    return result;
  }

  if (callbacks.before_deleting) callbacks.before_deleting();
  DeleteReadBack(to_delete, result);
  if (!result.deletion.ok()) return result;
  result.kept = InListOrder(packing.logs, result.kept);
  percent.Done();
  return result;
}

}  // namespace zvk
