// SPDX-License-Identifier: GPL-3.0-or-later
// Random logs against a plain reading of the extraction rules (with the
// gateway's downloads and the direct command's information screen). The extractor
// keeps cursors and remembered answers so that it reads a log in linear
// time, and works on the log's bytes; the reference below searches the
// decoded, upper-cased text afresh for every download, exactly as the rules
// read, and must give the same records and messages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/Cp932.h"
#include "common/Text.h"
#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/ScanTexts.h"
#include "support/ExtractTranscript.h"

namespace zvk {
namespace {

using View = std::u16string_view;
// The largest value of its type, so a position has to be tested against it before it is compared
// with another one.
constexpr std::size_t npos = View::npos;

// Each place where this sentence stands may be the start of a download; Run decides by the lines
// that follow it.
constexpr View kPrep = u"ダウンロードファイルを格納する準備をしてください";
constexpr View kPaging = u"続き (改行で表示　E:終了)";

// Takes off ASCII blanks and the full-width blank U+3000, but no tabs and no line ends.
View Trim(View s) {
  auto blank = [](char16_t c) { return c == u' ' || c == u'\u3000'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}
// substr throws when it starts beyond the end; a line shorter than its label gives an empty text
// here instead.
View Mid(View s, std::size_t from) { return from < s.size() ? s.substr(from) : View(); }
bool Has(View s, View w) { return s.find(w) != npos; }
// ASCII digits only; a full-width digit does not make a selection.
bool Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Works in two passes. Run first collects the end of every accepted preparation sentence, then
// gives Record the stretch of text from the previous end to the current one. Between downloads
// only the record count, the output and forum_start_ are carried over; everything else is searched
// anew.
class Reference {
 public:
  // Keeps a view, so the text must outlive the object. The text has to be in upper case already,
  // because the searches are exact.
  Reference(View text, int records) : t_(text), count_(records) {}

  std::string Run() {
    std::vector<std::size_t> ends;
    bool cut = false;
    for (std::size_t start = 0;;) {
      const std::size_t at = t_.find(kPrep, start);
      if (at == npos) break;
      const std::size_t e = at + kPrep.size();
      std::size_t cr = t_.find(u'\r', e);
      int verdict = 0;  // 0 accepted, 1 rejected, 2 cut
      // Six lines after the sentence decide. The first three only have to be there, the fourth
      // must tell of the start, the fifth of the end, and the sixth must not tell of a deletion.
      for (int n = 1; n <= 6 && verdict == 0; ++n) {
        std::optional<View> line;
        do {
          // A paging prompt or a bare "＞" is passed over without being counted. The comparison is
          // exact, so "＞" with a blank after it does count as a line.
          line = After(cr);
        } while (line && (*line == kPaging || *line == u"＞"));
        if (!line) {
          // The sixth line can only reject, so a log that ends before it still gives a record. An
          // end before an earlier line leaves the download out and brings the message below.
          // Either way no later sentence is looked for.
          verdict = n == 6 ? 0 : 2;
          cut = true;
          break;
        }
        if ((n == 4 && !Has(*line, u"ダウンロード開始")) ||
            (n == 5 && !Has(*line, u"ダウンロード終了")) || (n == 6 && Has(*line, u"削除"))) {
          verdict = 1;
        }
      }
      if (verdict == 0) ends.push_back(e);
      if (cut) {
        if (verdict == 2) Message(msg::kExtractUnexpected, MessageIcon::kStop);
        break;
      }
      // Goes on right after the sentence and not after its six lines, so a second sentence within
      // those lines, or even on the same line, is judged as well.
      start = e;
    }
    if (ends.empty()) return out_;
    // A table already full is reported only when the log has an accepted download; without one,
    // Run has returned above.
    if (count_ > 1291) return Limit();
    forum_start_ = 0;
    for (std::size_t j = 0; j < ends.size(); ++j) {
      // The first download looks back to the start of the text, each later one only to the end of
      // the accepted sentence before it.
      Record(j == 0 ? 0 : ends[j - 1], ends[j]);
      // Checked after the last record too: from 1289 the third record makes 1292 and brings the
      // warning even if no download follows.
      if (count_ > 1291) return Limit();
    }
    return out_;
  }

 private:
  // The line after the one that `cr` ends, when a CR ends it too; moves cr on.
  std::optional<View> After(std::size_t& cr) {
    // Steps over the CR and one character more, taken to be the LF without a look. When no
    // complete line follows, cr stays where it was.
    if (cr == npos || cr + 2 > t_.size()) return std::nullopt;
    const std::size_t end = t_.find(u'\r', cr + 2);
    if (end == npos) return std::nullopt;
    View line = t_.substr(cr + 2, end - cr - 2);
    cr = end;
    return line;
  }
  // Unlike After, this also accepts a last line that no CR ends.
  View LineFrom(std::size_t p) {
    const std::size_t cr = t_.find(u'\r', p);
    return t_.substr(p, cr == npos ? npos : cr - p);
  }
  void Message(View text, MessageIcon icon) {
    // The title depends on the message: the record limit has one of its own, and all others, the
    // forum question among them, share the error title.
    out_ += test::MessageLine(
        icon == MessageIcon::kQuestion && text == msg::kRecordLimit ? u"注 意" : u"エラー", text,
        icon);
  }
  std::string Limit() {
    out_ += test::kWarningSoundLine;
    Message(msg::kRecordLimit, MessageIcon::kQuestion);
    return out_;
  }
  // Last occurrence of w starting in [from, to].
  std::size_t Last(View w, std::size_t from, std::size_t to) {
    std::size_t last = npos;
    for (std::size_t p = t_.find(w, from); p != npos && p <= to; p = t_.find(w, p + 1)) last = p;
    return last;
  }

  // w is where this download's stretch begins and re the end of its preparation sentence. The
  // header fields are sought before re, the size and the file name after it.
  void Record(std::size_t w, std::size_t re) {
    // Nine places so that the eight columns can be numbered from 1; place 0 is never put out. A
    // column for which nothing is found keeps its single blank.
    std::u16string f[9];
    for (auto& s : f) s = u" ";
    f[1] = u"98/05/21";
    // Size and file name.
    std::size_t cr = t_.find(u'\r', re);
    auto counted = [&]() {
      std::optional<View> line;
      do {
        line = After(cr);
      } while (line && (*line == kPaging || *line == u"＞"));
      return line;
    };
    if (auto l1 = counted()) {
      const View s = Trim(*l1);
      // The phrase is seven characters long: " 12345バイトあります" is 12 characters once trimmed, and
      // the first 5 are "12345". Has has made sure that there are at least seven to take off.
      f[8] =
          Has(s, u"バイトあります") ? std::u16string(Trim(s.substr(0, s.size() - 7))) : u"- - - -";
      auto l2 = counted();
      if (l2 && Has(Trim(*l2), u"ファイル名 (改行のみで終了)")) {
        // Exactly one character goes before the trimming: "：A.LZH" gives "A.LZH", but " :B.LZH"
        // loses its blank and keeps the colon.
        if (auto l3 = counted()) f[7] = Trim(Mid(*l3, 1));
      }
    }
    // Header fields.
    const std::size_t b = Last(u"ID：", w, re);
    if (b == npos) {
      // Without an ID the download counts only if it has the gateway's screen; otherwise it is
      // dropped with no record and no message.
      if (!Gateway(w, re, f)) return;  // discarded
      ++count_;
      out_ += test::RecordLine(count_, std::vector<std::u16string>(f + 1, f + 9));
      return;
    }
    f[5] = Trim(Mid(LineFrom(b), 3));
    // Remembers the last data name seen, even one that belongs to another ID, as a place for the
    // second layout to start from when there is no prompt.
    std::size_t looked = npos;
    int result = 1;
    for (std::size_t d = t_.find(u"データ名：", w); d != npos && d <= b;
         d = t_.find(u"データ名：", d + 1)) {
      looked = d;
      // A data name belongs to this ID only if no other ID stands between the two.
      if (t_.find(u"ID：", d) == b) {
        f[2] = Trim(Mid(LineFrom(d), 5));
        result = 0;
        break;
      }
    }
    // The second layout has the data name on the line after the prompt, without a label. The
    // forum, the library number and the library name must then follow on consecutive lines.
    if (result == 1) {
      std::size_t from = w, width = 0;
      const std::size_t p = Last(u"＞", w, b);
      if (p != npos) {
        from = p;
        // The prompt's width is cut from the front of the next line: "＞2" is 2 wide, so "2
        // FALLBACK DATA" gives "FALLBACK DATA".
        width = Trim(LineFrom(p)).size();
      } else if (looked != npos) {
        from = looked;
      }
      std::size_t lcr = t_.find(u'\r', from);
      auto next = [&]() {
        auto l = After(lcr);
        // Only the end of the text brings the message. A line without the expected label just ends
        // the chain and leaves the remaining columns blank.
        if (!l) Message(msg::kHeaderMayFail, MessageIcon::kStop);
        return l;
      };
      if (auto l1 = next()) {
        f[2] = Trim(Mid(Trim(*l1), width));
        auto l2 = next();
        if (l2 && Has(Trim(*l2), u"フォーラム名：")) {
          f[3] = Trim(Mid(Trim(*l2), 7));
          auto l3 = next();
          if (l3 && Has(Trim(*l3), u"ライブラリ番号：")) {
            const std::u16string n(Trim(Mid(Trim(*l3), 8)));
            auto l4 = next();
            if (l4 && Has(Trim(*l4), u"ライブラリ名：")) {
              // Number and name are joined only when both are there, as in "9 : ライブ"; a number
              // alone leaves the column blank.
              f[4] = n + u" : " + std::u16string(Trim(Mid(Trim(*l4), 7)));
            }
          }
        }
      }
    } else {
      // The library is sought from the place where the forum was found. The direct command's
      // screen is tried only when there is neither a menu nor a GO.
      const std::size_t forum = Forum(re, f);
      if (forum != npos) {
        Library(forum, re, f);
      } else {
        DirectCommand(w, re, f);
      }
    }
    ++count_;
    out_ += test::RecordLine(count_, std::vector<std::u16string>(f + 1, f + 9));
  }

  // Only blanks between the start of p's line and p.
  bool BeginsLine(std::size_t p) {
    // At position 0 the subtraction would wrap around to the largest value, so that case is taken
    // apart.
    const std::size_t cr = p == 0 ? npos : t_.rfind(u'\r', p - 1);
    const std::size_t start = cr == npos ? 0 : cr + 2;
    return start <= p && Trim(t_.substr(start, p - start)).empty();
  }
  template <typename Accept>
  std::size_t LastWhere(View w, std::size_t from, std::size_t to, Accept accept) {
    // A later occurrence that is refused does not displace an earlier accepted one, which would
    // not hold if Last were called and its result tested afterwards.
    std::size_t last = npos;
    for (std::size_t p = t_.find(w, from); p != npos && p <= to; p = t_.find(w, p + 1)) {
      if (accept(p)) last = p;
    }
    return last;
  }

  // The Internet gateway: "データ名:" under "ホスト名:", no ID.
  bool Gateway(std::size_t w, std::size_t re, std::u16string* f) {
    // The colon is the half-width one, which keeps this label apart from the "データ名：" of the forum
    // screens. Only the last occurrence is tried: if that one stands inside a line, an earlier one
    // is not considered.
    const std::size_t d = Last(u"データ名:", w, re);
    if (d == npos || !BeginsLine(d)) return false;
    const std::size_t cr = d == 0 ? npos : t_.rfind(u'\r', d - 1);
    if (cr == npos) return false;
    const std::size_t above_cr = cr == 0 ? npos : t_.rfind(u'\r', cr - 1);
    const std::size_t above = above_cr == npos ? 0 : above_cr + 2;
    // An empty line above leaves no room for a host name, and the download is not the gateway's.
    if (above >= cr) return false;
    const View host_line = Trim(t_.substr(above, cr - above));
    if (host_line.substr(0, 5) != u"ホスト名:") return false;
    f[2] = Trim(LineFrom(d + 5));
    // The GO step alone, from the forum start as it stands.
    std::size_t g = npos;
    // Takes the later of the two spellings of the prompt. Unlike Forum, it leaves forum_start_
    // alone, so a forum download after this one still finds its forum.
    for (View go : {View(u"＞GO"), View(u">GO")}) {
      for (std::size_t p = t_.find(go, forum_start_); p != npos && p < re; p = t_.find(go, p + 1)) {
        if (g == npos || p > g) g = p;
      }
    }
    f[3] = g != npos ? std::u16string(Trim(Mid(LineFrom(g), 3))) : u"";
    std::u16string lib(Trim(Mid(host_line, 5)));
    // The path may have been chosen before an earlier download of the same visit, so the search
    // goes back to the GO step when that lies before this stretch.
    const std::size_t from = g != npos && g < w ? g : w;
    const std::size_t path =
        above == 0 ? npos : LastWhere(u"パス名", from, above - 1, [&](std::size_t p) {
          if (!BeginsLine(p)) return false;
          const View rest = Trim(LineFrom(p + 3));
          // Something must follow the colon. That refuses both "パス名  : " and the prompt whose
          // label is followed by a parenthesis.
          return rest.size() > 1 && rest[0] == u':' && !Trim(rest.substr(1)).empty();
        });
    if (path != npos) {
      // Gives "FTP.EXAMPLE.AD.JP /PUB/DOS/UTIL". The trimming matters when the host name is empty,
      // as the blank between would then come first.
      lib = Trim(lib + u" " + std::u16string(Trim(Trim(LineFrom(path + 3)).substr(1))));
    }
    f[4] = lib;
    return true;
  }

  // The direct command's information screen, when no forum was found.
  void DirectCommand(std::size_t w, std::size_t re, std::u16string* f) {
    // A label behind a prompt, such as "＞フォーラム名：ＣＨＡＴ", does not begin its line and is passed over.
    const std::size_t fp =
        LastWhere(u"フォーラム名：", w, re, [&](std::size_t p) { return BeginsLine(p); });
    if (fp == npos) return;
    f[3] = Trim(LineFrom(fp + 7));
    const std::size_t n = [&] {
      for (std::size_t p = t_.find(u"ライブラリ番号：", fp + 7); p != npos && p <= re;
           p = t_.find(u"ライブラリ番号：", p + 1)) {
        if (BeginsLine(p)) return p;
      }
      return npos;
    }();
    if (n == npos) return;
    // The library's name has to be on the very next line, for here no paging prompts are skipped.
    // If it is not, the forum stays filled in and the library blank.
    std::size_t cr = t_.find(u'\r', n);
    const auto next = After(cr);
    if (!next || Trim(*next).substr(0, 7) != u"ライブラリ名：") return;
    f[4] =
        std::u16string(Trim(LineFrom(n + 8))) + u" : " + std::u16string(Trim(Mid(Trim(*next), 7)));
  }

  // Looks for a forum menu first and for a GO command second. Returns where the library search has
  // to start, or npos when neither is found.
  std::size_t Forum(std::size_t re, std::u16string* f) {
    const std::size_t s = forum_start_;
    std::size_t m = npos;
    for (std::size_t p = t_.find(u"お知らせ", s); p != npos && p <= re;
         p = t_.find(u"お知らせ", p + 1)) {
      // The line is read from the first word on, so the two words count only in this order; "電子会議
      // お知らせ" is no menu.
      if (Has(LineFrom(p), u"電子会議")) m = p;
    }
    if (m != npos) {
      forum_start_ = m;
      // Backwards one character at a time, counting CRs.
      int crs = 0;
      for (std::size_t p = m; p-- > 0;) {
        if (t_[p] != u'\r') continue;
        // The first CR met ends the line above the menu and the second one stands before it, so
        // the line after the second is the title.
        if (++crs < 2) continue;
        const View candidate = Trim(LineFrom(p + 2));
        if (candidate == kPaging || candidate == u"＞") {
          // Counting starts afresh at the CR before the prompt, so the next candidate is the line
          // two above that prompt.
          crs = 0;
          continue;
        }
        f[3] = candidate;
        // Moved back to just before the title, so that the next download without a newer menu
        // finds this one again.
        forum_start_ = p;
        return m;
      }
      // Fewer than two CRs lie before the menu, as when its title is the first line of the log.
      // The forum column keeps its blank, but the library is still sought from the menu.
      Message(msg::kForumMayFail, MessageIcon::kQuestion);
      return m;
    }
    std::size_t g = npos;
    for (View go : {View(u"＞GO"), View(u">GO")}) {
      for (std::size_t p = t_.find(go, s); p != npos && p < re; p = t_.find(go, p + 1)) {
        if (g == npos || p > g) g = p;
      }
    }
    if (g != npos) {
      forum_start_ = g;
      f[3] = Trim(Mid(LineFrom(g), 3));
      return g;
    }
    // Empty rather than the usual blank, unless the direct command's screen fills it in.
    // forum_start_ does not move.
    f[3] = u"";
    return npos;
  }

  // The digits at the front without their leading zeros: "0002" and "2 " both give "2", so a
  // selection can be matched with its row. A text without digits gives an empty result.
  static std::u16string Significant(View digits) {
    std::size_t n = 0;
    while (n < digits.size() && Digit(digits[n])) ++n;
    std::size_t z = 0;
    while (z < n && digits[z] == u'0') ++z;
    return std::u16string(digits.substr(z, n - z));
  }

  void Library(std::size_t fpos, std::size_t re, std::u16string* f) {
    std::size_t a = npos;
    for (std::size_t p = t_.find(u"番号", fpos); p != npos && p <= re;
         p = t_.find(u"番号", p + 1)) {
      if (Has(LineFrom(p), u"ライブラリ名")) a = p;
    }
    std::optional<View> sel;
    if (a != npos) {
      // The first prompt followed by a digit is the selection, and the search for it may run past
      // the preparation sentence. A prompt on an unfinished last line ends it with a message.
      for (std::size_t p = t_.find(u"＞", a + 1); p != npos; p = t_.find(u"＞", p + 1)) {
        const std::size_t cr = t_.find(u'\r', p);
        if (cr == npos) {
          Message(msg::kLibraryMayFail, MessageIcon::kStop);
          return;
        }
        if (cr - p >= 2 && Digit(t_[p + 1])) {
          sel = t_.substr(p + 1, cr - p - 1);
          break;
        }
      }
    }
    std::size_t h = npos;
    for (std::size_t p = t_.find(u"LIB", fpos); p != npos && p <= re; p = t_.find(u"LIB", p + 1)) {
      const View rest = LineFrom(p);
      if (Has(rest, u"総数") && Has(rest, u"登録数")) h = p;
    }
    // The list counts only when no LIB heading comes after it; otherwise the heading gives the
    // library.
    if (a != npos && (h == npos || h < a)) {
      // A list from which nothing was chosen leaves the column blank, without a message.
      if (!sel) return;
      std::size_t cr = t_.find(u'\r', a);
      for (;;) {
        const auto line = After(cr);
        if (!line) {
          Message(msg::kLibraryMayFail, MessageIcon::kStop);
          return;
        }
        const View row = Trim(*line);
        // Only the first two characters of a row are compared, so with "＞12" the row "12 CG/画像"
        // matches and " 1   05/20  ソフト" does not.
        if (Significant(row.substr(0, 2)) == Significant(*sel)) {
          const std::size_t slash = row.find(u'/');
          // The selection is shown as typed. A slash is taken for the one in the date, and the
          // name starts three places on: "1   05/20  ソフト" gives "ソフト". Without a slash two
          // characters are dropped, so "＞0002" and " 2  ゲーム" give "0002 ゲーム".
          f[4] = std::u16string(*sel) + u" " +
                 std::u16string(Trim(Mid(row, slash == npos ? 2 : slash + 3)));
          return;
        }
      }
    }
    if (h != npos) {
      f[4] = Trim(Mid(LineFrom(h), 3));
      return;
    }
    Message(msg::kLibraryMayFail, MessageIcon::kStop);
  }

  View t_;
  int count_;
  // Where the search for a forum starts. It lasts from one download to the next, so that several
  // downloads after one menu or GO all get the same forum.
  std::size_t forum_start_ = 0;
  std::string out_;
};

// Lines in the service's shapes, and near misses of them.
const char16_t* const kLines[] = {
    u"ダウンロードファイルを格納する準備をしてください(BPLUS)",
    u"ダウンロードファイルを格納する準備をしてくださいダウンロードファイルを格納する準備をしてくだ"
    u"さい",
    u" 12345バイトあります",
    u"サイズ",
    u"ファイル名 (改行のみで終了)",
    u"：A.LZH",
    u" :B.LZH",
    u"－ダウンロード開始－",
    u"－ダウンロード終了－",
    u"このデータは削除されています",
    u"＞",
    u"＞ ",
    u"続き (改行で表示　E:終了)",
    u"＞1",
    u"＞2",
    u"＞12",
    u"＞0002",
    u"＞E",
    u"＞",
    u"＞GO FALPHA",
    u">GO FBETA  ",
    u"ＡＬＰＨＡフォーラム",
    u"1.お知らせ 2.電子会議",
    u"電子会議 お知らせ",
    u"番号  更新日  ライブラリ名",
    u" 1   05/20  ソフト",
    u" 2  ゲーム",
    u"12 CG/画像",
    u"番号 (E:終了)",
    u"LIB 3  ツール  総数  9  登録数  2",
    u"LIB 4 総数",
    u"データ名：DATA1",
    u"データ名：DATA2",
    u"ID：QZX00001",
    u"ID：QZX00002  さくら",
    u"フォーラム名：ＦＯＲＵＭ",
    u"ライブラリ番号：9",
    u"ライブラリ名：ライブ",
    u"",
    u"こんばんは、今日もよろしく。",
    u"＞GO FTP  ",
    u"ホスト名: FTP.EXAMPLE.AD.JP",
    u"  ホスト名:",
    u"データ名: LHX120.ZIP",
    u"　データ名: README.TXT",
    u"ＸＸデータ名: CHAT",
    u"パス名  : /PUB/DOS/UTIL",
    u"　パス名:/PUB",
    u"パス名  : ",
    u"パス名 (改行のみルートディレクトリ  例: PUB ) ",
    u"：PUB/DOS/UTIL",
    u" フォーラム名：ＤＩＲＥＣＴ",
    u"＞フォーラム名：ＣＨＡＴ",
    u"　ライブラリ番号：3",
    u"ライブラリ名：ツール",
};

// The gateway's screens before its transfer.
const char16_t* const kGatewayScreen[] = {
    u"＞GO FTP",
    u"パス名  : /PUB/DOS/UTIL",
    u"ホスト名: FTP.EXAMPLE.AD.JP",
    u"データ名: LHX120.ZIP",
};

// The direct download command's information screen.
const char16_t* const kDirectScreen[] = {
    u"＞DL FSAMPLE 2 244",           u"フォーラム名：サンプル", u"ライブラリ番号：2",
    u"ライブラリ名：ユーティリティ", u"データ名：DIRSORT.LZH",  u"ID：QZY05678",
};

// Ends with the fifth counted line. The sixth comes from whatever block is drawn next, so it can
// be the notice of a deletion or be missing altogether.
const char16_t* const kDownload[] = {
    u"ダウンロードファイルを格納する準備をしてください",
    u" 100バイトあります",
    u"ファイル名 (改行のみで終了)",
    u"：C.LZH",
    u"－ダウンロード開始－",
    u"－ダウンロード終了－",
};

// The information screen's second layout after a prompt.
const char16_t* const kFallbackScreen[] = {
    u"＞2",
    u"2  FALLBACK DATA",
    u"フォーラム名：ＦＯＲＵＭ",
    u"ライブラリ番号：9",
    u"ライブラリ名：ライブ",
    u"ID：QZX00003",
};

// A forum menu under its title, and a library list; the selection comes
// from the lines around.
const char16_t* const kMenuAndList[] = {
    u"ＡＬＰＨＡフォーラム",
    u"1.お知らせ 2.電子会議",
    u"番号  更新日  ライブラリ名",
    u" 1   05/20  ソフト",
    u" 2  ゲーム",
    u"12 CG/画像",
};

// The state is unsigned, so its overflow wraps around by definition. The tests pass fixed seeds,
// so the number printed with a failure leads back to the same log on the next run.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 1) {}
  int Below(int n) {
    state_ = state_ * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so the result is taken from the
    // higher ones. n must be above zero.
    return static_cast<int>((state_ >> 8) % static_cast<unsigned>(n));
  }

 private:
  unsigned state_;
};

std::u16string RandomLog(Random& random) {
  std::u16string text;
  const int blocks = 5 + random.Below(40);
  for (int i = 0; i < blocks; ++i) {
    // Of the twelve kinds two are a whole download, four are one screen each, and the remaining
    // six, half of all blocks, are a single line.
    const int kind = random.Below(12);
    if (kind < 2) {
      for (const char16_t* line : kDownload) text += std::u16string(line) + u"\r\n";
    } else if (kind == 2) {
      for (const char16_t* line : kFallbackScreen) text += std::u16string(line) + u"\r\n";
    } else if (kind == 3) {
      for (const char16_t* line : kMenuAndList) text += std::u16string(line) + u"\r\n";
    } else if (kind == 4) {
      for (const char16_t* line : kGatewayScreen) text += std::u16string(line) + u"\r\n";
    } else if (kind == 5) {
      for (const char16_t* line : kDirectScreen) text += std::u16string(line) + u"\r\n";
    } else {
      text += std::u16string(kLines[random.Below(static_cast<int>(std::size(kLines)))]) + u"\r\n";
    }
  }
  // Often the log ends somewhere inside its last line.
  const std::size_t cut = 1 + static_cast<std::size_t>(random.Below(12));
  // One log in three loses 1 to 12 characters: one takes only the last LF, two take the CR as
  // well, and the last line is then unfinished.
  if (random.Below(3) == 0 && cut < text.size()) text.resize(text.size() - cut);
  return text;
}

TEST(ExtractDownloadRecords, RandomLogsGiveWhatThePlainRulesGive) {
  Random random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::u16string text = RandomLog(random);
    // One log in eight starts at 1289, so that its third record reaches the limit.
    const int before = random.Below(8) == 0 ? 1289 : 0;
    HistoryTable table;
    table.SetRecordCount(before);
    test::ExtractTranscript transcript(table);
    ExtractDownloadRecords(cp932::Encode(text).value(), u"98/05/21 23:10:05", table, transcript,
                           transcript);
    // The lines above have no lower-case letters, so the reference can take the text as it is.
    // ASSERT stops at the first log that differs and prints it.
    ASSERT_EQ(transcript.text(), Reference(text, before).Run()) << "log " << i << ":\n"
                                                                << ToUtf8(text);
  }
}

// Bytes that make the log's characters hard to tell apart: lead bytes that
// take the next byte as their pair (before "ID：", 83 49 is オ and the rest
// reads "D："), runs of lead bytes, invalid pairs and bytes that decode to
// U+FFFD, a lead byte before a CR.
const char* const kNoise[] = {
    "\x83",     "\x81", "\x82\xF1\x82\xF1\x82", "\x85\x40", "\xFD", "\x80", "\xA0", "\x81\x84\x81",
    "\x88\x9F",  // 亜
};

// A random log as bytes: the lines of RandomLog, some with their letters in
// lower case, with noise before some lines and inside others.
std::string RandomByteLog(Random& random) {
  std::string bytes;
  const int blocks = 5 + random.Below(40);
  auto add_line = [&](std::u16string line) {
    if (random.Below(4) == 0) {
      // Only ASCII letters change, so that labels such as "ID" and "GO" appear in both cases;
      // full-width letters stay as they are.
      for (char16_t& c : line) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
      }
    }
    std::string encoded = cp932::Encode(line).value();
    if (random.Below(5) == 0) {
      // The place is counted in bytes, so the noise may fall between the two bytes of one
      // character. The + 1 allows the end of the line and keeps the range above zero for an empty
      // one.
      encoded.insert(static_cast<std::size_t>(random.Below(static_cast<int>(encoded.size()) + 1)),
                     kNoise[random.Below(static_cast<int>(std::size(kNoise)))]);
    }
    if (random.Below(5) == 0) bytes += kNoise[random.Below(static_cast<int>(std::size(kNoise)))];
    bytes += encoded + "\r\n";
  };
  for (int i = 0; i < blocks; ++i) {
    const int kind = random.Below(12);
    if (kind < 2) {
      for (const char16_t* line : kDownload) add_line(line);
    } else if (kind == 2) {
      for (const char16_t* line : kFallbackScreen) add_line(line);
    } else if (kind == 3) {
      for (const char16_t* line : kMenuAndList) add_line(line);
    } else if (kind == 4) {
      for (const char16_t* line : kGatewayScreen) add_line(line);
    } else if (kind == 5) {
      for (const char16_t* line : kDirectScreen) add_line(line);
    } else {
      add_line(kLines[random.Below(static_cast<int>(std::size(kLines)))]);
    }
  }
  const std::size_t cut = 1 + static_cast<std::size_t>(random.Below(12));
  // Cuts bytes and not characters, so a log may end in the middle of a pair.
  if (random.Below(3) == 0 && cut < bytes.size()) bytes.resize(bytes.size() - cut);
  return bytes;
}

