// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translation.h"

#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"

namespace zvk {
namespace {

// The start of every .qm file, and the tags of its blocks and of the fields
// of a message that the table reads.
constexpr unsigned char kQmMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                        0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
constexpr unsigned char kMessagesBlock = 0x69;
enum QmField : unsigned char {
  kEnd = 1,
  kSourceText16 = 2,
  kTranslation = 3,
  kContext16 = 4,
  kObsolete1 = 5,
  kSourceText = 6,
  kContext = 7,
  kComment = 8,
  kObsolete2 = 9,
};

// Reads big-endian numbers and counted strings off a span of bytes; any
// read past the end leaves it failed.
class QmReader {
 public:
  explicit QmReader(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] bool AtEnd() const { return at_ >= bytes_.size(); }
  [[nodiscard]] bool Failed() const { return failed_; }
  unsigned char Byte() {
    // Past the end this gives 0, which is no QmField, so ReadMessages rejects a block that stops
    // before a message's kEnd.
    if (at_ + 1 > bytes_.size()) return Fail(), 0;
    return static_cast<unsigned char>(bytes_[at_++]);
  }
  // The most significant byte comes first: 00 00 01 02 gives 258. A number cut short still returns
  // a value, so callers must look at Failed().
  std::uint32_t Number() {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n = (n << 8) | Byte();
    return n;
  }
  std::string_view Bytes(std::uint32_t count) {
    // The count is compared with what is left, not added to at_, so a huge count cannot overflow;
    // at_ never passes the size, so the subtraction cannot wrap.
    if (failed_ || count > bytes_.size() - at_) return Fail(), std::string_view();
    const std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
  }

 private:
  // Moving to the end makes AtEnd() true as well, so loops over the reader stop after a failure.
  void Fail() {
    failed_ = true;
    at_ = bytes_.size();
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// Each pair of bytes is one code unit, high byte first: 30 42 gives U+3042. An odd last byte is
// dropped.
std::u16string FromUtf16Be(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                  static_cast<unsigned char>(bytes[i + 1]));
  }
  return text;
}

// Reads the messages block; false when it is malformed.
bool ReadMessages(std::string_view block, TranslationTable::Catalogues& messages) {
  QmReader in(block);
  while (!in.AtEnd()) {
    std::string context;
    std::u16string source;
    std::optional<std::u16string> translation;
    // Fields are taken in whatever order they come, until kEnd closes the message.
    for (bool end = false; !end && !in.Failed();) {
      switch (in.Byte()) {
        case kEnd:
          end = true;
          break;
        case kTranslation: {
          const std::uint32_t length = in.Number();
          // This length has no bytes after it and must be caught before Bytes(), which would fail
          // on it.
          if (length == 0xFFFFFFFFU) break;  // no translation
          const std::u16string text = FromUtf16Be(in.Bytes(length));
          // Later forms are still read above, since that moves the reader on to the next field.
          if (!translation) translation = text;  // the first of a plural's forms
          break;
        }
        case kSourceText:
          source = FromUtf8(in.Bytes(in.Number()));
          break;
        case kContext:
          context = std::string(in.Bytes(in.Number()));
          break;
        case kComment:
        case kSourceText16:
        case kContext16:
          // Read only to step over it. Messages that differ in nothing but their comment therefore
          // share one key.
          in.Bytes(in.Number());
          break;
        case kObsolete1:
          in.Number();
          break;
        case kObsolete2:
          break;
        default:
          // The length of an unknown field cannot be told, so there is no way to skip it.
          return false;
      }
    }
    if (in.Failed()) return false;
    if (translation && !translation->empty()) {
      // emplace keeps the first translation when a source comes twice in a context.
      messages[context].emplace(std::move(source), std::move(*translation));
    }
  }
  return true;
}

struct LanguageInForceState {
  Language language = Language::kJapanese;
  std::shared_ptr<const TranslationTable> table;
};

LanguageInForceState& State() {
  static LanguageInForceState state;
  return state;
}

}  // namespace

// After the magic come blocks of a tag byte, a four-byte length and that many bytes. Blocks with
// other tags are skipped by their length; a file of the magic alone gives an empty table.
std::optional<TranslationTable> TranslationTable::FromQm(std::string_view bytes) {
  if (bytes.size() < sizeof kQmMagic ||
      bytes.substr(0, sizeof kQmMagic) !=
          std::string_view(reinterpret_cast<const char*>(kQmMagic), sizeof kQmMagic)) {
    return std::nullopt;
  }
  TranslationTable table;
  QmReader in(bytes.substr(sizeof kQmMagic));
  while (!in.AtEnd()) {
    const unsigned char tag = in.Byte();
    const std::string_view block = in.Bytes(in.Number());
    if (in.Failed()) return std::nullopt;
    if (tag == kMessagesBlock && !ReadMessages(block, table.messages_)) return std::nullopt;
  }
  return table;
}

// The pointer leads into the table's own map, so it lasts no longer than the table.
const std::u16string* TranslationTable::Find(std::string_view catalogue,
                                             std::u16string_view source) const {
  const auto in = messages_.find(catalogue);
  if (in == messages_.end()) return nullptr;
  const auto found = in->second.find(source);
  return found == in->second.end() ? nullptr : &found->second;
}

// Replacing the table drops this owner's hold on the earlier one, and views Translate gave into
// that one may end with it.
void UseLanguage(Language language, std::shared_ptr<const TranslationTable> table) {
  State().language = language;
  State().table = language == Language::kEnglish ? std::move(table) : nullptr;
}

Language LanguageInForce() { return State().language; }

bool UseLanguageFrom(Language language, const std::filesystem::path& program_dir) {
  if (language == Language::kJapanese) {
    UseLanguage(language);
    return true;
  }
  std::optional<TranslationTable> table;
  const ReadResult read = ReadWholeFile(JoinPath(program_dir, kEnglishTranslationFile));
  if (read.status.ok()) table = TranslationTable::FromQm(read.bytes);
  // English is put in force even when the table could not be read; only the return value tells the
  // caller.
  UseLanguage(language,
              table ? std::make_shared<const TranslationTable>(std::move(*table)) : nullptr);
  return table.has_value();
}

// The result views either the table's text or the caller's `source`, so it must not outlive them.
std::u16string_view Translate(std::string_view catalogue, std::u16string_view source) {
  const TranslationTable* table = State().table.get();
  if (table == nullptr) return source;
  const std::u16string* found = table->Find(catalogue, source);
  return found == nullptr ? source : std::u16string_view(*found);
}

// One pass over the pattern, so a "%1" inside an argument is not replaced in turn. "%1/%2%%" with
// "3" and "50" gives "3/50%"; "%12" is the first argument followed by "2".
std::u16string Format(std::u16string_view pattern,
                      std::initializer_list<std::u16string_view> args) {
  std::u16string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (c == u'%' && i + 1 < pattern.size()) {
      const char16_t next = pattern[i + 1];
      if (next == u'%') {
        text += u'%';
        ++i;
        continue;
      }
      const auto index = static_cast<std::size_t>(next - u'1');
      // The range check on `next` is needed because the index of a character below '1' wraps to a
      // huge number. A "%3" with two arguments falls through and stays in the text as written.
      if (next >= u'1' && next <= u'9' && index < args.size()) {
        text += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace zvk
