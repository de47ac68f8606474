// Which log a double-clicked record opens when many logs share its date: the
// logs of that day are read one after another until one holds the record's
// text. A day of a few hundred logs must still open in well under a second,
// the record being in the last of them (every log read whole).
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
#include <string>
#include <vector>

#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "scan/LogFiles.h"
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
  std::vector<LogFileEntry> logs;
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path path = dir / ("LOG" + std::to_string(1000 + i) + ".LOG");
    std::ofstream(path, std::ios::binary)
        << filler << (i == count - 1 ? "TOOL.LZH\r\n" : "") << filler;
    logs.push_back({FromPath(path), ToUpperAscii(FromPath(path)) + u"98/05/21 21:03:00"});
  }
  HistoryTable table;
  SetDefaultColumns(table);
  table.SetCell(1, table.Columns().ColumnOfField(kFieldDate), u"98/05/21");
  table.SetCell(1, table.Columns().ColumnOfField(kFieldDataName), u"TOOL.LZH");
  table.SetRecordCount(1);
  const int date = table.Columns().ColumnOfField(kFieldDate);
  for (auto _ : bench) {
    const RecordLog found = LogOfRecord(table, 1, date, logs);
    if (!std::holds_alternative<RecordLogFound>(found) ||
        std::get<RecordLogFound>(found).path != logs.back().path) {
      bench.SkipWithError("the record's log was not found");
      break;
    }
  }
  bench.counters["logs_bytes"] = static_cast<double>(count) * 2.0 * static_cast<double>(size);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogOfRecord)->Args({300, 64})->Args({300, 256})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zvk

BENCHMARK_MAIN();
