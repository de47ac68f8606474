// SPDX-License-Identifier: GPL-3.0-or-later
// Writes deterministic communication logs for the extractor benchmark: CP932
// with CR LF, library downloads among conference chatter, in the shapes the
// service printed (forum menus, library lists, information screens, paging
// prompts, direct download commands, cancelled transfers, the FTP gateway).
//
//   extract_corpus corpus DIR MEGABYTES     logs of 50 KB to 3 MB, MEGABYTES in all
//   extract_corpus log FILE MEGABYTES       one log of MEGABYTES
//   extract_corpus adversarial FILE N [KB]  N downloads after a library list
//                                           heading that no selection follows,
//                                           about KB (default 80) of chatter
//                                           before each
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/Cp932.h"

namespace zvk {
namespace {

// xorshift64*: the same logs on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1DULL) >> 32);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::uint64_t state_;
};

const char16_t* const kSentences[] = {
    u"こんばんは。今日の会議の議事録をアップロードしました。",
    u"新しいパソコン通信ソフトの使い勝手はいかがですか。",
    u"モデムを１４４００ｂｐｓに替えたら、転送がずいぶん速くなりました。",
    u"ライブラリに登録したツールの不具合を直しました。",
    u"ＭＳ－ＤＯＳ５．０で動作を確認しています。",
    u"それでは皆さん、おやすみなさい。また明日。",
    u"先日のオフ会の写真を画像ライブラリに置きました。",
    u"ＬＨＡの新しい版が出たそうですね。",
    u"電話代が心配なので、まとめて読んでから返事を書いています。",
    u"シスオペさん、いつもお世話になっています。",
    u"了解しました。詳しくは電子メールでお送りします。",
    u"ｌｈｘ１２０．ｚｉｐを試してみましたが、問題なく動きました。",
    u"The quick reply: it works fine on my PC-9801 with EMS.",
    u"駅前の喫茶店で待ち合わせ、時間は午後７時です。",
};
const char16_t* const kHandles[] = {u"さくら", u"たろう", u"ＭＡＫＯ", u"ぺんぎん",
                                    u"KEN",    u"のぞみ", u"ひかり",   u"こだま"};
const char16_t* const kTopics[] = {u"雑談", u"質問",         u"ツール",
                                   u"画像", u"お知らせの件", u"オフ会"};
const char16_t* const kLibraries[] = {
    u"フォーラム案内・規約", u"ユーティリティ", u"画像・グラフィックス",
    u"ドキュメント",         u"過去ログ",       u"ゲーム"};
const char16_t* const kForums[] = {u"サンプル技術", u"パソコン初心者", u"画像とＣＧ", u"ゲーム開発",
                                   u"音楽とＭＩＤＩ"};
const char16_t* const kForumCodes[] = {u"FSAMPLE", u"FBEGIN", u"FGRAPH", u"FGAME", u"FMIDI"};
const char16_t* const kExtensions[] = {u".LZH", u".LZH", u".LZH", u".ZIP", u".TXT", u".GIF"};

// Right-aligned in `width` with blanks, or with `fill`.
std::u16string Number(long n, int width = 0, char16_t fill = u' ') {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), fill);
  return digits;
}

class LogWriter {
 public:
  // `selections`: whether the user ever types a number after "＞"; off for
  // the adversarial log, whose library list heading must stay unanswered.
  LogWriter(std::uint64_t seed, bool selections) : random_(seed), selections_(selections) {}

  std::size_t size() const { return text_.size(); }
  const std::u16string& text() const { return text_; }

  void Line(std::u16string_view line) {
    text_ += line;
    text_ += u"\r\n";
  }

  void Login() {
    Line(u"ATDT0312345678");
    Line(u"CONNECT 14400/ARQ/V42BIS");
    Line(u"ユーザーＩＤ：QZA" + Number(random_.Below(100000), 5, u'0'));
    Line(u"パスワード：");
    Line(u"前回のアクセスは 96/05/20 22:14 です。");
  }

  void Logout() {
    Line(u"＞OFF");
    Line(u"ご利用ありがとうございました。");
    Line(u"NO CARRIER");
  }

  // Reading conference messages: headers, bodies, paging prompts.
  void Chatter(std::size_t characters) {
    const std::size_t until = text_.size() + characters;
    while (text_.size() < until) {
      Line(u"#" + Number(random_.Below(9000) + 1000) + u"/" + Number(random_.Below(9000) + 1000) +
           u"  QZ" + std::u16string(1, static_cast<char16_t>(u'A' + random_.Below(26))) +
           Number(random_.Below(100000), 5, u'0') + u"  " + random_.Pick(kHandles) +
           u"        96/05/21 23:10  " + random_.Pick(kTopics));
      const int lines = 2 + random_.Below(10);
      for (int i = 0; i < lines; ++i) {
        std::u16string line = random_.Pick(kSentences);
        if (random_.Percent(40)) line += random_.Pick(kSentences);
        Line(line);
      }
      if (random_.Percent(30)) Line(u"続き (改行で表示　E:終了)");
      Line(selections_ && random_.Percent(50) ? u"＞" + Number(random_.Below(50) + 1) : u"＞");
    }
  }

