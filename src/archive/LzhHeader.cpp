// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/LzhHeader.h"

#include <vector>

#include "archive/Crc16.h"
#include "common/Cp932.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

// Turns a member's fields into a level 2 header, and the raw bytes of a level 0 to 3 header back
// into a path, with little-endian numbers both ways. The writer lays out the whole header with its
// CRC bytes zero, then computes the CRC and patches it in. The reader walks the extensions first
// and decodes afterwards, since the code page may come after the names it applies to. The decoded
// path is still whatever the archive says; a separate step reduces it to a single file name or
// refuses it.
constexpr std::uint32_t kCodePageCp932 = 932;
constexpr std::uint32_t kCodePageUtf8 = 65001;

void PutU16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// The cast keeps bytes from 0x80 up from turning negative. Nothing here checks the range, so
// callers must.
std::uint32_t U8(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint32_t U16(std::string_view b, std::size_t at) { return U8(b, at) | (U8(b, at + 1) << 8); }
std::uint32_t U32(std::string_view b, std::size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Bytes of a name or directory: parts split at 0xFF, each decoded.
std::u16string DecodeBytes(std::string_view bytes, std::uint32_t code_page) {
  std::u16string text;
  std::size_t start = 0;
  for (;;) {
    // A 0xFF at the end leaves one more, empty part, so the text then ends in a slash.
    const std::size_t end = bytes.find('\xFF', start);
    const std::string_view part =
        bytes.substr(start, end == std::string_view::npos ? end : end - start);
    text += code_page == kCodePageUtf8 ? FromUtf8(part) : cp932::Decode(part);
    if (end == std::string_view::npos) break;
    text += u'/';
    start = end + 1;
  }
  return text;
}

std::u16string DecodeUtf16(std::string_view bytes) {
  std::u16string text;
  // An odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<char16_t>(U16(bytes, i));
    text += unit == 0xFFFF ? u'/' : unit;
  }
  return text;
}

}  // namespace

std::string LevelTwoHeader(const HeaderFields& f) {
  // Base header (24 bytes) and the size of the first extension; then the
  // extensions, each [type][data][size of the next], the last size 0.
  std::size_t crc_data = 2;
  std::size_t total = 26 + (3 + crc_data) + (3 + f.name.size()) + (3 + 4);
  // The header's first byte is the low byte of this total, and a zero there means the end of the
  // archive. A name of 215 bytes gives 256, so the total becomes 257.
  if ((total & 0xFF) == 0) {
    ++crc_data;  // a spare byte in the CRC extension, not a pad after the header
    ++total;
  }
  std::string h;
  h.reserve(total);
  PutU16(h, static_cast<std::uint32_t>(total));
  // The layout has exactly five bytes for the method; a shorter one would shift all the fields
  // after it.
  h.append(f.method.substr(0, 5));
  PutU32(h, f.packed_size);
  PutU32(h, f.original_size);
  PutU32(h, f.mtime);
  h.push_back(0x20);  // the attribute byte: a file
  h.push_back(2);     // header level
  PutU16(h, f.crc);
  h.push_back('M');
  PutU16(h, static_cast<std::uint32_t>(3 + crc_data));
  // Skips the extension's type byte, which comes next.
  const std::size_t crc_at = h.size() + 1;
  h.push_back(0x00);
  h.append(crc_data, '\0');
  PutU16(h, static_cast<std::uint32_t>(3 + f.name.size()));
  h.push_back(0x01);
  h.append(f.name);
  PutU16(h, 3 + 4);
  h.push_back(0x46);
  PutU32(h, kCodePageCp932);
  PutU16(h, 0);
  const std::uint16_t crc = Crc16(h);
  h[crc_at] = static_cast<char>(crc & 0xFF);
  h[crc_at + 1] = static_cast<char>(crc >> 8);
  return h;
}

std::u16string DecodeStoredPath(std::string_view raw, int level) {
  std::string_view name;
  std::string_view dir;
  std::string_view utf16_name;
  std::string_view utf16_dir;
  std::uint32_t code_page = kCodePageCp932;

  std::size_t ext = 0;  // offset of the first extension's size
  std::size_t size_field = 2;
  if ((level == 0 || level == 1) && raw.size() >= 22) {
    const std::size_t n = U8(raw, 21);
    name = raw.substr(22, n);
    // In level 1 the first byte leaves out two bytes of the base header, so its value is also the
    // offset of the size field that ends it.
    if (level == 1) ext = U8(raw, 0);
  } else if (level == 2) {
    ext = 24;
  } else if (level == 3) {
    ext = 28;
    size_field = 4;
  }
  while (ext != 0 && ext + size_field <= raw.size()) {
    const std::size_t len = size_field == 4 ? U32(raw, ext) : U16(raw, ext);
    // A size covers its own field, the type and the data. This check keeps the subtraction below
    // from wrapping and the data inside `raw`; on a bad size the walk stops and keeps what it has
    // found.
    if (len == 0 || len < size_field + 1 || ext + len > raw.size()) break;
    const std::size_t type_at = ext + size_field;
    const std::string_view data = raw.substr(type_at + 1, len - size_field - 1);
    switch (U8(raw, type_at)) {
      case 0x01:
        name = data;
        break;
      case 0x02:
        dir = data;
        break;
      case 0x44:
        utf16_name = data;
        break;
      case 0x45:
        utf16_dir = data;
        break;
      case 0x46:
        if (data.size() >= 4) code_page = U32(data, 0);
        break;
      default:
        break;
    }
    ext += len;
  }

  // Directory and name choose separately, each preferring its UTF-16 form when there is one.
  std::u16string path = !utf16_dir.empty() ? DecodeUtf16(utf16_dir) : DecodeBytes(dir, code_page);
  const std::u16string base =
      !utf16_name.empty() ? DecodeUtf16(utf16_name) : DecodeBytes(name, code_page);
  if (!path.empty() && path.back() != u'/' && !base.empty()) path += u'/';
  path += base;
  // Done on decoded characters, because in CP932 the byte of a backslash can also be the second
  // half of a character.
  for (char16_t& c : path) {
    if (c == u'\\') c = u'/';
  }
  return path;
}

std::optional<std::u16string> ExtractionName(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"/\\");
  std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  // Drops a drive prefix: "a/c:x.txt" is first cut to "c:x.txt", then to "x.txt". The test for
  // dots comes afterwards, so "c:.." is refused too.
  if (name.size() >= 2 && name[1] == u':' &&
      ((name[0] >= u'A' && name[0] <= u'Z') || (name[0] >= u'a' && name[0] <= u'z'))) {
    name.remove_prefix(2);
  }
  if (name.empty() || name == u"." || name == u"..") return std::nullopt;
  for (char16_t c : name) {
    if (c < 0x20 || c == 0x7F) return std::nullopt;
  }
  return std::u16string(name);
}

}  // namespace zvk::lzh
