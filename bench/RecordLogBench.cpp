// SPDX-License-Identifier: GPL-3.0-or-later
// Which log a double-clicked record opens when many logs share its date: the
// logs of that day are read and their downloads extracted one after another
// until one gives the record. A day of a few hundred logs must still open in
// well under a second, the record being in the last of them (every log read
// whole, each with a download of its own). Run it pinned to two processors:
//   taskset -c 0,1 build/bench-bin/record_log_bench
//
//   build/bench-bin/record_log_bench [--benchmark_filter=...]
// The logs are written to $ZVK_BENCH_DIR, else the current directory: point
// it at the disk the logs live on. The first iteration reads them from the
// disk, the others from the page cache.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/LogFiles.h"
#include "scan/ScanDisplay.h"
#include "viewer/RecordLog.h"

namespace zvk {
namespace {

std::filesystem::path BenchDirectory() {
  const char* dir = std::getenv("ZVK_BENCH_DIR");
  std::filesystem::path base = dir && *dir ? dir : std::filesystem::current_path();
  base /= "record-log-bench-" + std::to_string(::getpid());
  std::filesystem::create_directories(base);
  return base;
}

// range(0) logs of range(1) KB each, all of one date; only the last holds
// the record's data name.
void BM_LogOfRecord(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  const std::size_t size = static_cast<std::size_t>(bench.range(1)) * 1024;
  const std::filesystem::path dir = BenchDirectory();
  // A screen of a library list, in CP932, over and over.
  const std::string screen =
      "\x83\x89\x83\x43\x83\x75\x83\x89\x83\x8A  TOOL%.LZH  ABC01234  12345\r\n"
      "\x83\x66\x81\x5B\x83\x5E\x96\xBC\x81\x46 OTHER.LZH\r\n";
  std::string filler;
  while (filler.size() < size) filler += screen;
  // A download as the service printed it, in CP932.
  const auto download = [](const std::string& name, const std::string& id) {
    return "\x83\x66\x81\x5B\x83\x5E\x96\xBC\x81\x46" + name +  // データ名：
           "\r\nID\x81\x46" + id +
           "\r\n"  // ID：
           "\x83\x5F\x83\x45\x83\x93\x83\x8D\x81\x5B\x83\x68\x83\x74\x83\x40\x83\x43"
           "\x83\x8B\x82\xF0\x8A\x69\x94\x5B\x82\xB7\x82\xE9\x8F\x80\x94\xF5\x82\xF0"
           "\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2(BPLUS)\r\n"
           " 12345\x83\x6F\x83\x43\x83\x67\x82\xA0\x82\xE8\x82\xDC\x82\xB7\r\n"
           "\x83\x74\x83\x40\x83\x43\x83\x8B\x96\xBC\r\n\x81\x46" +
           name +
           "\r\n"
           "\x81\x7C\x83\x5F\x83\x45\x83\x93\x83\x8D\x81\x5B\x83\x68\x8A\x4A\x8E\x6E\x81\x7C\r\n"
           "\x81\x7C\x83\x5F\x83\x45\x83\x93\x83\x8D\x81\x5B\x83\x68\x8F\x49\x97\xB9\x81\x7C\r\n";
  };
  std::vector<LogFileEntry> logs;
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path path = dir / ("LOG" + std::to_string(1000 + i) + ".LOG");
    std::ofstream(path, std::ios::binary)
        << filler
        << download(i == count - 1 ? "TOOL.LZH" : "OTHER.LZH", "QZV0" + std::to_string(1000 + i))
        << filler;
    logs.push_back({FromPath(path), ToUpperAscii(FromPath(path)) + u"98/05/21 21:03:00"});
  }
  // The record is what the last log gives.
  HistoryTable table;
  SetDefaultColumns(table);
  {
    std::ifstream last(ToPath(logs.back().path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(last)), {});
    SilentUserInterface quiet;
    NullScanDisplay display;
    ExtractDownloadRecords(bytes, u"98/05/21 21:03:00", table, quiet, display);
  }
  const int date = table.Columns().ColumnOfField(kFieldDate);
  for (auto _ : bench) {
    const RecordLog found = LogOfRecord(table, 1, date, logs);
    if (!std::holds_alternative<RecordLogFound>(found) ||
        std::get<RecordLogFound>(found).path != logs.back().path ||
        !std::get<RecordLogFound>(found).by_record) {
      bench.SkipWithError("the record's log was not found");
      break;
    }
  }
  bench.counters["logs_bytes"] = static_cast<double>(count) * 2.0 * static_cast<double>(size);
  if (std::getenv("ZVK_BENCH_KEEP") == nullptr) std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogOfRecord)->Args({300, 64})->Args({300, 256})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zvk

BENCHMARK_MAIN();