  void EnterForum(int forum) {
    Line(std::u16string(u"＞GO ") + kForumCodes[forum]);
    Line(u"");
    Line(std::u16string(u"  ") + kForums[forum] + u"フォーラム (" + kForumCodes[forum] +
         u") へようこそ");
    Line(u"  シスオペ  QZA00001");
    Line(u"");
    Line(std::u16string(kForums[forum]) + u"フォーラム");
    Line(u" 1 お知らせ          2 電子会議");
    Line(u" 3 データライブラリ  4 会員名簿");
    Line(u" 5 フォーラム情報    E 終了");
  }

  // The library list, the chosen library's file list, the information
  // screen and a completed (or cancelled) transfer.
  void LibraryDownload() {
    const int library = random_.Below(6);
    LibraryList();
    Line(u"＞" + Number(library + 1));
    Line(u"");
    const int total = 50 + random_.Below(400);
    Line(u"LIB " + Number(library + 1) + u"  " + kLibraries[library] + u"          総数  " +
         Number(total, 3) + u"  登録数    3");
    Line(u"番号  登録日    バイト数  データ名        ID        タイトル");
    for (int i = 0; i < 3; ++i) {
      Line(Number(total - i, 4) + u"  96/05/1" + Number(i) + u"  " +
           Number(random_.Below(300000) + 1000, 8) + u"  " + FileName() + u"     QZX0" +
           Number(random_.Below(9000) + 1000) + u"  " + random_.Pick(kSentences));
    }
    Line(u"番号 (E:終了)");
    Line(u"＞" + Number(total));
    Information(u"＞");
  }

  void LibraryList() {
    Line(selections_ ? u"＞3" : u"：3");
    Line(u"データライブラリ");
    Line(u"番号  ライブラリ名");
    for (int i = 0; i < 6; ++i) Line(u"   " + Number(i + 1) + u"  " + kLibraries[i]);
    if (random_.Percent(20)) Line(u"続き (改行で表示　E:終了)");
    Line(u"番号 (E:終了)");
  }

  // The information screen and the transfer after it; `prompt` is what the
  // user's answers follow.
  void Information(std::u16string_view prompt) {
    const std::u16string name = FileName();
    Line(u"");
    Line(u"データ名：" + name);
    Line(std::u16string(u"タイトル：") + random_.Pick(kSentences));
    Line(u"登録日  ：96/05/12");
    Line(u"バイト数：" + Number(random_.Below(300000) + 1000));
    Line(u"ID：QZX" + Number(random_.Below(90000) + 10000) +
         (random_.Percent(30) ? std::u16string(u"  ") + random_.Pick(kHandles) : u""));
    const int description = 1 + random_.Below(6);
    for (int i = 0; i < description; ++i) Line(random_.Pick(kSentences));
    if (random_.Percent(25)) Line(u"続き (改行で表示　E:終了)");
    Line(u"");
    Line(u"処理 (1:ダウンロード  E:終了)");
    Line(std::u16string(prompt) + u"1");
    Transfer(prompt, name, random_.Percent(92));
  }

  // A download by direct command: the information screen's second layout.
  void DirectDownload(int forum) {
    Line(std::u16string(u"＞DL ") + kForumCodes[forum] + u" 2 " + Number(random_.Below(300)));
    Line(std::u16string(u"フォーラム名：") + kForums[forum] + u"フォーラム");
    Line(u"ライブラリ番号：2");
    Line(u"ライブラリ名：ユーティリティ");
    Information(u"＞");
  }

  // Through the FTP gateway: no ID line; the host line above the data name
  // makes it a record.
  void GatewayDownload() {
    Line(u"＞GO FTP");
    Line(u"anonymous ftp");
    Line(u"ホスト名: ftp.example.ad.jp");
    Line(u"データ名: lhx120.zip");
    Line(u"確認 (1:OK  2:NG)");
    Line(u"：1");
    Line(u"転送中です. **");
    Line(u" 51200バイト転送しました. ");
    Transfer(u"：", u"lhx120.zip", true);
  }

 private:
  std::u16string FileName() {
    std::u16string name;
    const int letters = 4 + random_.Below(4);
    for (int i = 0; i < letters; ++i) name += static_cast<char16_t>(u'A' + random_.Below(26));
    return name + Number(random_.Below(100)) + random_.Pick(kExtensions);
  }

