// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextEncoding.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include <string.h>  // memrchr NOLINT(modernize-deprecated-headers)

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "common/EncodingConverters.h"
#include "common/EncodingLines.h"

namespace zvk {

namespace {

// What detection looks at. Sixteen kilobytes of a log hold hundreds of
// Japanese characters; uchardet reads about 50 MB/s, so more would cost a
// converted log time for nothing.
constexpr std::size_t kWindow = std::size_t{16} * 1024;

using encoding::Cp932Writer;
using encoding::FirstHighByte;
using encoding::HasIso2022Escape;
using encoding::HasLinesOfOtherEncodings;
using encoding::LineEnds;

bool StartsWithBom(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF"); }

// Valid UTF-8 holding at least one character of more than one byte; a
// sequence cut by the end of the window counts as valid.
bool IsUtf8WithMultibyte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  bool multibyte = false;
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    // A sequence cut by the window's end counts as the start it may be.
    const encoding::Utf8Sequence sequence = encoding::Utf8SequenceAt(bytes, i);
    if (sequence.cut != 0) return multibyte || sequence.cut > 1;
    const std::size_t length = sequence.length;
    if (length == 0) return false;
    multibyte = true;
    i += length;
  }
  return multibyte;
}

// Valid EUC-JP holding at least one character of more than one byte: pairs
// of A1-FE, 8E with a katakana byte (A1-DF), 8F with a pair; ASCII alone
// otherwise. A sequence cut by the end of the window counts as valid.
bool IsEucJpWithMultibyte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  bool multibyte = false;
  auto in = [](unsigned c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; };
  for (std::size_t i = 0; i < n;) {
    const unsigned b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    if (in(b, 0xA1, 0xFE)) {
      length = 2;
      if (i + 1 < n && !in(p[i + 1], 0xA1, 0xFE)) return false;
    } else if (b == 0x8E) {
      length = 2;
      if (i + 1 < n && !in(p[i + 1], 0xA1, 0xDF)) return false;
    } else if (b == 0x8F) {
      length = 3;
      if ((i + 1 < n && !in(p[i + 1], 0xA1, 0xFE)) || (i + 2 < n && !in(p[i + 2], 0xA1, 0xFE))) {
        return false;
      }
    } else {
      return false;
    }
    multibyte = true;
    i += length;
  }
  return multibyte;
}

struct UchardetDelete {
  void operator()(uchardet_t ud) const { uchardet_delete(ud); }
};

// uchardet's name for the encoding of `bytes` ("UTF-8", "EUC-JP",
// "SHIFT_JIS", "ISO-2022-JP", "ASCII", ...); empty when it cannot tell.
std::string UchardetName(std::string_view bytes) {
  std::unique_ptr<uchardet, UchardetDelete> ud(uchardet_new());
  if (!ud) return {};
  if (uchardet_handle_data(ud.get(), bytes.data(), bytes.size()) != 0) return {};
  uchardet_data_end(ud.get());
  const char* name = uchardet_get_charset(ud.get());
  return name ? name : "";
}

// Where detection judges a text from: its first byte of 0x80 or more within
// the first window, else its first escape there (ISO-2022-JP is 7-bit
// throughout), else the first of either after the window; bytes.size() when
// there is none. `past_first_window`: the bytes follow a first window (and
// more) that held neither.
std::size_t JudgedFrom(std::string_view bytes, bool past_first_window) {
  std::size_t after = 0;
  if (!past_first_window) {
    const std::string_view first = bytes.substr(0, kWindow);
    const std::size_t high = FirstHighByte(first);
    if (high < first.size()) return high;
    const std::size_t esc = first.find('\x1B');
    if (esc != std::string_view::npos) return esc;
    if (bytes.size() <= kWindow) return bytes.size();
    after = kWindow;
  }
  const std::size_t high = after + FirstHighByte(bytes.substr(after));
  return std::min(high, bytes.find('\x1B', after));
}

struct EncodingOfWindow {
  TextEncoding encoding = TextEncoding::kCp932;
  bool lines_to_judge = false;  // a CP932 text whose lines may be of other encodings
};

