// SPDX-License-Identifier: GPL-3.0-or-later
// zvk lzh a ARCHIVE FILE... | e [--overwrite] [--force] ARCHIVE DESTDIR | l ARCHIVE
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <memory>
#include <ostream>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/PackQueue.h"
#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Text.h"

namespace zvk::cli {

namespace {

// lzh::Describe, a file's failure told with zvk's reason (a directory, a
// loop of links, a file too large for the memory ...).
std::u16string Description(const lzh::ArchiveError& error) {
  std::u16string text = lzh::Describe(error);
  const std::u16string_view shared = msg::ForError(error.file.kind);
  if (error.kind == lzh::ArchiveErrorKind::kFileAccess && text.ends_with(shared)) {
    text.replace(text.size() - shared.size(), shared.size(), FailureReason(error.file));
  }
  return text;
}

int Failed(const Invocation& inv, const lzh::ArchiveError& error) {
  inv.err << "zvk: lzh: " << TerminalText(Description(error)) << "\n";
  return kExitFailure;
}

// The buffer starts as "-", which is what a time of 0 or one that localtime_r cannot convert
// prints as. The result is in the local time zone.
std::string LocalTime(std::int64_t t) {
  const auto tt = static_cast<time_t>(t);
  struct tm tm {};
  char text[32] = "-";
  if (t != 0 && ::localtime_r(&tt, &tm) != nullptr) {
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &tm);
  }
  return text;
}

// There is no default label, so a compiler can warn when a new kind is not handled here. Regular
// files leave the switch and share the final return.
const char* KindWord(lzh::MemberKind kind) {
  switch (kind) {
    case lzh::MemberKind::kDirectory:
      return "directory";
    case lzh::MemberKind::kSymlink:
      return "symbolic link";
    case lzh::MemberKind::kOther:
      return "special file";
    case lzh::MemberKind::kFile:
      break;
  }
  return "file";
}

// Another writer of the archive (a second zvk lzh a, ZOVEKA's compression
// dialog) is waited for, up to a minute, and told about after two seconds.
// A file whose name the archive cannot hold (no Shift-JIS form) is named,
// left out and makes the exit status 1; the others are packed. When every
// file is such, the packing's own failure says so.
int Add(const Invocation& inv, const std::vector<std::string>& names) {
  const std::vector<std::filesystem::path> given(names.begin() + 1, names.end());
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> unnamed;
  for (const std::filesystem::path& file : given) {
    (lzh::StoredNameFor(file) ? files : unnamed).push_back(file);
  }
  if (files.empty()) {
    files = given;
    unnamed.clear();
  }
  for (const std::filesystem::path& file : unnamed) {
    inv.err << "zvk: lzh: not packed, its name has no Shift-JIS form: " << TerminalPath(file)
            << "\n";
  }
  const std::filesystem::path archive = lzh::ArchivePathFor(names[0]);
  lzh::ArchiveLocking locking;
  locking.waiting.waiting_long = [&] {
    inv.err << "zvk: lzh: waiting for another program writing " << TerminalText(FromPath(archive))
            << "\n";
  };
  const lzh::AddResult result = lzh::AddToArchive(archive, files, {}, locking);
  if (!result.ok()) return Failed(inv, result.error);
  return unnamed.empty() ? kExitOk : kExitFailure;
}

// A file already at a member's name (there before, or an earlier member of
// the same name) is kept and named, and the exit status is 1; --overwrite
// replaces it. A member that unpacks to more than kMaxUnpackRatio times its
// packed size fails unless --force is given.
int Extract(const Invocation& inv, const std::vector<std::string>& names, bool overwrite,
            bool force) {
  lzh::ExtractOptions options;
  if (overwrite) {
    options.on_existing = [](const lzh::ExistingFile&, const lzh::MemberInfo&) {
      return lzh::ExistingFileChoice::kReplaceAll;
    };
  }
  if (force) options.on_large = [](const lzh::MemberInfo&) { return true; };
  const lzh::ExtractResult result = lzh::ExtractArchive(names[0], names[1], options);
  bool kept = false;
  for (const lzh::ExtractedMember& m : result.members) {
    if (m.outcome == lzh::MemberOutcome::kSkipped) {
      inv.err << "zvk: lzh: not extracted (" << KindWord(m.info.kind)
              << "): " << TerminalText(m.info.path) << "\n";
    } else if (m.outcome == lzh::MemberOutcome::kKept) {
      kept = true;
      inv.err << "zvk: lzh: kept, already there (--overwrite replaces it): "
              << TerminalText(m.written_as) << "\n";
    } else if (m.outcome == lzh::MemberOutcome::kFailed) {
      Failed(inv, m.error);
      if (m.error.kind == lzh::ArchiveErrorKind::kImplausibleSize) {
        inv.err << "zvk: lzh: --force extracts it\n";
      }
    }
  }
  if (!result.archive.ok()) Failed(inv, result.archive);
  return result.ok() && !kept ? kExitOk : kExitFailure;
}

int List(const Invocation& inv, const std::string& archive) {
  const lzh::ListResult result = lzh::ListArchive(archive);
  for (const lzh::MemberInfo& m : result.members) {
    char crc[8];
    std::snprintf(crc, sizeof(crc), "%04X", static_cast<unsigned>(m.crc));
    inv.out << TerminalText(m.path) << '\t' << m.size << '\t' << m.packed_size << '\t'
            << TerminalBytes(m.method) << '\t' << LocalTime(m.mtime) << '\t' << crc << '\n';
  }
  // Listing them is harmless; extracting them is not (see Extract).
  for (const lzh::MemberInfo& m : result.members) {
    if (m.kind == lzh::MemberKind::kFile && lzh::ExceedsUnpackRatio(m)) {
      inv.err << "zvk: lzh: " << TerminalText(m.path) << ": unpacks to more than "
              << lzh::kMaxUnpackRatio
              << " times its packed size; lzh e extracts it only with --force\n";
    }
  }
  return result.ok() ? kExitOk : Failed(inv, result.error);
}

struct LzhRequest {
  CLI::App* add = nullptr;
  CLI::App* extract = nullptr;
  bool overwrite = false;
  bool force = false;
  std::vector<std::string> names;
};

int RunLzh(const Invocation& inv, const LzhRequest& request) {
  const std::vector<std::string>& names = request.names;
  if (request.add->parsed()) {
    if (names.size() < 2) return UsageError(inv.err, std::string(usage::kLzhAddWords));
    return Add(inv, names);
  }
  if (request.extract->parsed()) {
    if (names.size() != 2) return UsageError(inv.err, std::string(usage::kLzhExtractWords));
    return Extract(inv, names, request.overwrite, request.force);
  }
  if (names.size() != 1) return UsageError(inv.err, std::string(usage::kLzhListWords));
  return List(inv, names[0]);
}

}  // namespace

VerbRun DeclareLzh(CLI::App& zvk) {
  CLI::App* command = AddCommand(zvk, "lzh", usage::kLzhUsage, usage::kLzhAbout);
  auto request = std::make_shared<LzhRequest>();
  request->add = AddCommand(*command, "a", usage::kLzhAddUsage, usage::kLzhAddAbout);
  request->add->add_option("ARCHIVE", request->names);
  request->extract = AddCommand(*command, "e", usage::kLzhExtractUsage, usage::kLzhExtractAbout);
  request->extract->add_flag("--overwrite", request->overwrite, std::string(usage::kLzhOverwrite));
  request->extract->add_flag("--force", request->force, std::string(usage::kLzhForce));
  request->extract->add_option("ARCHIVE", request->names);
  CLI::App* list = AddCommand(*command, "l", usage::kLzhListUsage, usage::kLzhListAbout);
  list->add_option("ARCHIVE", request->names);
  return [request](const Invocation& inv) { return RunLzh(inv, *request); };
}

const Verb kLzhVerb{"lzh", DeclareLzh};

}  // namespace zvk::cli
