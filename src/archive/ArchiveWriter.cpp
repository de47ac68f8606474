#include "archive/ArchiveWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <set>

#include "archive/ArchiveReader.h"
#include "archive/Crc16.h"
#include "archive/LhEncoder.h"
#include "archive/LzhHeader.h"
#include "archive/ReplacingFile.h"
#include "common/Cp932.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

constexpr std::uint64_t kMaxMemberSize = std::numeric_limits<std::uint32_t>::max();

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

struct Input {
  std::filesystem::path path;
  std::u16string name;
  std::string stored_name;  // CP932
};

struct FileData {
  ArchiveError error;
  std::string bytes;
  time_t mtime = 0;
};

// A regular file's bytes; never blocks on a FIFO or device.
FileData ReadRegularFile(const Input& in) {
  FileData data;
  Descriptor fd(::open(in.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
    data.error = FileError(FileStatus::FromErrno(errno, in.path), FromPath(in.path));
    return data;
  }
  if (!S_ISREG(st.st_mode)) {
    data.error = MakeError(ArchiveErrorKind::kNotRegularFile, FromPath(in.path));
    return data;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxMemberSize) {
    data.error = MakeError(ArchiveErrorKind::kFileTooLarge, FromPath(in.path));
    return data;
  }
  data.mtime = st.st_mtime;
  data.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == data.bytes.size()) data.bytes.resize(done + 65536);  // it grew
    const ssize_t n = ::read(fd.get(), data.bytes.data() + done, data.bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      data.error = FileError(FileStatus::FromErrno(errno, in.path), FromPath(in.path));
      return data;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    if (done > kMaxMemberSize) {
      data.error = MakeError(ArchiveErrorKind::kFileTooLarge, FromPath(in.path));
      return data;
    }
  }
  data.bytes.resize(done);
  return data;
}

// The file a symbolic link at `path` leads to (the archive is written
// there, the link stays); `path` itself otherwise.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) break;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

ArchiveError CopyRange(int from, const std::filesystem::path& from_path, std::uint64_t begin,
                       std::uint64_t end, ReplacingFile& out) {
  std::string buffer(std::size_t{1} << 20, '\0');
  while (begin < end) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(end - begin, buffer.size()));
    const ssize_t n = ::pread(from, buffer.data(), want, static_cast<off_t>(begin));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) return MakeError(ArchiveErrorKind::kDamaged, FromPath(from_path));
      return FileError(FileStatus::FromErrno(errno, from_path));
    }
    if (FileStatus st = out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        !st.ok()) {
      return FileError(st);
    }
    begin += static_cast<std::uint64_t>(n);
  }
  return {};
}

