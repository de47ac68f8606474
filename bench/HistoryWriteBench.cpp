// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a full table (1300 records) back to its file, as ZOVEKA does about
// a second after an edit: the text alone, and the whole atomic write (CP932,
// a temporary file flushed to the disk, the rename). The write must stay a
// matter of a few milliseconds, or editing would stall.
//
//   build/bench-bin/history_write_bench [--benchmark_filter=...]
// The directory written to is $ZVK_BENCH_DIR, else the current directory:
// point it at the disk the histories live on, not at a tmpfs.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"

namespace zvk {
namespace {

// Records as a search leaves them: dates, Japanese data and forum names,
// IDs, file names and sizes.
void FillTable(HistoryTable& table) {
  SetDefaultColumns(table);
  for (int r = 1; r <= kMaxRecords; ++r) {
    const std::u16string n = FromUtf8(std::to_string(r));
    table.SetCell(r, 0, RowNumberText(r));
    table.SetCell(r, 1, u"98/05/" + FromUtf8(std::to_string(10 + r % 20)));
    table.SetCell(r, 2, u"パソコン通信ソフト（その" + n + u"）最新版のお知らせ");
    table.SetCell(r, 3, u"【ＦＧＡＬＬＥＲＹ】ギャラリーフォーラム・ライブラリ");
    table.SetCell(r, 4, u"LIB " + FromUtf8(std::to_string(r % 16)));
    table.SetCell(r, 5, u"ABC" + FromUtf8(std::to_string(10000 + r)));
    table.SetCell(r, 6, u" ");
    table.SetCell(r, 7, u"DATA" + n + u".LZH");
    table.SetCell(r, 8, FromUtf8(std::to_string(12345 + 37 * r)));
  }
  table.SetRecordCount(kMaxRecords);
}

std::filesystem::path BenchDirectory() {
  const char* dir = std::getenv("ZVK_BENCH_DIR");
  std::filesystem::path base = dir && *dir ? dir : std::filesystem::current_path();
  base /= "history-write-bench-" + std::to_string(::getpid());
  std::filesystem::create_directories(base);
  return base;
}

void BM_HistoryFileText(benchmark::State& bench) {
  HistoryTable table;
  FillTable(table);
  HistoryFileState state;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(HistoryFileText(table, state, SaveStyle::kCsv));
  }
}
BENCHMARK(BM_HistoryFileText)->Unit(benchmark::kMillisecond);

void BM_SaveHistoryFile(benchmark::State& bench) {
  HistoryTable table;
  FillTable(table);
  HistoryFileState state;
  state.current_file = bench.range(0) ? u"/split.DLO" : std::u16string(kMainHistoryFile);
  const std::filesystem::path dir = BenchDirectory();
  Settings settings(dir / "PELUMIRA.INI");
  SilentUserInterface ui;
  std::size_t bytes = 0;
  for (auto _ : bench) {
    SettingsWriter writer(settings);
    if (!SaveHistoryFile(table, state, dir, SaveStyle::kCsv, writer, ui).ok()) {
      bench.SkipWithError("the history could not be written");
      break;
    }
    bytes = std::filesystem::file_size(dir / state.current_file.substr(1));
  }
  bench.counters["file_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveHistoryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zvk

BENCHMARK_MAIN();
