// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/WarningSound.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "common/FileIo.h"

namespace zvk {
namespace {

std::uint32_t LittleEndian(const char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  }
  return value;
}

}  // namespace

std::filesystem::path WarningSoundPath(const std::filesystem::path& program_dir) {
  return program_dir / kWarningSoundFile;
}

std::optional<std::chrono::milliseconds> WaveDuration(const std::filesystem::path& path) {
  // Through the file layer: a FIFO or a device in its place is refused at
  // once instead of being waited on.
  ReadResult file = ReadWholeFile(path);
  if (!file.status.ok()) return std::nullopt;
  std::istringstream in(std::move(file.bytes), std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff)) return std::nullopt;
  if (std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return std::nullopt;

  std::uint32_t byte_rate = 0;
  char header[8];
  while (in.read(header, sizeof header)) {
    const std::string id(header, 4);
    const std::uint32_t size = LittleEndian(header + 4, 4);
    if (id == "fmt ") {
      char format[16];
      if (size < sizeof format || !in.read(format, sizeof format)) return std::nullopt;
      byte_rate = LittleEndian(format + 8, 4);
      in.seekg(static_cast<std::streamoff>(size - sizeof format), std::ios::cur);
    } else if (id == "data") {
      // The format comes first in every wave file a player accepts.
      if (byte_rate == 0) return std::nullopt;
      const std::uint64_t ms = (std::uint64_t{size} * 1000 + byte_rate - 1) / byte_rate;
      return std::chrono::milliseconds(ms);
    } else {
      in.seekg(size, std::ios::cur);
    }
    // Chunks are padded to an even length.
    if (size % 2 == 1) in.seekg(1, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace zvk
