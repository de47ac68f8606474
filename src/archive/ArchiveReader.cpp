// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/ArchiveReader.h"

#include <fcntl.h>
#include <lhasa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "archive/Crc16.h"
#include "archive/LhDecoder.h"
#include "archive/LzhHeader.h"
#include "common/FileIo.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

// A file as liblhasa reads it, counting the bytes it has taken. liblhasa
// asks for its packed data a byte or a few at a time; they come from a
// buffer, so that unpacking costs a read of the file per 64 KiB rather
// than a system call per byte.
struct Source {
  static constexpr size_t kBufferSize = size_t{1} << 16;

  int fd = -1;
  std::uint64_t pos = 0;  // bytes liblhasa has taken (or skipped)
  int err = 0;
  std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kBufferSize);
  size_t start = 0;  // buffer[start, end) is read from the file, not yet taken
  size_t end = 0;

  // One read of the file, retried when interrupted; its result.
  ssize_t ReadFile(char* into, size_t len) {
    for (;;) {
      const ssize_t n = ::read(fd, into, len);
      if (n >= 0 || errno != EINTR) {
        if (n < 0) err = errno;
        return n;
      }
    }
  }

  static int Read(void* handle, void* buf, size_t len) {
    auto* src = static_cast<Source*>(handle);
    auto* out = static_cast<char*>(buf);
    len = std::min<size_t>(len, INT_MAX);
    size_t done = 0;
    while (done < len) {
      if (src->start == src->end) {
        if (len - done >= kBufferSize) {
          // As large as the buffer: straight into the caller's.
          const ssize_t n = src->ReadFile(out + done, len - done);
          if (n < 0) return done > 0 ? static_cast<int>(done) : -1;
          if (n == 0) break;
          done += static_cast<size_t>(n);
          src->pos += static_cast<std::uint64_t>(n);
          continue;
        }
        const ssize_t n = src->ReadFile(src->buffer.get(), kBufferSize);
        if (n < 0) return done > 0 ? static_cast<int>(done) : -1;
        if (n == 0) break;
        src->start = 0;
        src->end = static_cast<size_t>(n);
      }
      const size_t piece = std::min(len - done, src->end - src->start);
      std::memcpy(out + done, src->buffer.get() + src->start, piece);
      src->start += piece;
      done += piece;
      src->pos += piece;
    }
    return static_cast<int>(done);
  }

  static int Skip(void* handle, size_t bytes) {
    auto* src = static_cast<Source*>(handle);
    const size_t buffered = src->end - src->start;
    if (bytes <= buffered) {
      src->start += bytes;
    } else {
      // The file's offset is past what the buffer holds.
      if (::lseek(src->fd, static_cast<off_t>(bytes - buffered), SEEK_CUR) < 0) {
        src->err = errno;
        return 0;
      }
      src->start = src->end = 0;
    }
    src->pos += bytes;
    return 1;
  }
};

const LHAInputStreamType kSourceType = {&Source::Read, &Source::Skip, nullptr};

// liblhasa's reader over a Source; owns both.
struct LhaFile {
  Source source;
  LHAInputStream* stream = nullptr;
  LHAReader* reader = nullptr;

  LhaFile() = default;
  LhaFile(const LhaFile&) = delete;
  LhaFile& operator=(const LhaFile&) = delete;
  // The stream holds the address of `source`, so a copied or moved LhaFile would leave it pointing
  // at the wrong object.
  LhaFile(LhaFile&&) = delete;
  LhaFile& operator=(LhaFile&&) = delete;
  ~LhaFile() {
    // The reader uses the stream and the stream uses the descriptor, so they are released in that
    // order.
    if (reader != nullptr) lha_reader_free(reader);
    if (stream != nullptr) lha_input_stream_free(stream);
    if (source.fd >= 0) ::close(source.fd);
  }

