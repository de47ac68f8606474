#include "scan/LogText.h"

#include "common/Cp932.h"
#include "common/FileIo.h"

namespace zvk {

void UpperCaseAscii(std::u16string& text) {
  // Branch-free so that the compiler can vectorise it.
  for (char16_t& c : text) {
    const bool lower = static_cast<char16_t>(c - u'a') < 26;
    c = static_cast<char16_t>(c - (lower ? 0x20 : 0));
  }
}

LogTextResult ReadLogText(const std::filesystem::path& path) {
  LogTextResult result;
  ReadResult raw = ReadWholeFile(path);
  result.status = raw.status;
  if (!raw.status.ok()) return result;
  result.text = cp932::Decode(raw.bytes);
  std::string().swap(raw.bytes);
  UpperCaseAscii(result.text);
  return result;
}

}  // namespace zvk
