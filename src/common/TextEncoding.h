// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Japanese encodings and line ends a text file may have been converted
// to, and reading such a file as its CP932 CR LF form: the form every
// byte-level search and the viewer work on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zvk {

enum class TextEncoding {
  kCp932,  // also every file of ASCII alone
  kUtf8,
  kUtf8Bom,  // UTF-8 that starts with EF BB BF, left out when read
  kEucJp,
  kIso2022Jp,
};

enum class LineEnd {
  kCrLf,  // also a text without any line end
  kLf,
  kCr,
};

struct TextForm {
  TextEncoding encoding = TextEncoding::kCp932;
  LineEnd line_end = LineEnd::kCrLf;
  // Parts of the text are in other encodings (a log converted and then
  // appended to by a program that writes CP932, a line of ISO-2022-JP in a
  // CP932 log): each line is read in the encoding it decodes in
  // (LineEncoding), `encoding` being the text's own where it decodes in it.
  bool mixed = false;
  bool operator==(const TextForm&) const = default;
  // Nothing to convert: the bytes are read as they are.
  bool IsCp932CrLf() const {
    return encoding == TextEncoding::kCp932 && line_end == LineEnd::kCrLf && !mixed;
  }
};

// The encoding and line end of `bytes`, judged on their start (the first
// 16 KB; a file of ASCII alone there is looked at from its first other
// byte). An encoding other than CP932 is taken only when the bytes are
// valid in it and uchardet names it too; whatever is in doubt is CP932.
// Line ends: CR LF when there is any, else LF, else CR.
// A text taken for CP932 is read to its end for a line of UTF-8 or of
// ISO-2022-JP, which makes it `mixed`; whether a text of another encoding
// is, its conversion tells (ConvertDetectedToCp932CrLf).
TextForm DetectTextForm(std::string_view bytes);

// For a reader that has the text in pieces as it reads it, and looks at each
// while it is in the processor's cache: false when the piece holds nothing
// a line of UTF-8 or ISO-2022-JP in a CP932 text could start with (given
// the three bytes before it as well, a start that spans two pieces is
// seen). DetectTextForm(bytes, false) then reads no line for them.
bool MayHoldOtherEncodings(std::string_view piece);
TextForm DetectTextForm(std::string_view bytes, bool may_hold_other_encodings);

// The encoding one line of a text whose own is `text_encoding` is read in,
// when the text is mixed: UTF-8 when the line is valid UTF-8 and holds a
// character of three bytes (or of any length, in a text of UTF-8: CP932
// text is all but never valid UTF-8, while UTF-8 text often is valid CP932);
// ISO-2022-JP when it holds no byte of 0x80 or more and a JIS escape (or
// any 7-bit line, in a text of ISO-2022-JP); EUC-JP, in a text of EUC-JP,
// when it is valid EUC-JP; else CP932 when it is valid CP932; else the
// text's own. A line includes its line end.
TextEncoding LineEncoding(std::string_view line, TextEncoding text_encoding);

// The line end of `bytes`, for a file whose encoding is given.
LineEnd DetectLineEnd(std::string_view bytes);

// The encoding a user names ("UTF-8", "utf8", "EUC-JP", "ISO-2022-JP",
// "JIS", "CP932", "Shift_JIS", "SJIS"; any letter case), or nothing.
std::optional<TextEncoding> EncodingNamed(std::string_view name);
// The names EncodingNamed takes first, as a list for messages and help.
inline constexpr std::string_view kEncodingNames = "CP932, UTF-8, EUC-JP, ISO-2022-JP";

// How the encoding is shown: "Shift-JIS", "UTF-8", "UTF-8 (BOM)", "EUC-JP",
// "ISO-2022-JP"; and the line end: "CR LF", "LF", "CR".
std::u16string_view EncodingDisplayName(TextEncoding encoding);
std::u16string_view LineEndDisplayName(LineEnd line_end);

// Room ConvertToCp932CrLf needs for `size` bytes of input.
constexpr std::size_t Cp932CrLfCapacity(std::size_t size) { return 2 * size + 2; }