// The encoding of the window that begins where detection judges from.
EncodingOfWindow JudgeWindow(std::string_view window) {
  if (FirstHighByte(window) == window.size()) {
    if (HasIso2022Escape(window) && UchardetName(window) == "ISO-2022-JP") {
      return {TextEncoding::kIso2022Jp, false};
    }
    return {};
  }
  // The library is asked only when the bytes could be the encoding at all:
  // a CP932 log breaks the rules of UTF-8 and of EUC-JP within its first
  // few Japanese characters, so it is told apart without it.
  EncodingOfWindow judged;
  if (IsUtf8WithMultibyte(window)) {
    if (UchardetName(window) == "UTF-8") judged.encoding = TextEncoding::kUtf8;
  } else if (IsEucJpWithMultibyte(window)) {
    if (UchardetName(window) == "EUC-JP") judged.encoding = TextEncoding::kEucJp;
  }
  judged.lines_to_judge = judged.encoding == TextEncoding::kCp932;
  return judged;
}

// A run of lines of one encoding in a mixed text, which a text read in
// pieces carries from piece to piece.
struct LineRun {
  TextEncoding encoding = TextEncoding::kCp932;
  bool going_on = false;  // some of its bytes are converted already
  encoding::Iso2022JpState iso;
};

// Converts `bytes` as `encoding` alone; false where a byte is no character
// of it. `iso` is where ISO-2022-JP stands before the bytes; `run_start`:
// the bytes begin a run of the encoding (a BOM there is left out).
bool ConvertAs(std::string_view bytes, TextEncoding encoding, Cp932Writer& writer,
               encoding::Iso2022JpState& iso, bool run_start = true) {
  switch (encoding) {
    case TextEncoding::kCp932:
      writer.Bytes(bytes);
      return true;
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
      if (run_start && StartsWithBom(bytes)) bytes.remove_prefix(3);
      return encoding::ConvertUtf8(bytes, writer);
    case TextEncoding::kEucJp:
      return encoding::ConvertEucJp(bytes, writer);
    case TextEncoding::kIso2022Jp:
      return encoding::ConvertIso2022Jp(bytes, writer, iso);
  }
  return true;
}

// Lines of each encoding as LineEncoding judges them, each run of lines of
// one encoding converted by its converter; a run goes on into the next
// piece while its encoding does.
void ConvertByLine(std::string_view bytes, TextEncoding own, Cp932Writer& writer, LineRun& run,
                   bool text_start) {
  if (text_start) {
    if (StartsWithBom(bytes)) bytes.remove_prefix(3);
    run = LineRun{own, false, {}};
  }
  LineEnds ends(bytes);
  std::size_t run_start = 0;
  const auto flush = [&](std::size_t end) {
    const std::string_view part = bytes.substr(run_start, end - run_start);
    ConvertAs(part, run.encoding, writer, run.iso, !run.going_on);
    run.going_on = run.going_on || !part.empty();
  };
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = ends.EndOfLineAt(start);
    const TextEncoding line = LineEncoding(bytes.substr(start, end - start), own);
    if (line != run.encoding) {
      flush(start);
      run = LineRun{line, false, {}};
      run_start = start;
    }
    start = end;
  }
  flush(bytes.size());
}

}  // namespace

LineEnd DetectLineEnd(std::string_view bytes) {
  // One more byte than the window, so that a CR at its end shows whether
  // an LF follows.
  const std::string_view window = bytes.substr(0, kWindow + 1);
  const std::size_t lf = window.find('\n');
  if (lf == std::string_view::npos) {
    return window.find('\r') == std::string_view::npos ? LineEnd::kCrLf : LineEnd::kCr;
  }
  if ((lf > 0 && window[lf - 1] == '\r') || window.find("\r\n", lf) != std::string_view::npos) {
    return LineEnd::kCrLf;
  }
  return LineEnd::kLf;
}

TextForm DetectTextForm(std::string_view bytes) { return DetectTextForm(bytes, true); }

