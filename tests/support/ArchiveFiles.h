// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for the archive tests: contents of the shapes logs come in, and a
// quick look at what a directory holds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "common/Cp932.h"

namespace zvk::test {

inline void PutFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes no packer can shrink.
inline std::string RandomBytes(std::size_t n, std::uint64_t seed = 1) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    c = static_cast<char>(seed >> 24);
  }
  return s;
}

// A communication log of about `n` bytes: CP932 lines with CR LF, mostly
// repeated screens and phrases, as the logs are.
inline std::string LogText(std::size_t n, std::uint64_t seed = 7) {
  static const char16_t* const kLines[] = {
      u"＞GO FSAMPLE",
      u"サンプル技術フォーラム (FSAMPLE) へようこそ",
      u" 1 お知らせ          2 電子会議",
      u" 3 データライブラリ  4 会員名簿",
      u"データ名：LHSTOOL.LZH",
      u"ダウンロードファイルを格納する準備をしてください(BPLUS)",
      u" 41230バイトあります",
      u"－ダウンロード開始－",
      u"－ダウンロード終了－",
      u"こんばんは。今日の会議の議事録をアップロードしました。",
      u"モデムを１４４００ｂｐｓに替えたら、転送がずいぶん速くなりました。",
      u"#3664/2811  QZM48416  こだま        96/05/21 23:10  お知らせの件",
      u"続き (改行で表示　E:終了)",
  };
  std::string text;
  while (text.size() < n) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    text += *cp932::Encode(kLines[(seed >> 33) % std::size(kLines)]);
    text += "\r\n";
  }
  text.resize(n);
  return text;
}

inline std::set<std::string> DirectoryNames(const std::filesystem::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace zvk::test
