// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-made LZH archives for the reader's tests: headers of level 0, 1 and
// 2 with any name bytes, method, OS id, CRC and extensions, so that tests
// can show archives our writer never makes (other platforms, old header
// levels, hostile names, links, broken data).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/Crc16.h"

namespace zvk::test {

struct CraftMember {
  int level = 2;
  std::string method = "-lh0-";
  std::string name;  // raw bytes: level 0/1 in the base header, level 2 in ext 0x01
  std::string dir;   // raw bytes of ext 0x02 (levels 1, 2), 0xFF between parts
  std::string data;  // the original bytes
  std::optional<std::string> packed;  // the packed stream when not stored
  std::optional<std::uint16_t> crc;   // the CRC to write; that of `data` when not set
  char os = 'M';
  std::uint32_t time = 0;                  // level 2: Unix time; levels 0, 1: DOS date and time
  std::optional<std::uint16_t> unix_mode;  // ext 0x50
  std::optional<std::uint32_t> code_page;  // ext 0x46
};

namespace craft_detail {

inline void U16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void U32(std::string& s, std::uint32_t v) {
  U16(s, v & 0xFFFF);
  U16(s, v >> 16);
}
inline std::uint8_t Sum(const std::string& s, std::size_t from) {
  unsigned sum = 0;
  for (std::size_t i = from; i < s.size(); ++i) sum += static_cast<unsigned char>(s[i]);
  return static_cast<std::uint8_t>(sum);
}

}  // namespace craft_detail

// The member's header and data.
inline std::string CraftMemberBytes(const CraftMember& m) {
  using namespace craft_detail;
  const std::string& payload = m.packed ? *m.packed : m.data;
  const std::uint16_t crc = m.crc ? *m.crc : lzh::Crc16(m.data);
  // Extension records: type, data (the size of the next follows).
  std::vector<std::string> ext;
  if (!m.dir.empty()) ext.push_back("\x02" + m.dir);
  if (m.unix_mode) {
    std::string e = "\x50";
    U16(e, *m.unix_mode);
    ext.push_back(e);
  }
  if (m.code_page) {
    std::string e = "\x46";
    U32(e, *m.code_page);
    ext.push_back(e);
  }
  std::string h;
  if (m.level == 0 || m.level == 1) {
    std::size_t ext_bytes = 0;
    for (const std::string& e : ext) ext_bytes += e.size() + 2;
    h.push_back(static_cast<char>((m.level == 0 ? 22 : 25) + m.name.size()));
    h.push_back(0);  // checksum, below
    h += m.method;
    U32(h, static_cast<std::uint32_t>(payload.size() + (m.level == 1 ? ext_bytes : 0)));
    U32(h, static_cast<std::uint32_t>(m.data.size()));
    U32(h, m.time);
    h.push_back(0x20);
    h.push_back(static_cast<char>(m.level));
    h.push_back(static_cast<char>(m.name.size()));
    h += m.name;
    U16(h, crc);
    if (m.level == 1) {
      h.push_back(m.os);
      U16(h, ext.empty() ? 0 : static_cast<std::uint32_t>(ext[0].size() + 2));
    }
    h[1] = static_cast<char>(Sum(h, 2));
    for (std::size_t i = 0; i < ext.size(); ++i) {
      h += ext[i];
      U16(h, i + 1 < ext.size() ? static_cast<std::uint32_t>(ext[i + 1].size() + 2) : 0);
    }
    return h + payload;
  }
  if (!m.name.empty()) ext.insert(ext.begin(), "\x01" + m.name);
  std::string crc_ext("\x00\x00\x00", 3);
  std::size_t total = 26 + crc_ext.size() + 2;
  for (const std::string& e : ext) total += e.size() + 2;
  if ((total & 0xFF) == 0) {
    crc_ext.push_back(0);
    ++total;
  }
  ext.insert(ext.begin(), crc_ext);
  U16(h, static_cast<std::uint32_t>(total));
  h += m.method;
  U32(h, static_cast<std::uint32_t>(payload.size()));
  U32(h, static_cast<std::uint32_t>(m.data.size()));
  U32(h, m.time);
  h.push_back(0x20);
  h.push_back(2);
  U16(h, crc);
  h.push_back(m.os);
  for (const std::string& e : ext) {
    U16(h, static_cast<std::uint32_t>(e.size() + 2));
    h += e;
  }
  U16(h, 0);
  const std::uint16_t header_crc = lzh::Crc16(h);
  h[27] = static_cast<char>(header_crc & 0xFF);
  h[28] = static_cast<char>(header_crc >> 8);
  return h + payload;
}

// The members one after another, then the end mark.
inline std::string CraftArchive(const std::vector<CraftMember>& members, bool end_mark = true) {
  std::string archive;
  for (const CraftMember& m : members) archive += CraftMemberBytes(m);
  if (end_mark) archive.push_back('\0');
  return archive;
}

}  // namespace zvk::test