TextForm DetectTextForm(std::string_view bytes, bool may_hold_other_encodings) {
  TextForm form;
  form.line_end = DetectLineEnd(bytes);
  if (StartsWithBom(bytes)) {
    form.encoding = TextEncoding::kUtf8Bom;
    return form;
  }
  const std::size_t from = JudgedFrom(bytes, false);
  if (from >= bytes.size()) return form;  // ASCII alone: CP932
  const EncodingOfWindow judged = JudgeWindow(bytes.substr(from, kWindow));
  form.encoding = judged.encoding;
  form.mixed = judged.lines_to_judge && may_hold_other_encodings && HasLinesOfOtherEncodings(bytes);
  return form;
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c == '-' || c == '_') continue;
    key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  if (key == "CP932" || key == "SHIFTJIS" || key == "SJIS" || key == "MS932" ||
      key == "WINDOWS31J") {
    return TextEncoding::kCp932;
  }
  if (key == "UTF8") return TextEncoding::kUtf8;
  if (key == "EUCJP") return TextEncoding::kEucJp;
  if (key == "ISO2022JP" || key == "JIS") return TextEncoding::kIso2022Jp;
  return std::nullopt;
}

std::u16string_view EncodingDisplayName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp932:
      return u"Shift-JIS";
    case TextEncoding::kUtf8:
      return u"UTF-8";
    case TextEncoding::kUtf8Bom:
      return u"UTF-8 (BOM)";
    case TextEncoding::kEucJp:
      return u"EUC-JP";
    case TextEncoding::kIso2022Jp:
      return u"ISO-2022-JP";
  }
  return u"";
}

std::u16string_view LineEndDisplayName(LineEnd line_end) {
  switch (line_end) {
    case LineEnd::kCrLf:
      return u"CR LF";
    case LineEnd::kLf:
      return u"LF";
    case LineEnd::kCr:
      return u"CR";
  }
  return u"";
}

std::size_t ConvertToCp932CrLf(std::string_view bytes, TextForm form, char* out) {
  Cp932Writer writer(out, form.line_end);
  if (form.mixed) {
    LineRun run;
    ConvertByLine(bytes, form.encoding, writer, run, true);
  } else {
    encoding::Iso2022JpState iso;
    ConvertAs(bytes, form.encoding, writer, iso);
  }
  return writer.Finish();
}

std::size_t ConvertDetectedToCp932CrLf(std::string_view bytes, TextForm& form, char* out) {
  if (!form.mixed) {
    Cp932Writer writer(out, form.line_end);
    encoding::Iso2022JpState iso;
    if (ConvertAs(bytes, form.encoding, writer, iso)) return writer.Finish();
    form.mixed = true;  // read again, by line
  }
  return ConvertToCp932CrLf(bytes, form, out);
}

namespace {

// A piece of ASCII alone taken while the form is not known is at most
// this long: a text whose first Japanese character comes late is not held
// up to it.
constexpr std::size_t kAsciiPiece = std::size_t{1} << 20;
// How far back from what is read a piece's end is looked for inside a line.
constexpr std::size_t kCutReach = std::size_t{64} << 10;

// Whether a piece may end before bytes[p] inside a line: the byte there
// starts a character in any state of the encoding, and the byte before it
// ends one (no pair, sequence or escape is cut, no CR parted from its LF).
bool MayEndBefore(std::string_view bytes, std::size_t p, TextEncoding encoding) {
  const auto b = static_cast<unsigned char>(bytes[p]);
  const auto before = static_cast<unsigned char>(bytes[p - 1]);
  if (b == '\n' || b == '\r' || before == '\r') return false;
  switch (encoding) {
    case TextEncoding::kCp932:
      return b < 0x40 && !(before >= 0x81 && before <= 0x9F) && before < 0xE0;
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom:
    case TextEncoding::kEucJp:
      return b < 0x80 && before < 0x80;
    case TextEncoding::kIso2022Jp:
      return b <= 0x20 && before <= 0x20 && before != 0x1B;
  }
  return false;
}

}  // namespace

struct Cp932CrLfReading::State {
  encoding::Iso2022JpState iso;
  LineRun run;
};

Cp932CrLfReading::Cp932CrLfReading(std::optional<TextEncoding> forced)
    : forced_(forced), state_(std::make_unique<State>()) {}

Cp932CrLfReading::~Cp932CrLfReading() = default;

void Cp932CrLfReading::Restart() {
  restart_ = false;
  text_start_ = true;
  *state_ = State{};
}

