#pragma once
// The texts of the log viewer, the search-string dialog and the viewer-choice
// dialog. The file-failure messages are the shared ones (common/CommonTexts.h).
#include <string_view>

namespace zvk::msg {

// The search-string dialog (Form8).
inline constexpr std::u16string_view kFindDialogTitle = u"検索文字";
inline constexpr std::u16string_view kFindFrame = u"検索する文字列";
inline constexpr std::u16string_view kFindWhole = u"全体一致";
inline constexpr std::u16string_view kFindPattern = u"パターン一致";
inline constexpr std::u16string_view kFindOk = u"O   K";
inline constexpr std::u16string_view kFindCancel = u"Cancel";
// An empty search string, in the dialog and in a viewer window (title 「注意」).
inline constexpr std::u16string_view kFindTextMissing = u"検索文字を指定してください。";
// No further occurrence, up or down (title 「確 認」).
inline constexpr std::u16string_view kFindNoMore = u"検索対象の文字はありません。";

// The viewer window (Form9): menus, toolbar tips, the size panel.
inline constexpr std::u16string_view kViewerSearchMenu = u"検索(&S)";
inline constexpr std::u16string_view kViewerFindSetup = u"文字設定(&M)";
inline constexpr std::u16string_view kViewerFindUp = u"上に検索(&H)";
inline constexpr std::u16string_view kViewerFindDown = u"下に検索(&L)";
inline constexpr std::u16string_view kViewerClose = u"終了(&X)";
inline constexpr std::u16string_view kViewerViewMenu = u"表示(&D)";
inline constexpr std::u16string_view kViewerFont = u"文字(&J)";
inline constexpr std::u16string_view kViewerBackColor = u"背景色(&C)";
inline constexpr std::u16string_view kViewerTipFindSetup = u"検索文字の設定";
inline constexpr std::u16string_view kViewerTipUp = u"上に検索";
inline constexpr std::u16string_view kViewerTipDown = u"下に検索";
// Follows the log's size in bytes: " 12345ﾊﾞｲﾄ".
inline constexpr std::u16string_view kViewerBytes = u"ﾊﾞｲﾄ";
// The encoding panel: "文字コード: UTF-8", and "  改行: LF" after it for a
// log whose line ends are not CR LF.
inline constexpr std::u16string_view kViewerEncoding = u"文字コード: ";
inline constexpr std::u16string_view kViewerLineEnd = u"  改行: ";

// The external viewer could not be started (no icon, title 「注意」).
inline constexpr std::u16string_view kExternalViewerMissing =
    u"指定された外部ビュワーが見つかりません";

// The viewer-choice dialog (frmVuwer).
inline constexpr std::u16string_view kViewerChoiceTitle = u"ログビュワーの設定";
inline constexpr std::u16string_view kViewerStandard = u"標準を使用";
inline constexpr std::u16string_view kViewerExternal = u"外部を使用";
inline constexpr std::u16string_view kViewerBrowse = u"参照";
inline constexpr std::u16string_view kViewerInUse = u"使用するビュワー";
inline constexpr std::u16string_view kViewerChoiceOk = u"O     K";
inline constexpr std::u16string_view kViewerChoiceCancel = u"Canncel";
// The browse dialog: the design's caption; on Linux it lists every file.
inline constexpr std::u16string_view kViewerBrowseFilter = u"EXE(*.EXE)";

}  // namespace zvk::msg