  // Regular files only, opened without waiting (a FIFO is refused).
  FileStatus Open(const std::filesystem::path& path, std::uint64_t* size = nullptr) {
    OpenedFile opened = OpenRegularFile(path);
    if (!opened.status.ok()) return opened.status;
    if (size != nullptr) *size = opened.size;
    source.fd = opened.fd.release();
    stream = lha_input_stream_new(&kSourceType, &source);
    if (stream != nullptr) reader = lha_reader_new(stream);
    if (reader == nullptr) return FileStatus::FromErrno(ENOMEM, path);
    lha_reader_set_dir_policy(reader, LHA_READER_DIR_PLAIN);
    return FileStatus::Ok();
  }
};

// The next member as the archive holds it (no re-visited directories).
LHAFileHeader* NextHeader(LHAReader* reader) {
  for (;;) {
    LHAFileHeader* header = lha_reader_next_file(reader);
    if (header == nullptr || lha_reader_current_is_fake(reader) == 0) return header;
  }
}

MemberKind KindOf(const LHAFileHeader& h) {
  // Archivers store symbolic links under the directory method too; only the link target tells the
  // two apart.
  if (std::string_view(h.compress_method) == LHA_COMPRESS_TYPE_DIR) {
    return h.symlink_target != nullptr ? MemberKind::kSymlink : MemberKind::kDirectory;
  }
  if (LHA_FILE_HAVE_EXTRA(&h, LHA_FILE_UNIX_PERMS)) {
    // The mask keeps the file type of a Unix mode: 0100644 gives 0100000, a regular file, and
    // 0040755 gives 0040000, a directory. A mode without type bits counts as a regular file.
    switch (h.unix_perms & 0170000) {
      case 0:
      case 0100000:
        break;
      case 0040000:
        return MemberKind::kDirectory;
      case 0120000:
        return MemberKind::kSymlink;
      default:
        return MemberKind::kOther;
    }
  }
  return MemberKind::kFile;
}

}  // namespace

struct ArchiveReader::State {
  std::filesystem::path path;
  LhaFile file;
  std::uint64_t file_size = 0;
  LHAFileHeader* header = nullptr;
  MemberInfo info;
  MemberSpan span;
  std::size_t members = 0;  // returned so far
  bool done = false;
  ArchiveError error;
  // For MacBinary members (below): a second reader, kept in step.
  std::unique_ptr<LhaFile> checker;
  std::size_t checker_members = 0;
  // Our own unpacking, its buffers kept from member to member.
  LhDecoder decoder;
  std::string stored;

  void Fail(ArchiveError e) {
    done = true;
    error = std::move(e);
  }

  // Decides, once the reader found no further header, whether the archive
  // ended properly. It ends where a header would begin: at the end of the
  // file, or at the end mark (one 0 byte), either of them followed by
  // nothing but DOS end-of-file bytes (0x1A, the padding of a transfer that
  // sent whole blocks). Anything else is a header the reader could not take
  // and the members from there on would be lost: the archive is damaged
  // there. A file without members is an archive only as the end mark alone.
  void CheckEnd() {
    if (file.source.err != 0) {
      Fail(FileError(FileStatus::FromErrno(file.source.err, path)));
      return;
    }
    const std::uint64_t at = members == 0 ? 0 : span.end;
    if (at > file_size) {  // the last member is cut short
      Fail(DamagedAt(span.header, info.path));
      return;
    }
    std::string tail(static_cast<std::size_t>(std::min<std::uint64_t>(file_size - at, kTailLimit)),
                     '\0');
    const ssize_t n = ::pread(file.source.fd, tail.data(), tail.size(), static_cast<off_t>(at));
    if (n < 0) {
      Fail(FileError(FileStatus::FromErrno(errno, path)));
      return;
    }
    tail.resize(static_cast<std::size_t>(n));
    if (members == 0) {
      if (tail.size() == 1 && file_size == 1 && tail[0] == 0) return;  // an empty archive
      Fail(LooksLikeHeader(tail) ? DamagedAt(0) : MakeError(ArchiveErrorKind::kNotAnArchive));
      return;
    }
    if (file_size - at > kTailLimit || !IsEnd(tail)) Fail(DamagedAt(at));
  }

  // The longest tail of padding taken for the end of an archive.
  static constexpr std::uint64_t kTailLimit = 1 << 16;

  static bool IsEnd(std::string_view tail) {
    if (!tail.empty() && tail.front() == 0) tail.remove_prefix(1);
    return tail.find_first_not_of('\x1A') == std::string_view::npos;
  }

