// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test texts written in UTF-8 turned into the other encodings a log may be in.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace zvk::test {

// `utf8` in the encoding iconv names, back in its first set at the end.
inline std::string Encoded(const std::string& utf8, const char* encoding) {
  if (std::string_view(encoding) == "UTF-8") return utf8;
  iconv_t cd = iconv_open(encoding, "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  std::string out(utf8.size() * 2 + 16, '\0');
  char* from = const_cast<char*>(utf8.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  std::size_t from_left = utf8.size();
  char* to = out.data();
  std::size_t to_left = out.size();
  EXPECT_NE(iconv(cd, &from, &from_left, &to, &to_left), static_cast<std::size_t>(-1));
  iconv(cd, nullptr, nullptr, &to, &to_left);  // back to ASCII at the end
  iconv_close(cd);
  out.resize(out.size() - to_left);
  return out;
}

}  // namespace zvk::test
