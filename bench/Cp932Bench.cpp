// SPDX-License-Identifier: GPL-3.0-or-later
// Our table-driven CP932 codec against glibc's iconv on a few MB of log-like text.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/Cp932.h"

namespace zvk {
namespace {

// Lines as the logs hold them: headers and commands in ASCII, talk in kanji and kana
// (some half-width), symbols from the NEC rows, CR LF line ends.
const char16_t* const kAsciiLines[] = {
    u"1996/03/14 21:42:07 #1234 SYSOP",
    u"Connected at 14400 bps.",
    u"----------------------------------------------------------------",
    u"> read 12 15-20 /new",
    u"Total 58 messages, 3 unread.",
};
// A character added here must have a CP932 code: the whole corpus is encoded once in GetCorpus,
// which aborts when that fails.
const char16_t* const kJapaneseLines[] = {
    u"こんばんは。今日の会議の議事録をアップロードしました。",
    u"【お知らせ】システム保守のため、明日の午前２時から４時まで停止します。",
    u"ﾀﾞｳﾝﾛｰﾄﾞ履歴を確認してください。ｴﾗｰが出た場合は管理者まで～",
    u"Ｒｅ：新しいパソコン通信ソフトについて（その３）",
    u"①駅前の喫茶店で待ち合わせ　②時間は午後７時　③雨天決行",
    u"株式会社㈱の件、了解しました。－－以上－－",
    u"漢字の多い文章：東京都千代田区霞が関一丁目、電話番号は０３－１２３４－５６７８です。",
    u"それでは皆さん、おやすみなさい。また明日。",
};

// Picks lines at random until their CP932 form reaches `min_bytes`. Lines are added whole, so the
// text overshoots by less than one line. The fixed seed gives the same text on every run, which
// keeps timings comparable.
std::u16string LogText(std::size_t min_bytes) {
  std::u16string text;
  std::size_t bytes = 0;
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The high bits are used because the low bits of this kind of generator repeat with short
    // periods. The result is 0 to 32767.
    return (seed >> 16) & 0x7FFF;
  };
  while (bytes < min_bytes) {
    // About one line in three is ASCII. The condition is evaluated before the index, so each line
    // takes exactly two draws in a fixed order.
    std::u16string_view line = next() % 3 == 0 ? kAsciiLines[next() % std::size(kAsciiLines)]
                                               : kJapaneseLines[next() % std::size(kJapaneseLines)];
    text += line;
    text += u"\r\n";
    for (char16_t c : line) bytes += static_cast<std::size_t>(cp932::EncodedLength(c));
    bytes += 2;
  }
  return text;
}

// One text in three forms, so that each benchmark finds its input ready and converts nothing
// beforehand.
struct Corpus {
  std::u16string text;
  std::string bytes;
  std::string utf16le;
};

const Corpus& GetCorpus() {
  // Built at the first call, which each benchmark makes before its timed loop.
  static const Corpus corpus = [] {
    Corpus c;
    c.text = LogText(4 << 20);
    auto bytes = cp932::Encode(c.text);
    if (!bytes) std::abort();
    c.bytes = std::move(*bytes);
    // Copies the memory of the char16_t units, which is UTF-16LE only on a little-endian machine.
    // No byte order mark is added.
    c.utf16le.assign(reinterpret_cast<const char*>(c.text.data()), c.text.size() * 2);
    return c;
  }();
  return corpus;
}

// Rates in CP932 bytes and in characters, whichever way the conversion went.
void Report(benchmark::State& state, const Corpus& c) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytes.size()));
  // This counter takes the characters of one iteration and the library multiplies by the
  // iterations; SetBytesProcessed above wants the total.
  state.counters["chars"] = benchmark::Counter(static_cast<double>(c.text.size()),
                                               benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Decode_Table(benchmark::State& state) {
  const Corpus& c = GetCorpus();
  for (auto _ : state) {
    std::u16string text = cp932::Decode(c.bytes);
    benchmark::DoNotOptimize(text.data());
  }
  Report(state, c);
}

// Converts `in` into a fresh buffer of `out_size` bytes, like the codec does.
template <typename Out>
Out IconvAll(iconv_t cd, std::string_view in, std::size_t out_units) {
  // `out_units` counts elements of Out and must cover the longest possible result, as iconv fails
  // on a full buffer.
  Out out(out_units, 0);
  // Puts the descriptor back in its initial state, since all iterations share it.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* ip = const_cast<char*>(in.data());
  std::size_t il = in.size();
  char* op = reinterpret_cast<char*>(out.data());
  std::size_t ol = out.size() * sizeof(out[0]);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) std::abort();
  // `ol` is now the unused room in bytes. With 10 char16_t units and 6 bytes left, 10 - 6 / 2
  // keeps 7.
  out.resize(out.size() - ol / sizeof(out[0]));
  return out;
}

void BM_Decode_Iconv(benchmark::State& state) {
  const Corpus& c = GetCorpus();
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("no CP932 in iconv");
    return;
  }
  for (auto _ : state) {
    // A CP932 byte yields at most one UTF-16 unit, so the byte count is room enough.
    auto text = IconvAll<std::u16string>(cd, c.bytes, c.bytes.size());
    benchmark::DoNotOptimize(text.data());
  }
  iconv_close(cd);
  Report(state, c);
}

void BM_Encode_Table(benchmark::State& state) {
  const Corpus& c = GetCorpus();
  for (auto _ : state) {
    auto bytes = cp932::Encode(c.text);
    // Dereferenced without a check because GetCorpus has already encoded this same text or
    // aborted.
    benchmark::DoNotOptimize(bytes->data());
  }
  Report(state, c);
}

void BM_Encode_Iconv(benchmark::State& state) {
  const Corpus& c = GetCorpus();
  iconv_t cd = iconv_open("CP932", "UTF-16LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("no CP932 in iconv");
    return;
  }
  for (auto _ : state) {
    // Two bytes a unit is the most CP932 needs.
    auto bytes = IconvAll<std::string>(cd, c.utf16le, c.text.size() * 2);
    benchmark::DoNotOptimize(bytes.data());
  }
  iconv_close(cd);
  Report(state, c);
}

// Cutting a settings value at 79 bytes walks it character by character.
void BM_EncodedLength(benchmark::State& state) {
  const Corpus& c = GetCorpus();
  for (auto _ : state) {
    std::size_t total = 0;
    for (char16_t ch : c.text) total += static_cast<std::size_t>(cp932::EncodedLength(ch));
    benchmark::DoNotOptimize(total);
  }
  Report(state, c);
}

BENCHMARK(BM_Decode_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode_Iconv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode_Iconv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodedLength)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zvk

BENCHMARK_MAIN();
