/*
 * Walks an LZH archive by feeding liblhasa from a file descriptor and counting the bytes it takes,
 * which tells where each member lies. Next moves to a member and records its info and span;
 * ReadData then unpacks and checks that same member, so it belongs between two calls of Next. When
 * no further header comes, CheckEnd tells a proper end from lost members. State keeps the first
 * lasting failure for error(), and its done flag makes later calls of Next return false. A second
 * reader over the same path is opened only for Mac members that unpack short.
 */
#include "archive/ArchiveReader.h"

#include <fcntl.h>
#include <lhasa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "archive/Crc16.h"
#include "archive/LzhHeader.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

// A file as liblhasa reads it, counting the bytes it has taken.
struct Source {
  int fd = -1;
  std::uint64_t pos = 0;
  int err = 0;

  static int Read(void* handle, void* buf, size_t len) {
    auto* src = static_cast<Source*>(handle);
    // The result is an int, so a longer request is cut to INT_MAX to keep the count from
    // overflowing.
    len = std::min<size_t>(len, INT_MAX);
    size_t done = 0;
    while (done < len) {
      const ssize_t n = ::read(src->fd, static_cast<char*>(buf) + done, len - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        src->err = errno;
        // Bytes read before the failure are still handed over. The errno stays in err, where
        // CheckEnd and ReadData look for it, because liblhasa itself passes on no cause.
        return done > 0 ? static_cast<int>(done) : -1;
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
      src->pos += static_cast<std::uint64_t>(n);
    }
    return static_cast<int>(done);
  }

  static int Skip(void* handle, size_t bytes) {
    auto* src = static_cast<Source*>(handle);
    // A seek beyond the end of a regular file succeeds, so cut-off data goes unnoticed here;
    // CheckEnd finds it by comparing the span with the file size.
    if (::lseek(src->fd, static_cast<off_t>(bytes), SEEK_CUR) < 0) {
      src->err = errno;
      return 0;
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

  // 0, or the errno of the failure.
  int Open(const std::filesystem::path& path) {
    source.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (source.fd < 0) return errno;
    stream = lha_input_stream_new(&kSourceType, &source);
    if (stream != nullptr) reader = lha_reader_new(stream);
    // This covers both allocations: without a stream the reader was never made and is still null.
    if (reader == nullptr) return ENOMEM;
    lha_reader_set_dir_policy(reader, LHA_READER_DIR_PLAIN);
    return 0;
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
  // Null before the first member and after the last, when ReadData has nothing to do. It belongs
  // to the reader and holds only until the next header is asked for.
  LHAFileHeader* header = nullptr;
  MemberInfo info;
  MemberSpan span;
  std::size_t members = 0;  // returned so far
  bool done = false;
  ArchiveError error;
  // For MacBinary members (below): a second reader, kept in step.
  std::unique_ptr<LhaFile> checker;
  // How many headers the checker has passed, to be compared with `members`.
  std::size_t checker_members = 0;

  void Fail(ArchiveError e) {
    done = true;
    error = std::move(e);
  }

  // Decides, once the reader found no further header, whether the archive
  // ended properly. After the last member may come the end mark (a 0 byte),
  // nothing, or bytes that are no member header (a DOS end-of-file byte,
  // padding a transfer added); but a header the reader could not take
  // means members are lost.
  void CheckEnd() {
    if (file.source.err != 0) {
      Fail(FileError(FileStatus::FromErrno(file.source.err, path)));
      return;
    }
    // The look goes to the first byte of the file when there was no member, otherwise to the byte
    // after the last member's packed data.
    const std::uint64_t at = members == 0 ? 0 : span.end;
    // For example, a last member that should end at 520 in a file of 500 bytes has lost 20 bytes,
    // even if nobody read its data.
    if (at > file_size) {
      Fail(MakeError(ArchiveErrorKind::kDamaged, info.path));  // the last member is cut short
      return;
    }
    char head[7] = {1};
    const ssize_t n = ::pread(file.source.fd, head, sizeof(head), static_cast<off_t>(at));
    if (members == 0) {
      // An archive without members passes only when it begins with the 0 end mark; a file of no
      // bytes at all is refused.
      if (n < 1 || head[0] != 0) Fail(MakeError(ArchiveErrorKind::kNotAnArchive));
      return;
    }
    // A member header has its method, such as "-lh5-", at offsets 2 to 6, so dashes at both places
    // after a non-zero first byte mean a header was refused.
    const bool looks_like_header = n == 7 && head[0] != 0 && head[2] == '-' && head[6] == '-';
    if (looks_like_header) Fail(MakeError(ArchiveErrorKind::kDamaged));
  }

  // lhasa strips the MacBinary header that MacLHA puts before a member's
  // data; the CRC covers the data with it, which only lhasa's own check sees.
  ArchiveError CheckWithLhasa() {
    // The checker is opened at the first need and then kept, so a later Mac member goes on from
    // where it stands instead of reading the archive from the start.
    if (!checker || checker_members > members) {
      checker = std::make_unique<LhaFile>();
      checker_members = 0;
      if (const int err = checker->Open(path); err != 0) {
        return FileError(FileStatus::FromErrno(err, path));
      }
    }
    // Next has already counted the current member. With 5 members returned and the checker at 2,
    // three headers are stepped over and the checker stands on the fifth.
    while (checker_members < members) {
      if (NextHeader(checker->reader) == nullptr)
        return MakeError(ArchiveErrorKind::kDamaged, info.path);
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
  // A failure to open is kept in State, not thrown: the first Next then returns false and error()
  // gives the cause.
  if (const int err = state_->file.Open(archive); err != 0) {
    state_->Fail(FileError(FileStatus::FromErrno(err, archive)));
    return;
  }
  struct stat st {};
  if (::fstat(state_->file.source.fd, &st) != 0) {
    state_->Fail(FileError(FileStatus::FromErrno(errno, archive)));
  } else if (S_ISDIR(st.st_mode)) {
    // A directory can be opened read-only without an error, so it has to be caught by its type.
    state_->Fail(FileError(FileStatus::FromErrno(EISDIR, archive)));
  } else if (!S_ISREG(st.st_mode)) {
    state_->Fail(MakeError(ArchiveErrorKind::kNotAnArchive, FromPath(archive)));
  } else {
    state_->file_size = static_cast<std::uint64_t>(st.st_size);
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
  // Once the header is taken, the byte count stands at the packed data. With a count of 164, a
  // header of 64 bytes and 300 packed bytes, the span is header 100, data 164, end 464.
  s.span.data = s.file.source.pos;
  s.span.header = s.span.data - h.raw_data_len;
  s.span.end = s.span.data + h.compressed_length;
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
  // ReadData checks against this copy, so it does not depend on what the caller does with its own.
  s.info = m;
  ++s.members;
  *info = std::move(m);
  return true;
}

ArchiveError ArchiveReader::ReadData(const std::function<bool(std::string_view)>& sink) {
  State& s = *state_;
  // A directory, link or device counts as success with no call of the sink.
  if (s.header == nullptr || s.info.kind != MemberKind::kFile) return {};
  // Asked before reading, because a method without a decoder would just yield no bytes and be
  // taken for damage.
  if (lha_decoder_for_name(s.header->compress_method) == nullptr) {
    return MakeError(ArchiveErrorKind::kUnsupportedMethod, s.info.path);
  }
  std::string buffer(std::size_t{1} << 16, '\0');
  std::uint16_t crc = 0;
  std::uint64_t length = 0;
  for (;;) {
    const std::size_t n = lha_reader_read(s.file.reader, buffer.data(), buffer.size());
    if (n == 0) break;
    const std::string_view piece(buffer.data(), n);
    crc = Crc16(crc, piece);
    length += n;
    if (!sink(piece)) return MakeError(ArchiveErrorKind::kStopped, s.info.path);
  }
  // A read error also ends the loop early, so it is looked at before the length; otherwise a
  // failing disk would be reported as a damaged archive.
  if (s.file.source.err != 0) return FileError(FileStatus::FromErrno(s.file.source.err, s.path));
  if (length == s.info.size) {
    if (crc != s.info.crc) return MakeError(ArchiveErrorKind::kCrcMismatch, s.info.path);
    return {};
  }
  // Only a Mac member may come out short, for instance 1024 bytes of 1152 when a 128-byte
  // MacBinary header was taken off. Any other difference in length is damage.
  if (s.info.os_id == 'm' && length < s.info.size) return s.CheckWithLhasa();
  return MakeError(ArchiveErrorKind::kDamaged, s.info.path);
}

}  // namespace zvk::lzh