  // Bytes 2 to 6 of a header name its method: "-lh5-", "-lzs-", "-pm2-".
  static bool LooksLikeHeader(std::string_view bytes) {
    return bytes.size() >= 7 && bytes[2] == '-' && bytes[6] == '-';
  }

  // A DOS or Windows program ("MZ"), as self-extracting archives begin.
  [[nodiscard]] bool StartsWithProgram() const {
    char magic[2] = {};
    return ::pread(file.source.fd, magic, 2, 0) == 2 && magic[0] == 'M' && magic[1] == 'Z';
  }

  [[nodiscard]] static ArchiveError DamagedAt(std::uint64_t offset, std::u16string name = {}) {
    ArchiveError e = MakeError(ArchiveErrorKind::kDamaged, std::move(name));
    e.offset = offset;
    return e;
  }

  // The current member through liblhasa, the first `handed_on` bytes of
  // which (whose CRC is `crc`) the sink has had already.
  ArchiveError ReadThroughLibrary(const std::function<bool(std::string_view)>& sink,
                                  std::uint64_t handed_on, std::uint16_t crc);

  // lhasa strips the MacBinary header that MacLHA puts before a member's
  // data; the CRC covers the data with it, which only lhasa's own check sees.
  ArchiveError CheckWithLhasa() {
    if (!checker || checker_members > members) {
      checker = std::make_unique<LhaFile>();
      checker_members = 0;
      if (FileStatus st = checker->Open(path); !st.ok()) return FileError(st);
    }
    while (checker_members < members) {
      if (NextHeader(checker->reader) == nullptr) return DamagedAt(span.header, info.path);
      ++checker_members;
    }
    if (lha_reader_check(checker->reader, nullptr, nullptr) == 0) {
      return MakeError(ArchiveErrorKind::kCrcMismatch, info.path);
    }
    return {};
  }
};

ArchiveReader::ArchiveReader(const std::filesystem::path& archive)
    : state_(std::make_unique<State>()) {
  state_->path = archive;
  if (FileStatus st = state_->file.Open(archive, &state_->file_size); !st.ok()) {
    state_->Fail(FileError(st));
  }
}

ArchiveReader::~ArchiveReader() = default;

const ArchiveError& ArchiveReader::error() const { return state_->error; }
const MemberSpan& ArchiveReader::span() const { return state_->span; }

bool ArchiveReader::Next(MemberInfo* info) {
  State& s = *state_;
  if (s.done) return false;
  s.header = NextHeader(s.file.reader);
  if (s.header == nullptr) {
    s.done = true;
    s.CheckEnd();
    return false;
  }
  const LHAFileHeader& h = *s.header;
  s.span.data = s.file.source.pos;
  s.span.header = s.span.data - h.raw_data_len;
  s.span.end = s.span.data + h.compressed_length;
  // liblhasa looks past leading bytes for the first header, as a
  // self-extracting archive has its program first; anything else before
  // it is the first member's header, broken.
  if (s.members == 0 && s.span.header != 0 && !s.StartsWithProgram()) {
    s.header = nullptr;
    s.Fail(State::DamagedAt(0));
    return false;
  }
  MemberInfo m;
  m.path = DecodeStoredPath(
      std::string_view(reinterpret_cast<const char*>(h.raw_data), h.raw_data_len), h.header_level);
  m.method = h.compress_method;
  m.size = h.length;
  m.packed_size = h.compressed_length;
  m.mtime = h.timestamp;
  m.crc = h.crc;
  m.header_level = h.header_level;
  m.os_id = static_cast<char>(h.os_type);
  m.kind = KindOf(h);
  s.info = m;
  ++s.members;
  *info = std::move(m);
  return true;
}