std::size_t Cp932CrLfReading::NextPiece(std::string_view bytes, bool at_end) {
  ascii_piece_ = false;
  if (stage_ == Stage::kLineEnd) {
    // One more byte than the window, as DetectLineEnd reads.
    if (!at_end && bytes.size() <= kWindow) return 0;
    form_.line_end = DetectLineEnd(bytes);
    stage_ = Stage::kEncoding;
    if (forced_) {
      form_.encoding = *forced_;
      stage_ = Stage::kKnown;
    } else if (!past_first_window_ && StartsWithBom(bytes)) {
      form_.encoding = TextEncoding::kUtf8Bom;
      stage_ = Stage::kKnown;
    }
  }
  if (stage_ == Stage::kEncoding) {
    const std::size_t from = JudgedFrom(bytes, past_first_window_);
    if (from >= bytes.size() && !at_end) {
      if (bytes.size() < kAsciiPiece) return 0;
      // ASCII alone so far: the same bytes in every encoding.
      ascii_piece_ = true;
      const std::size_t end = PieceEnd(bytes, false);
      // The text's first window lies in it, as the judging from here takes.
      if (end <= kWindow) {
        ascii_piece_ = false;
        return 0;
      }
      past_first_window_ = true;
      return end;
    }
    if (from < bytes.size() && !at_end && bytes.size() - from < kWindow) return 0;
    if (from < bytes.size()) {
      const EncodingOfWindow judged = JudgeWindow(bytes.substr(from, kWindow));
      form_.encoding = judged.encoding;
      lines_to_judge_ = judged.lines_to_judge;
    }
    stage_ = Stage::kKnown;
  }
  return PieceEnd(bytes, at_end);
}

std::size_t Cp932CrLfReading::PieceEnd(std::string_view bytes, bool at_end) const {
  if (at_end) return bytes.size();
  // After the last line end whose line end is known: an LF, or a CR with
  // a byte other than an LF after it.
  std::size_t end = 0;
  if (const void* lf = ::memrchr(bytes.data(), '\n', bytes.size())) {
    end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data()) + 1;
  }
  if (bytes.size() >= 2) {
    const std::string_view before_last = bytes.substr(0, bytes.size() - 1);
    if (const void* cr = ::memrchr(before_last.data(), '\r', before_last.size())) {
      const auto at = static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data());
      if (bytes[at + 1] != '\n') end = std::max(end, at + 1);
    }
  }
  if (end != 0 || form_.mixed || bytes.size() < 2) return end;
  const TextEncoding encoding = ascii_piece_ ? TextEncoding::kCp932 : form_.encoding;
  const std::size_t lowest = bytes.size() > kCutReach ? bytes.size() - kCutReach : 1;
  for (std::size_t p = bytes.size() - 1; p >= lowest; --p) {
    if (MayEndBefore(bytes, p, encoding)) return p;
  }
  return 0;
}

std::string_view Cp932CrLfReading::Convert(std::string_view piece, char* room) {
  const bool text_start = text_start_;
  text_start_ = false;
  if (ascii_piece_ || (form_.encoding == TextEncoding::kCp932 && !form_.mixed)) {
    if (lines_to_judge_ && encoding::HasSuspects(piece) && HasLinesOfOtherEncodings(piece)) {
      form_.mixed = true;
      restart_ = true;
      return {};
    }
    if (form_.line_end == LineEnd::kCrLf) return piece;
  }
  Cp932Writer writer(room, form_.line_end);
  if (form_.mixed) {
    ConvertByLine(piece, form_.encoding, writer, state_->run, text_start);
  } else if (!ConvertAs(piece, ascii_piece_ ? TextEncoding::kCp932 : form_.encoding, writer,
                        state_->iso, text_start) &&
             !forced_) {
    form_.mixed = true;  // read again, by line
    restart_ = true;
    return {};
  }
  return {room, writer.Finish()};
}

std::string ToCp932CrLf(std::string_view bytes, TextForm form) {
  std::string out(Cp932CrLfCapacity(bytes.size()), '\0');
  out.resize(ConvertToCp932CrLf(bytes, form, out.data()));
  return out;
}

Cp932CrLfText AsCp932CrLf(std::string bytes) {
  Cp932CrLfText text;
  text.form = DetectTextForm(bytes);
  if (text.form.IsCp932CrLf()) {
    text.bytes = std::move(bytes);
    return text;
  }
  text.bytes.resize(Cp932CrLfCapacity(bytes.size()));
  text.bytes.resize(ConvertDetectedToCp932CrLf(bytes, text.form, text.bytes.data()));
  return text;
}

}  // namespace zvk