std::uint32_t HeaderTime(time_t t) {
  if (t < 0) return 0;
  return static_cast<std::uint32_t>(
      std::min<std::int64_t>(t, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

std::filesystem::path ArchivePathFor(const std::filesystem::path& name) {
  if (name.filename().has_extension()) return name;
  std::filesystem::path path = name;
  path += ".LZH";
  return path;
}

std::u16string MemberNameFor(const std::filesystem::path& file) {
  return FromPath(file.filename());
}

AddResult AddToArchive(const std::filesystem::path& archive,
                       const std::vector<std::filesystem::path>& files,
                       const ProgressFn& progress) {
  AddResult result;
  std::vector<Input> inputs;
  for (const std::filesystem::path& file : files) {
    Input in{file, MemberNameFor(file), {}};
    if (in.name.empty() || in.name == u"." || in.name == u"..") {
      result.error = MakeError(ArchiveErrorKind::kNotRegularFile, FromPath(file));
      return result;
    }
    std::optional<std::string> stored = cp932::Encode(in.name);
    if (!stored) {
      result.error = MakeError(ArchiveErrorKind::kUnencodableName, in.name);
      return result;
    }
    in.stored_name = std::move(*stored);
    // A later file of the same name wins, as it would replace the member.
    std::erase_if(inputs, [&](const Input& earlier) { return earlier.name == in.name; });
    inputs.push_back(std::move(in));
  }
  if (inputs.empty()) {
    result.error = MakeError(ArchiveErrorKind::kBadCommand);
    return result;
  }
  std::set<std::u16string> new_names;
  for (const Input& in : inputs) new_names.insert(in.name);

  const std::filesystem::path target = FollowLinks(archive);
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  const std::string base = target.filename().string();
  Descriptor dir_fd(OpenDirectory(dir));
  if (dir_fd.get() < 0) {
    result.error = FileError(FileStatus::FromErrno(errno, target));
    return result;
  }

  // The members kept from the archive as it is.
  std::vector<MemberSpan> kept;
  std::set<std::u16string> replaced;
  struct stat st {};
  const bool exists = ::fstatat(dir_fd.get(), base.c_str(), &st, 0) == 0;
  if (!exists && errno != ENOENT) {
    result.error = FileError(FileStatus::FromErrno(errno, target));
    return result;
  }
  if (exists) {
    ArchiveReader reader(target);
    MemberInfo member;
    while (reader.Next(&member)) {
      if (kept.empty() && replaced.empty() && reader.span().header != 0) {
        result.error = MakeError(ArchiveErrorKind::kNotAnArchive, FromPath(target));
        return result;
      }
      if (new_names.count(member.path) != 0) {
        replaced.insert(member.path);
      } else {
        kept.push_back(reader.span());
      }
    }
    if (!reader.error().ok()) {
      result.error = reader.error();
      if (result.error.name.empty()) result.error.name = FromPath(target);
      return result;
    }
  }

  ReplacingFile out;
  if (FileStatus s = out.Open(dir_fd.get(), dir); !s.ok()) {
    result.error = FileError(s);
    return result;
  }
  if (!kept.empty()) {
    Descriptor old(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (old.get() < 0) {
      result.error = FileError(FileStatus::FromErrno(errno, target));
      return result;
    }
    for (const MemberSpan& span : kept) {
      result.error = CopyRange(old.get(), target, span.header, span.end, out);
      if (!result.error.ok()) return result;
    }
  }

  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = inputs[i];
    FileData data = ReadRegularFile(in);
    if (!data.error.ok()) {
      result.error = std::move(data.error);
      return result;
    }
    const std::uint64_t total = data.bytes.size();
    auto report = [&](std::uint64_t done) {
      if (progress) progress({i, inputs.size(), in.name, done, total});
    };
    report(0);
    const std::uint16_t crc = Crc16(data.bytes);
    std::string packed =
        PackLh(data.bytes, LhMethod::kLh5, [&](std::size_t done) { report(done); });
    // Stored when packing gains nothing; so is a stream under 8 bytes,
    // which some readers refuse.
    const bool store = packed.size() >= data.bytes.size() || packed.size() < 8;
    if (store) packed.clear();
    const std::string_view payload =
        store ? std::string_view(data.bytes) : std::string_view(packed);
    HeaderFields fields;
    fields.method = store ? "-lh0-" : MethodId(LhMethod::kLh5);
    fields.packed_size = static_cast<std::uint32_t>(payload.size());
    fields.original_size = static_cast<std::uint32_t>(total);
    fields.mtime = HeaderTime(data.mtime);
    fields.crc = crc;
    fields.name = in.stored_name;
    FileStatus s = out.Write(LevelTwoHeader(fields));
    if (s.ok()) s = out.Write(payload);
    if (!s.ok()) {
      result.error = FileError(s);
      return result;
    }
    report(total);
    result.members.push_back(
        {in.name, std::string(fields.method), total, payload.size(), replaced.count(in.name) != 0});
  }

  FileStatus s = out.Write(std::string_view("\0", 1));
  if (s.ok()) s = out.Commit(base);
  if (!s.ok()) {
    result.error = FileError(s);
    result.members.clear();
  }
  return result;
}

}  // namespace zvk::lzh
