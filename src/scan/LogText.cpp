/*
 * Turns a log file into upper-cased text; when reading fails, the text stays empty and the status
 * carries the reason.
 */
#include "scan/LogText.h"

#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/Text.h"

namespace zvk {

LogTextResult ReadLogText(const std::filesystem::path& path) {
  LogTextResult result;
  ReadResult raw = ReadWholeFile(path);
  result.status = raw.status;
  if (!raw.status.ok()) return result;
  result.text = cp932::Decode(raw.bytes);
  std::string().swap(raw.bytes);
  ToUpperAsciiInPlace(result.text);
  return result;
}

}  // namespace zvk