// `bytes` of `form` as CP932 with CR LF line ends, into `out`, which has
// room for Cp932CrLfCapacity(bytes.size()) bytes; the number written.
// A character CP932 has no code for, and bytes that are no character of
// the encoding, become the byte FF, which is no CP932 character either (it
// shows as U+FFFD, as any such byte of a CP932 log does). Line ends: with
// LF, an LF without a CR before it gets one; with CR, a CR without an LF
// after it gets one; other bytes keep their place. Never fails.
std::size_t ConvertToCp932CrLf(std::string_view bytes, TextForm form, char* out);

// As ConvertToCp932CrLf, for a form that detection gave: where the bytes
// stop decoding in `form`'s encoding (a part written in another), they are
// converted again line by line, and `form` becomes mixed. A text of one
// encoding is converted once, as ConvertToCp932CrLf converts it.
std::size_t ConvertDetectedToCp932CrLf(std::string_view bytes, TextForm& form, char* out);

// The same into a string.
std::string ToCp932CrLf(std::string_view bytes, TextForm form);

// A text read in pieces (a log searched as it is read, so that it is never
// held whole) converted piece by piece into the same CP932 CR LF bytes as
// ConvertDetectedToCp932CrLf gives for the whole, or ConvertToCp932CrLf
// with a forced encoding. Each piece ends where a character ends in both
// forms: after a line end where the piece holds one, else (a line longer
// than what is read) before a byte that starts a character in any state
// of the encoding; a mixed text's pieces end after line ends only.
class Cp932CrLfReading {
 public:
  explicit Cp932CrLfReading(std::optional<TextEncoding> forced = std::nullopt);
  ~Cp932CrLfReading();
  Cp932CrLfReading(const Cp932CrLfReading&) = delete;
  Cp932CrLfReading& operator=(const Cp932CrLfReading&) = delete;

  // How many bytes of `bytes` (what is read of the text after the pieces
  // taken) the next piece takes; 0 when more must be read first, to tell
  // the form or to end a piece, or when `at_end` (the text ends with
  // `bytes`) and `bytes` is empty.
  std::size_t NextPiece(std::string_view bytes, bool at_end);
  // The piece NextPiece gave as CP932 CR LF: the piece itself when it
  // needs no conversion, else converted into `room`, which has
  // Cp932CrLfCapacity(piece.size()) bytes. Nothing, and restart() set, when
  // the piece shows that the text mixes encodings: it is then read again
  // from its start, its form mixed.
  std::string_view Convert(std::string_view piece, char* room);
  bool restart() const { return restart_; }
  // Whether Convert gives the piece NextPiece gave back as it is (unless it
  // finds that the text mixes encodings): a reader may then read the text
  // in place, where its CP932 CR LF form is to stand.
  bool KeepsPiece() const {
    return (ascii_piece_ || (form_.encoding == TextEncoding::kCp932 && !form_.mixed)) &&
           form_.line_end == LineEnd::kCrLf;
  }
  // Back to the text's start, the form kept.
  void Restart();
  // How the text was written, as far as the pieces taken tell.
  const TextForm& form() const { return form_; }

 private:
  enum class Stage : std::uint8_t { kLineEnd, kEncoding, kKnown };
  std::size_t PieceEnd(std::string_view bytes, bool at_end) const;

  std::optional<TextEncoding> forced_;
  TextForm form_;
  Stage stage_ = Stage::kLineEnd;
  bool past_first_window_ = false;  // ASCII pieces taken before the form was known
  bool ascii_piece_ = false;        // the piece taken is one of them
  bool lines_to_judge_ = false;     // CP932: each piece is read for lines of others
  bool text_start_ = true;
  bool restart_ = false;
  // Where the converters stand between pieces.
  struct State;
  std::unique_ptr<State> state_;
};

// A text read whole as its CP932 CR LF form: detected, then converted (or,
// in CP932 CR LF already, the bytes themselves).
struct Cp932CrLfText {
  std::string bytes;
  TextForm form;  // how the text was written
};
Cp932CrLfText AsCp932CrLf(std::string bytes);

}  // namespace zvk