  void Transfer(std::u16string_view prompt, std::u16string_view name, bool completes) {
    Line(u"プロトコル (1:XMODEM  2:BPLUS  E:終了)");
    Line(u"：2");
    Line(u"ダウンロードファイルを格納する準備をしてください(BPLUS)");
    Line(Number(random_.Below(300000) + 1000, 7) + u"バイトあります");
    Line(u"ファイル名 (改行のみで終了)");
    Line(u"：" + std::u16string(name));
    Line(u"－ダウンロード開始－");
    Line(completes ? u"－ダウンロード終了－" : u"ダウンロードを中止しました");
    Line(u"番号 (E:終了)");
    Line(std::u16string(prompt) + u"E");
  }

  Random random_;
  bool selections_;
  std::u16string text_;
};

// A session log of about `characters`: a few forums visited, a download
// after every `chatter` to twice `chatter` characters of reading (10,000:
// every 20 to 60 KB).
std::u16string SessionLog(std::uint64_t seed, std::size_t characters, int chatter = 10000) {
  LogWriter log(seed, true);
  log.Login();
  Random random(seed * 7 + 1);
  while (log.size() < characters) {
    const int forum = random.Below(5);
    log.EnterForum(forum);
    const int visits = 1 + random.Below(6);
    for (int i = 0; i < visits && log.size() < characters; ++i) {
      log.Chatter(static_cast<std::size_t>(chatter + random.Below(2 * chatter)));
      const int kind = random.Below(100);
      if (kind < 80) {
        log.LibraryDownload();
      } else if (kind < 92) {
        log.DirectDownload(forum);
      } else {
        log.GatewayDownload();
      }
    }
  }
  log.Logout();
  return log.text();
}

std::u16string AdversarialLog(int downloads, std::size_t chatter) {
  LogWriter log(42, false);
  log.Login();
  log.EnterForum(0);
  log.LibraryList();
  log.Line(u"＞E");
  for (int i = 0; i < downloads; ++i) {
    log.Chatter(chatter);
    log.Information(u"：");
  }
  log.Logout();
  return log.text();
}

bool Write(const std::filesystem::path& path, const std::u16string& text) {
  std::size_t bad = 0;
  const auto bytes = cp932::Encode(text, &bad);
  if (!bytes) {
    std::fprintf(stderr, "extract_corpus: character %zu has no CP932 code\n", bad);
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  return static_cast<bool>(out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: extract_corpus corpus DIR MEGABYTES | log FILE MEGABYTES | "
               "chatty FILE MEGABYTES | adversarial FILE DOWNLOADS [KILOBYTES]\n");
  return 2;
}

}  // namespace
}  // namespace zvk

int main(int argc, char* argv[]) {
  using namespace zvk;
  if (argc != 4 && !(argc == 5 && std::string(argv[1]) == "adversarial")) return Usage();
  const std::string what = argv[1];
  const std::filesystem::path target = argv[2];
  const long amount = std::strtol(argv[3], nullptr, 10);
  if (amount <= 0) return Usage();
  // CP932 text here takes about 1.6 bytes a character.
  constexpr std::size_t kCharsPerMegabyte = 1000000 * 10 / 16;

  if (what == "corpus") {
    std::filesystem::create_directories(target);
    Random sizes(2024);
    const std::size_t wanted = static_cast<std::size_t>(amount) * kCharsPerMegabyte;
    std::size_t done = 0;
    for (int i = 1; done < wanted; ++i) {
      // 50 KB to 3 MB, small logs more common than large ones.
      const std::size_t size = (50000 + static_cast<std::size_t>(sizes.Below(1000)) *
                                            static_cast<std::size_t>(sizes.Below(2950))) *
                               10 / 16;
      char name[32];
      std::snprintf(name, sizeof name, "LOG%04d.LOG", i);
      const std::u16string text = SessionLog(static_cast<std::uint64_t>(i), size);
      if (!Write(target / name, text)) return 1;
      done += text.size();
    }
    return 0;
  }
  if (what == "log") {
    return Write(target, SessionLog(7, static_cast<std::size_t>(amount) * kCharsPerMegabyte)) ? 0
                                                                                              : 1;
  }
  if (what == "chatty") {
    // One ever-growing log: a download about every 200 lines.
    return Write(target, SessionLog(11, static_cast<std::size_t>(amount) * kCharsPerMegabyte, 2400))
               ? 0
               : 1;
  }
  if (what == "adversarial") {
    const long kilobytes = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 80;
    if (kilobytes <= 0) return Usage();
    const std::size_t chatter = static_cast<std::size_t>(kilobytes) * 1000 * 10 / 16;
    return Write(target, AdversarialLog(static_cast<int>(amount), chatter)) ? 0 : 1;
  }
  return Usage();
}
