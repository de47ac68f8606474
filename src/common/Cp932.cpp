// Provisional: tables built once from glibc's iconv. To be replaced.
#include "common/Cp932.h"

#include <iconv.h>

#include <array>
#include <mutex>
#include <vector>

namespace zvk::cp932 {
namespace {

struct Tables {
  std::array<char16_t, 256> single{};                 // 0xFFFF: lead byte or invalid
  std::vector<char16_t> dbl = std::vector<char16_t>(65536, 0xFFFF);  // by (lead<<8|trail)
  std::vector<std::uint16_t> enc = std::vector<std::uint16_t>(65536, 0);  // 0: none
  std::vector<bool> enc_ok = std::vector<bool>(65536, false);
};

char16_t Conv(iconv_t cd, const char* in, std::size_t len) {
  char16_t out[4];
  char* ip = const_cast<char*>(in);
  char* op = reinterpret_cast<char*>(out);
  std::size_t il = len, ol = sizeof(out);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) return 0xFFFF;
  if (sizeof(out) - ol != 2) return 0xFFFF;
  return out[0];
}

const Tables& Get() {
  static Tables t;
  static std::once_flag once;
  std::call_once(once, [] {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    for (int b = 0; b < 256; ++b) {
      char c = static_cast<char>(b);
      t.single[b] = Conv(cd, &c, 1);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        t.dbl[(lead << 8) | trail] = Conv(cd, in, 2);
      }
    }
    iconv_close(cd);
    iconv_t ce = iconv_open("CP932", "UTF-16LE");
    for (int u = 0; u < 65536; ++u) {
      if (u >= 0xD800 && u <= 0xDFFF) continue;
      char16_t in = static_cast<char16_t>(u);
      char out[4];
      char* ip = reinterpret_cast<char*>(&in);
      char* op = out;
      std::size_t il = 2, ol = sizeof(out);
      iconv(ce, nullptr, nullptr, nullptr, nullptr);
      if (iconv(ce, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) continue;
      std::size_t n = sizeof(out) - ol;
      if (n == 1) {
        t.enc[u] = static_cast<unsigned char>(out[0]);
        t.enc_ok[u] = true;
      } else if (n == 2) {
        t.enc[u] = static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                              static_cast<unsigned char>(out[1]));
        t.enc_ok[u] = true;
      }
    }
    iconv_close(ce);
  });
  return t;
}

bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

std::u16string Decode(std::string_view bytes) {
  const Tables& t = Get();
  std::u16string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned b = static_cast<unsigned char>(bytes[i]);
    if (IsLead(b)) {
      if (i + 1 >= bytes.size()) {
        out += u'\uFFFD';
        break;
      }
      unsigned tr = static_cast<unsigned char>(bytes[i + 1]);
      char16_t c = (tr >= 0x40 && tr <= 0xFC && tr != 0x7F) ? t.dbl[(b << 8) | tr] : 0xFFFF;
      if (c != 0xFFFF) {
        out += c;
        ++i;
      } else {
        out += u'\uFFFD';
        if (tr >= 0x80) ++i;  // a non-ASCII trail goes with the bad pair
      }
      continue;
    }
    char16_t c = t.single[b];
    out += c == 0xFFFF ? u'\uFFFD' : c;
  }
  return out;
}

std::optional<std::string> Encode(std::u16string_view text, std::size_t* bad_index) {
  const Tables& t = Get();
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (!t.enc_ok[c]) {
      if (bad_index) *bad_index = i;
      return std::nullopt;
    }
    std::uint16_t code = t.enc[c];
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

bool CanEncode(char16_t ch) { return Get().enc_ok[ch]; }

int EncodedLength(char16_t ch) {
  const Tables& t = Get();
  if (!t.enc_ok[ch]) return 0;
  return t.enc[ch] > 0xFF ? 2 : 1;
}

}  // namespace zvk::cp932