// Members of the methods archives of logs are packed with (-lh5-, and
// -lh0- for those too short to pack; -lh4-, -lh6-, -lh7- from other
// archivers) are unpacked here from the file's bytes, their CRC computed
// once over what is handed on. The decoder unpacks well-formed data as
// liblhasa does and stops at anything else; liblhasa then reads the member
// from its start and carries on after the bytes already handed on, so a
// damaged member ends as liblhasa ends it. Other methods, MacBinary members
// and members cut short by the end of the file go to liblhasa at once.
ArchiveError ArchiveReader::ReadData(const std::function<bool(std::string_view)>& sink) {
  State& s = *state_;
  if (s.header == nullptr || s.info.kind != MemberKind::kFile) return {};
  const std::string_view method = s.header->compress_method;
  const std::optional<LhWindow> window = LhWindowOf(method);
  const bool stored = method == "-lh0-";
  if ((!window && !stored) || s.info.os_id == 'm' || s.span.end > s.file_size) {
    return ReadDataWithLibrary(sink);
  }
  std::uint64_t at = s.span.data;
  int err = 0;
  auto source = [&](char* buf, std::size_t len) {
    std::size_t done = 0;
    while (done < len) {
      const ssize_t n = ::pread(s.file.source.fd, buf + done, len - done, static_cast<off_t>(at));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) err = errno;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
      at += static_cast<std::uint64_t>(n);
    }
    return done;
  };
  std::uint16_t crc = 0;
  std::uint64_t length = 0;
  auto pass = [&](std::string_view piece) {
    crc = Crc16(crc, piece);
    length += piece.size();
    return sink(piece);
  };
  if (stored) {
    s.stored.resize(std::size_t{1} << 18);
    while (length < s.info.size && at < s.span.end) {
      const std::size_t want = static_cast<std::size_t>(
          std::min<std::uint64_t>({s.info.size - length, s.span.end - at, s.stored.size()}));
      const std::size_t got = source(s.stored.data(), want);
      if (got > 0 && !pass({s.stored.data(), got})) {
        return MakeError(ArchiveErrorKind::kStopped, s.info.path);
      }
      if (got < want) break;
    }
  } else {
    s.decoder.Start(*window, s.info.packed_size, source);
    for (;;) {
      const std::string_view piece = s.decoder.Next(s.info.size - length);
      if (piece.empty()) break;
      if (!pass(piece)) return MakeError(ArchiveErrorKind::kStopped, s.info.path);
    }
  }
  if (err != 0) return FileError(FileStatus::FromErrno(err, s.path));
  if (length == s.info.size) {
    if (crc != s.info.crc) return MakeError(ArchiveErrorKind::kCrcMismatch, s.info.path);
    return {};
  }
  return s.ReadThroughLibrary(sink, length, crc);
}

ArchiveError ArchiveReader::ReadDataWithLibrary(const std::function<bool(std::string_view)>& sink) {
  State& s = *state_;
  if (s.header == nullptr || s.info.kind != MemberKind::kFile) return {};
  return s.ReadThroughLibrary(sink, 0, 0);
}

ArchiveError ArchiveReader::State::ReadThroughLibrary(
    const std::function<bool(std::string_view)>& sink, std::uint64_t handed_on, std::uint16_t crc) {
  if (lha_decoder_for_name(header->compress_method) == nullptr) {
    return MakeError(ArchiveErrorKind::kUnsupportedMethod, info.path);
  }
  std::string buffer(std::size_t{1} << 16, '\0');
  std::uint64_t length = 0;
  for (;;) {
    const std::size_t n = lha_reader_read(file.reader, buffer.data(), buffer.size());
    if (n == 0) break;
    std::string_view piece(buffer.data(), n);
    // What was handed on already is read again, not passed twice.
    const auto skip = static_cast<std::size_t>(
        std::min<std::uint64_t>(piece.size(), handed_on - std::min(handed_on, length)));
    length += n;
    piece.remove_prefix(skip);
    if (piece.empty()) continue;
    crc = Crc16(crc, piece);
    if (!sink(piece)) return MakeError(ArchiveErrorKind::kStopped, info.path);
  }
  if (file.source.err != 0) return FileError(FileStatus::FromErrno(file.source.err, path));
  if (length == info.size) {
    if (crc != info.crc) return MakeError(ArchiveErrorKind::kCrcMismatch, info.path);
    return {};
  }
  if (info.os_id == 'm' && length < info.size) return CheckWithLhasa();
  return DamagedAt(span.header, info.path);
}

}  // namespace zvk::lzh