// The table holds U+FFFD, which Shift-JIS cannot, as U+3013 (CellText).
std::string AsTableHolds(std::string transcript) {
  const std::string replacement = ToUtf8(u"\uFFFD"), geta = ToUtf8(u"\u3013");
  // Ends because the replacement does not itself contain the text searched for.
  for (std::size_t at; (at = transcript.find(replacement)) != std::string::npos;) {
    transcript.replace(at, replacement.size(), geta);
  }
  return transcript;
}

TEST(ExtractDownloadRecords, RandomByteLogsGiveWhatTheDecodedTextGives) {
  Random random(11);
  for (int i = 0; i < 20000; ++i) {
    const std::string bytes = RandomByteLog(random);
    // The whole log is decoded in one go, so a stray lead byte pairs here as it does in the log.
    // The upper case lets the reference's exact searches find labels written in lower case.
    const std::u16string text = ToUpperAscii(cp932::Decode(bytes));
    const int before = random.Below(8) == 0 ? 1289 : 0;
    HistoryTable table;
    table.SetRecordCount(before);
    test::ExtractTranscript transcript(table);
    ExtractDownloadRecords(bytes, u"98/05/21 23:10:05", table, transcript, transcript);
    // Only the reference's side is converted, since the transcript already shows the cells as the
    // table holds them.
    ASSERT_EQ(transcript.text(), AsTableHolds(Reference(text, before).Run()))
        << "log " << i << ":\n"
        << ToUtf8(text);
  }
}

}  // namespace
}  // namespace zvk
