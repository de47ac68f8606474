#pragma once
// Texts the log scan shows to the user.
#include <string_view>

namespace zvk::msg {

// Caption of the progress frame while a log is read and searched.
inline constexpr std::u16string_view kProgressCaption = u"進行状況　";

// The extractor's failures. The two full-width blanks belong to the text.
inline constexpr std::u16string_view kExtractUnexpected = u"予期されないエラーが発生しました。　　";
inline constexpr std::u16string_view kSizeAndNameMayFail =
    u"ダウンロードファイル名、ファイルの大きさが\n検索できない可能性があります。";
inline constexpr std::u16string_view kHeaderMayFail = u"うまく検索できないかもしれません";
inline constexpr std::u16string_view kForumMayFail = u"フォーラム名が検索できないかもしれません";
inline constexpr std::u16string_view kLibraryMayFail =
    u"ライブラリー名が検索できないかもしれません";

inline constexpr std::u16string_view kRecordLimit =
    u"検索数がだいぶ増えました。\nデータを分割保存して下さい。";

}  // namespace zvk::msg
