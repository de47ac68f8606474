<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ArchiveTexts</name>
    <message>
        <source>書庫に入れるファイルが指定されていません。</source>
        <translation>No files were given to put into the archive.</translation>
    </message>
    <message>
        <source>LZH 書庫ではありません。</source>
        <translation>This is not an LZH archive.</translation>
    </message>
    <message>
        <source>書庫が壊れています。</source>
        <translation>The archive is damaged.</translation>
    </message>
    <message>
        <source>書庫が壊れています（先頭から %1 バイトの所）。</source>
        <translation>The archive is damaged (at byte %1 from its start).</translation>
    </message>
    <message>
        <source>CRC が一致しません。書庫の中のデータが壊れています。</source>
        <translation>The CRC does not match. The data in the archive is damaged.</translation>
    </message>
    <message>
        <source>この圧縮方式には対応していません。</source>
        <translation>This compression method is not supported.</translation>
    </message>
    <message>
        <source>展開先の外を指す名前か、ファイル名として使えない名前です。</source>
        <translation>The name points outside the destination or cannot be used as a file name.</translation>
    </message>
    <message>
        <source>4 GB 以上のファイルは書庫に入れられません。</source>
        <translation>Files of 4 GB or more cannot be put into an archive.</translation>
    </message>
    <message>
        <source>書庫に入っていません。</source>
        <translation>It is not in the archive.</translation>
    </message>
    <message>
        <source>書庫の中のデータがファイルと一致しません。</source>
        <translation>The data in the archive does not match the file.</translation>
    </message>
    <message>
        <source>展開すると書庫の中の 10,000 倍を超える大きさになるため、展開していません。</source>
        <translation>Not extracted: it would grow to more than 10,000 times its size in the archive.</translation>
    </message>
    <message>
        <source>ほかのプログラムがこの書庫に書き込んでいて、終わりませんでした。書庫は元のままです。</source>
        <translation>Another program is writing to this archive and did not finish. The archive is unchanged.</translation>
    </message>
    <message>
        <source>解凍を中止しました。それまでに解凍したファイルは残っています。</source>
        <translation>Extraction stopped. The files extracted before remain.</translation>
    </message>
</context>
<context>
    <name>ArchivingTexts</name>
    <message>
        <source>正しく圧縮されませんでした。</source>
        <translation>The files were not packed correctly.</translation>
    </message>
    <message>
        <source>ファイルの圧縮</source>
        <translation>Compress files</translation>
    </message>
    <message>
        <source>種 類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>表示の設定</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>ログが</source>
        <translation>When</translation>
    </message>
    <message>
        <source>個以上の時、メッセージの表示</source>
        <translation>or more logs, remind me</translation>
    </message>
    <message>
        <source>メッセージを表示しない</source>
        <translation>Do not remind me</translation>
    </message>
    <message>
        <source>圧縮後に元ファイルを消去する</source>
        <translation>Delete the logs after packing</translation>
    </message>
    <message>
        <source>圧縮先のファイル名</source>
        <translation>Archive file name</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>再設定</source>
        <translation>Recount</translation>
    </message>
    <message>
        <source>ほかのプログラムが書庫に書き込んでいます。終わるのを待っています．．．</source>
        <translation>Another program is writing to the archive. Waiting for it to finish...</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Canncel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存場所</source>
        <translation>Save in</translation>
    </message>
    <message>
        <source>圧縮ファイルの保存先</source>
        <translation>Where to save the archive</translation>
    </message>
    <message>
        <source>ディレクトリー %1 が見つかりません。
作成しますか？</source>
        <translation>The directory %1 cannot be found.
Create it?</translation>
    </message>
    <message>
        <source>パス %1 が無効です。</source>
        <translation>The path %1 is not valid.</translation>
    </message>
    <message>
        <source>書庫を読み返したところ、ログと一致しないものがありました。ログは消去していません。</source>
        <translation>Reading the archive back, some of it did not match the logs. No log was deleted.</translation>
    </message>
    <message>
        <source>圧縮の後に変更されたため、次のログは消去していません。</source>
        <translation>These logs changed after packing and were not deleted:</translation>
    </message>
    <message>
        <source>名前を書庫に記録できないため、次のログは圧縮していません。</source>
        <translation>These logs were not packed because the archive cannot hold their names:</translation>
    </message>
    <message>
        <source>ログ %1 個を圧縮しました。
書庫： %2</source>
        <translation>Logs packed: %1
Archive: %2</translation>
    </message>
    <message>
        <source>書庫を読み返して確かめ、ログ %1 個を消去しました。</source>
        <translation>Checked by reading the archive back. Logs deleted: %1</translation>
    </message>
    <message>
        <source>消去したログはありません。</source>
        <translation>No log was deleted.</translation>
    </message>
    <message>
        <source>ログファイルが だいぶ増えました。&#x3000;圧縮して保存しますか？</source>
        <translation>There are many log files now. Pack them into an archive?</translation>
    </message>
    <message>
        <source>圧縮ファイルの解凍</source>
        <translation>Extract an archive</translation>
    </message>
    <message>
        <source>解凍ファイルの指定</source>
        <translation>Archive to extract</translation>
    </message>
    <message>
        <source>解凍先の指定</source>
        <translation>Extract to</translation>
    </message>
    <message>
        <source>O     K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>  種類： %1</source>
        <translation>  Type: %1</translation>
    </message>
    <message>
        <source>解凍ファイルが指定されていません</source>
        <translation>No archive has been chosen</translation>
    </message>
    <message>
        <source>解凍したファイルはありません。
解凍先： %1</source>
        <translation>No file was extracted.
Destination: %1</translation>
    </message>
    <message>
        <source>ファイル %1 個を解凍しました。
解凍先： %2</source>
        <translation>Files extracted: %1
Destination: %2</translation>
    </message>
    <message>
        <source>ファイル %1 個を解凍しました（うち %2 個は上書き）。
解凍先： %3</source>
        <translation>Files extracted: %1 (replacing a file there: %2)
Destination: %3</translation>
    </message>
    <message>
        <source>解凍を中止しました。</source>
        <translation>Extraction stopped.</translation>
    </message>
    <message>
        <source>同じ名前のファイルがあったため、%1 個は解凍していません。</source>
        <translation>Not extracted because a file of the same name was there: %1</translation>
    </message>
    <message>
        <source>ファイルでないもの、展開を断ったもの %1 個は飛ばしました。</source>
        <translation>Skipped as no file or declined: %1</translation>
    </message>
    <message>
        <source>「%1」は書庫の中では %2 バイトですが、展開すると %3 バイトになります。
ディスクをあふれさせる書庫かもしれません。展開しますか？</source>
        <translation>“%1” takes %2 bytes in the archive but %3 bytes extracted.
The archive may be made to fill the disk. Extract it?</translation>
    </message>
    <message>
        <source>同じ名前のファイルがあります。上書きしますか？

%1
今あるファイル： %2
書庫のファイル： %3</source>
        <translation>A file of the same name is there. Replace it?

%1
File there: %2
File in the archive: %3</translation>
    </message>
    <message>
        <source>%1 バイト  %2</source>
        <translation>%1 bytes  %2</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>パスの途中にディレクトリでないものがあります。</source>
        <translation>A part of the path is not a directory.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しているか、多すぎます。</source>
        <translation>The symbolic links form a loop or are too many.</translation>
    </message>
    <message>
        <source>パスが長すぎます。</source>
        <translation>The path is too long.</translation>
    </message>
    <message>
        <source>ファイルではなくディレクトリです。</source>
        <translation>This is a directory, not a file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎて、メモリに読み込めません。</source>
        <translation>The file is too large to be read into memory.</translation>
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation>Out of memory.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>検索ファィルのディレクトリィー指定(&amp;K)</source>
        <translation>Choose the Log Directory...(&amp;K)</translation>
    </message>
    <message>
        <source>検索ファイルの指定(&amp;S)</source>
        <translation>Choose a Log File...(&amp;S)</translation>
    </message>
    <message>
        <source>ディレクトリィー指定の解除(&amp;T)</source>
        <translation>Clear the Log Directory(&amp;T)</translation>
    </message>
    <message>
        <source>ファイル指定の解除(&amp;D)</source>
        <translation>Clear the Log File(&amp;D)</translation>
    </message>
    <message>
        <source>履歴の分割保存(&amp;H)</source>
        <translation>Split Off History...(&amp;H)</translation>
    </message>
    <message>
        <source>履歴の読込み(&amp;R)</source>
        <translation>Read History...(&amp;R)</translation>
    </message>
    <message>
        <source>オリジナル(&amp;O)</source>
        <translation>Original(&amp;O)</translation>
    </message>
    <message>
        <source>CＳＶ型保存(&amp;V)</source>
        <translation>CSV(&amp;V)</translation>
    </message>
    <message>
        <source>保存先の指定(&amp;N)</source>
        <translation>Save Directory...(&amp;N)</translation>
    </message>
    <message>
        <source>ファイルの圧縮(&amp;L)</source>
        <translation>Compress Files...(&amp;L)</translation>
    </message>
    <message>
        <source>圧縮ファイルの解凍(&amp;Z)</source>
        <translation>Extract an Archive...(&amp;Z)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Exit(&amp;X)</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>Undo(&amp;U)</translation>
    </message>
    <message>
        <source>削除(&amp;X)</source>
        <translation>Delete(&amp;X)</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>貼付け(&amp;P)</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>全データの削除(&amp;A)</source>
        <translation>Delete All Records(&amp;A)</translation>
    </message>
    <message>
        <source>ダウンロードファイルの検索(&amp;S)</source>
        <translation>Search for Downloads(&amp;S)</translation>
    </message>
    <message>
        <source>ダウンロードファィルの強制検索(&amp;H)</source>
        <translation>Search All Logs Again(&amp;H)</translation>
    </message>
    <message>
        <source>ログファイル中の文字列検索(&amp;M)</source>
        <translation>Search the Logs for Text...(&amp;M)</translation>
    </message>
    <message>
        <source>ログファイルの表示(&amp;L)</source>
        <translation>Show the Log(&amp;L)</translation>
    </message>
    <message>
        <source>ログビュワーの設定(&amp;R)</source>
        <translation>Log Viewer...(&amp;R)</translation>
    </message>
    <message>
        <source>日付順(&amp;D)</source>
        <translation>By Date(&amp;D)</translation>
    </message>
    <message>
        <source>データ名(&amp;F)</source>
        <translation>By Data Name(&amp;F)</translation>
    </message>
    <message>
        <source>フォーラム名(&amp;R)</source>
        <translation>By Forum(&amp;R)</translation>
    </message>
    <message>
        <source>作者(&amp;P)</source>
        <translation>By Author(&amp;P)</translation>
    </message>
    <message>
        <source>昇順(&amp;U)</source>
        <translation>Ascending(&amp;U)</translation>
    </message>
    <message>
        <source>降順(&amp;D)</source>
        <translation>Descending(&amp;D)</translation>
    </message>
    <message>
        <source>文字(&amp;M)</source>
        <translation>Font...(&amp;M)</translation>
    </message>
    <message>
        <source>背景色(&amp;H)</source>
        <translation>Background Colour...(&amp;H)</translation>
    </message>
    <message>
        <source>表示位置の変更(&amp;C)</source>
        <translation>Move Columns...(&amp;C)</translation>
    </message>
    <message>
        <source>検索(履歴データの）（&amp;K）</source>
        <translation>Find in the History...(&amp;K)</translation>
    </message>
    <message>
        <source>統計(&amp;T)</source>
        <translation>Statistics(&amp;T)</translation>
    </message>
    <message>
        <source>目次(&amp;M)</source>
        <translation>Contents(&amp;M)</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>About(&amp;A)</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>Run(&amp;R)</translation>
    </message>
    <message>
        <source>表示(&amp;D)</source>
        <translation>View(&amp;D)</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>保存スタイル(&amp;C)</source>
        <translation>Save Style(&amp;C)</translation>
    </message>
    <message>
        <source>並べ替え(&amp;S)</source>
        <translation>Sort(&amp;S)</translation>
    </message>
    <message>
        <source>並べ替え方法(&amp;H)</source>
        <translation>Sort Order(&amp;H)</translation>
    </message>
    <message>
        <source>履歴の分割保存</source>
        <translation>Split off history</translation>
    </message>
    <message>
        <source>履歴の読込</source>
        <translation>Read history</translation>
    </message>
    <message>
        <source>ディレクトリィーの指定</source>
        <translation>Choose the log directory</translation>
    </message>
    <message>
        <source>ファイルの指定</source>
        <translation>Choose a log file</translation>
    </message>
    <message>
        <source>ディレクトリィー指定解除</source>
        <translation>Clear the log directory</translation>
    </message>
    <message>
        <source>ファイルの指定解除</source>
        <translation>Clear the log file</translation>
    </message>
    <message>
        <source>指定範囲の削除</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>指定範囲への貼付</source>
        <translation>Paste into the selection</translation>
    </message>
    <message>
        <source>指定範囲のコピー</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>検索開始</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>強制検索開始</source>
        <translation>Search all logs again</translation>
    </message>
    <message>
        <source>昇順のソート</source>
        <translation>Sort ascending</translation>
    </message>
    <message>
        <source>降順のソート</source>
        <translation>Sort descending</translation>
    </message>
    <message>
        <source>日付順のソート</source>
        <translation>Sort by date</translation>
    </message>
    <message>
        <source>データ名順のソート</source>
        <translation>Sort by data name</translation>
    </message>
    <message>
        <source>フォーラム名順のソート</source>
        <translation>Sort by forum</translation>
    </message>
    <message>
        <source>作者ＩＤ順のソート</source>
        <translation>Sort by author ID</translation>
    </message>
    <message>
        <source>文字列の検索</source>
        <translation>Search the logs for text</translation>
    </message>
    <message>
        <source>ログの表示</source>
        <translation>Show the log</translation>
    </message>
    <message>
        <source>ファイルの圧縮</source>
        <translation>Compress files</translation>
    </message>
    <message>
        <source>ファイルの解凍</source>
        <translation>Extract an archive</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>注 意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>確 認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>検索終了</source>
        <translation>Search Finished</translation>
    </message>
    <message>
        <source>上書き</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>スキップ</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>すべて上書き</source>
        <translation>Overwrite All</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>指定されたファイルが見つかりません。</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>デバイスＩ／Ｏエラーです。</source>
        <translation>A device input/output error occurred.</translation>
    </message>
    <message>
        <source>ディスクを確認して下さい。</source>
        <translation>Please check the disk.</translation>
    </message>
    <message>
        <source>このファイルは使用中です.ファイルを覗いていませんか？</source>
        <translation>This file is in use. Is another program looking at it?</translation>
    </message>
    <message>
        <source>Shift-JIS で表せない文字が含まれているため書き込めません。</source>
        <translation>Cannot be written: it holds characters that Shift-JIS cannot represent.</translation>
    </message>
    <message>
        <source>予期されないエラーが発生しました。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めませんでした。</source>
        <translation>The settings file could not be written.</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした。</source>
        <translation>The settings file could not be read.</translation>
    </message>
    <message>
        <source>二重起動を防ぐロックファイルを開けませんでした。</source>
        <translation>The lock file that keeps a second copy from starting could not be opened.</translation>
    </message>
    <message>
        <source>二重起動を防ぐロックファイルの場所が、自分だけのものではないため使えません。</source>
        <translation>The lock file that keeps a second copy from starting cannot be used: its place is not yours alone.</translation>
    </message>
    <message>
        <source>%1「%2」
%3</source>
        <translation>%1 “%2”
%3</translation>
    </message>
</context>
<context>
    <name>FontTexts</name>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>色の設定</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>フォント名(&amp;F):</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>スタイル(&amp;Y):</source>
        <translation>St&amp;yle:</translation>
    </message>
    <message>
        <source>サイズ(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>効果</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>取り消し線(&amp;K)</source>
        <translation>Stri&amp;keout</translation>
    </message>
    <message>
        <source>下線(&amp;U)</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>色(&amp;C):</source>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>サンプル</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Aaあぁアァ亜宇</source>
        <translation>Aaあぁアァ亜宇</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>太字 斜体</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>栗色</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>オリーブ</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>紺</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>緑青</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>灰色</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>銀色</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>黄緑</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>赤紫</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>カスタム</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message>
        <source>履歴Ｄａｔａ読込中．．．</source>
        <translation>Reading the history...</translation>
    </message>
    <message>
        <source>Win31 履歴を Win95 に変換中です．．</source>
        <translation>Converting the Win31 history to Win95...</translation>
    </message>
    <message>
        <source>ダウンロード履歴</source>
        <translation>Download History</translation>
    </message>
    <message>
        <source>履歴ファイルを保存できませんでした。</source>
        <translation>The history file could not be saved.</translation>
    </message>
    <message>
        <source>履歴ファイルを読み込めませんでした。</source>
        <translation>The history file could not be read.</translation>
    </message>
    <message>
        <source>設定ファイルの表示位置が、履歴ファイルを保存したときの並びと違っています。
履歴ファイルを保存したときの並びで表示します。</source>
        <translation>The column order of the settings file differs from the order the history file was saved in.
The columns are shown in the order the history file was saved in.</translation>
    </message>
    <message>
        <source>この保存先の履歴は、ほかの ZOVEKA か zvk scan が使っています。そちらが終わってから、もう一度実行して下さい。</source>
        <translation>The history of this save directory is in use by another ZOVEKA or zvk scan. Please try again when it has finished.</translation>
    </message>
    <message>
        <source>履歴を守るロックファイルを開けませんでした。</source>
        <translation>The lock file that guards the history could not be opened.</translation>
    </message>
    <message>
        <source>履歴を守るロックファイルが、自分の通常のファイルではないため使えません。</source>
        <translation>The lock file that guards the history cannot be used: it is not a regular file of yours.</translation>
    </message>
    <message>
        <source>削除範囲が最後のデータ行を越えています</source>
        <translation>The range to delete goes past the last record</translation>
    </message>
    <message>
        <source>削除範囲が大きすぎます</source>
        <translation>The range to delete is too large</translation>
    </message>
    <message>
        <source>コピー範囲が大きすぎます</source>
        <translation>The range to copy is too large</translation>
    </message>
    <message>
        <source>履歴の分割保存</source>
        <translation>Split Off History</translation>
    </message>
    <message>
        <source>選択部分の保存</source>
        <translation>Save the selection</translation>
    </message>
    <message>
        <source>全ての保存</source>
        <translation>Save everything</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ファイル名を入力してください</source>
        <translation>Please enter a file name</translation>
    </message>
    <message>
        <source>ファイル名が不正です</source>
        <translation>The file name is not valid</translation>
    </message>
    <message>
        <source>拡張子は .DLO にしてください</source>
        <translation>Please give the file the extension .DLO</translation>
    </message>
    <message>
        <source>セーブするデータが最後のデータ行を越えています</source>
        <translation>The records to save go past the last record</translation>
    </message>
    <message>
        <source>同じファイル名があります。
上書きしますか？</source>
        <translation>A file of this name exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>ファイル名を確認して下さい</source>
        <translation>Please check the file name</translation>
    </message>
    <message>
        <source>保存できません</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>O   K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>指定ファイルの読込み</source>
        <translation>Read a History File</translation>
    </message>
    <message>
        <source>ファィル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>ファイルを指定してください。</source>
        <translation>Please choose a file.</translation>
    </message>
    <message>
        <source>検索文字</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>検索文字列</source>
        <translation>Find what</translation>
    </message>
    <message>
        <source>対象</source>
        <translation>Look in</translation>
    </message>
    <message>
        <source>大小文字を区別</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>検&#x3000;&#x3000;&#x3000;&#x3000;索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>検索文字はありません。</source>
        <translation>The text was not found.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>DL年月日</source>
        <translation>DL date</translation>
    </message>
    <message>
        <source>データ名</source>
        <translation>Data name</translation>
    </message>
    <message>
        <source>フォーラム名</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Lib No</source>
        <translation>Lib No</translation>
    </message>
    <message>
        <source>製作者 ID</source>
        <translation>Author ID</translation>
    </message>
    <message>
        <source>備&#x3000;考</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>DL FileName</source>
        <translation>DL file name</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>履歴ファイルには %1 件の記録がありますが、表示できるのは最初の %2 件までです。
残りの記録はファイルに残り、終了時にもそのまま保存されます。
「履歴の分割保存」で記録を分けて、表に空きを作って下さい。</source>
        <translation>The history file holds %1 records, but only the first %2 can be shown.
The other records stay in the file and are saved as they are at exit.
Use “Split Off History” to split the records and make room in the table.</translation>
    </message>
    <message>
        <source>( %1行 ～  %2行)</source>
        <translation>(rows %1 to %2)</translation>
    </message>
    <message>
        <source>ログデータ %1 を
このまま保存しますか？</source>
        <translation>Keep the log data %1
as it is?</translation>
    </message>
    <message>
        <source>制作者 ID</source>
        <translation>Author ID</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>LogSearchTexts</name>
    <message>
        <source>全ログファイル中の文字検索</source>
        <translation>Search All Logs for Text</translation>
    </message>
    <message>
        <source>ログファイルを読み込めませんでした。</source>
        <translation>The log file could not be read.</translation>
    </message>
    <message>
        <source>ログファイルのフォルダを読み込めませんでした。</source>
        <translation>The folder of the log files could not be read.</translation>
    </message>
    <message>
        <source>検索文字を入力してください。</source>
        <translation>Please enter the text to search for.</translation>
    </message>
    <message>
        <source>検索文字を含むログファイルが有りません。</source>
        <translation>No log file holds the text.</translation>
    </message>
    <message>
        <source>検索文字(&amp;M)</source>
        <translation>Search(&amp;M)</translation>
    </message>
    <message>
        <source>検索文字の設定(&amp;S)</source>
        <translation>Set the Text...(&amp;S)</translation>
    </message>
    <message>
        <source>検索開始(&amp;G)</source>
        <translation>Start(&amp;G)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Close(&amp;X)</translation>
    </message>
    <message>
        <source>検索する文字の設定</source>
        <translation>Set the text to search for</translation>
    </message>
    <message>
        <source>検索開始</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>ログファイルの表示</source>
        <translation>Show the log</translation>
    </message>
    <message>
        <source>検索中．．%1/%2</source>
        <translation>Searching..%1/%2</translation>
    </message>
    <message>
        <source>%1読込中</source>
        <translation>%1 Reading</translation>
    </message>
    <message>
        <source>検索結果:%1 件</source>
        <translation>Found:%1</translation>
    </message>
    <message>
        <source>検索結果:該当無し</source>
        <translation>Found: none</translation>
    </message>
    <message>
        <source>検索結果:%1 件 (読めないファイル%2)</source>
        <translation>Found:%1 (unreadable files:%2)</translation>
    </message>
    <message>
        <source>検索結果:該当無し (読めないファイル%2)</source>
        <translation>Found: none (unreadable files:%2)</translation>
    </message>
</context>
<context>
    <name>MonitorTexts</name>
    <message>
        <source>ﾎﾛｸﾓ</source>
        <translation>HOROKUMO</translation>
    </message>
    <message>
        <source>view</source>
        <translation>view</translation>
    </message>
    <message>
        <source>ポップアップ</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>「履歴」の呼出し</source>
        <translation>Open the History</translation>
    </message>
    <message>
        <source>監視間隔の設定</source>
        <translation>Search Interval...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>履歴の監視</source>
        <translation>History Monitor</translation>
    </message>
    <message>
        <source>ホロクモ&#x3000;Ｗｉｎ&#x3000;３２</source>
        <translation>HOROKUMO Win 32</translation>
    </message>
    <message>
        <source>起動間隔</source>
        <translation>Search every</translation>
    </message>
    <message>
        <source>日毎</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Ｏ&#x3000;&#x3000;&#x3000;Ｋ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ｃａｎｎｃｅｌ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ログイン時にこのプログラムを起動する</source>
        <translation>Start this program at login</translation>
    </message>
    <message>
        <source>ZOVEKA.EXE を確認できません。</source>
        <translation>ZOVEKA cannot be found.</translation>
    </message>
    <message>
        <source>通知領域（システムトレイ）が見つかりません。
起動時の確認だけを行い、常駐せずに終了します。</source>
        <translation>No notification area (system tray) was found.
VESKORA runs its start-up check only and ends.</translation>
    </message>
    <message>
        <source>ログイン時の起動の設定を書き込めませんでした。</source>
        <translation>The login start entry could not be written.</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>ZOVEKA はすでに動いていますが、応答がありません。新しくは起動しません。</source>
        <translation>ZOVEKA is running already but does not answer. No second one is started.</translation>
    </message>
    <message>
        <source>開けないファイルです: </source>
        <translation>This file cannot be opened: </translation>
    </message>
    <message>
        <source>ホロクモ</source>
        <translation>HOROKUMO</translation>
    </message>
    <message>
        <source>ホロクモＷｉｎ３２</source>
        <translation>HOROKUMO Win32</translation>
    </message>
    <message>
        <source>前回検索日 ： </source>
        <translation>Last search: </translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ホロクモ  Ｗｉｎ９５&#x3000;Ｖ2．6</source>
        <translation>HOROKUMO  Win95  V2.6</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>検索デイレクトリィー</source>
        <translation>Log directory</translation>
    </message>
    <message>
        <source>検索ファイル</source>
        <translation>Log file</translation>
    </message>
    <message>
        <source>保存先の指定</source>
        <translation>Save Directory</translation>
    </message>
    <message>
        <source>Ｏ&#x3000;&#x3000;Ｋ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ｃａｎｎｓｅｌ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存先 </source>
        <translation>Save to </translation>
    </message>
    <message>
        <source>プログラムのディレクトリーにあった履歴を写せませんでした。</source>
        <translation>The history in the program&apos;s directory could not be copied.</translation>
    </message>
    <message>
        <source>ホーム</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Move Columns</translation>
    </message>
    <message>
        <source>移動する項目</source>
        <translation>Column to move</translation>
    </message>
    <message>
        <source>移動先</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>挿入位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>移動先の前</source>
        <translation>Before it</translation>
    </message>
    <message>
        <source>移動先の後</source>
        <translation>After it</translation>
    </message>
    <message>
        <source>O  K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>閉&#x3000;じ&#x3000;る</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ZOVEKA ヘルプ</source>
        <translation>ZOVEKA Help</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません：</source>
        <translation>The help file cannot be found: </translation>
    </message>
    <message>
        <source>ダウンロードの統計</source>
        <translation>Download Statistics</translation>
    </message>
    <message>
        <source>最新の状態にする(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>月ごとのダウンロード数</source>
        <translation>Downloads per month</translation>
    </message>
    <message>
        <source>ダウンロードの多いフォーラム（上位15）</source>
        <translation>Forums with most downloads (top 15)</translation>
    </message>
    <message>
        <source>日付の読める記録がありません</source>
        <translation>No record has a readable date</translation>
    </message>
    <message>
        <source>読み込めるのは保存先のディレクトリィーにある .DLO ファイルだけです。</source>
        <translation>Only the .DLO files of the save directory can be read.</translation>
    </message>
    <message>
        <source>履歴を保存できませんでした。
別のディレクトリィーに保存しますか？
（キャンセルすると、今回の履歴の変更は保存されません）</source>
        <translation>The history could not be saved.
Save it in another directory?
(With Cancel, the changes of this session to the history are not saved.)</translation>
    </message>
    <message>
        <source>履歴は保存されませんでした。</source>
        <translation>The history was not saved.</translation>
    </message>
    <message>
        <source>プログラムのディレクトリーにあった履歴を「%1」へ写しました。元のファイルはそのまま残っています。</source>
        <translation>The history in the program's directory was copied to “%1”. The original files are still there.</translation>
    </message>
    <message>
        <source>記録 %1 件&#x3000;フォーラム %2&#x3000;合計 File Size %3 バイト</source>
        <translation>Records %1   Forums %2   Total file size %3 bytes</translation>
    </message>
    <message>
        <source>集計から除いたもの：%1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>日付なし %1 件</source>
        <translation>no date: %1</translation>
    </message>
    <message>
        <source>読めない日付 %1 件</source>
        <translation>unreadable date: %1</translation>
    </message>
    <message>
        <source>フォーラム名なし %1 件</source>
        <translation>no forum: %1</translation>
    </message>
    <message>
        <source>サイズなし %1 件</source>
        <translation>no size: %1</translation>
    </message>
    <message>
        <source>読めないサイズ %1 件</source>
        <translation>unreadable size: %1</translation>
    </message>
</context>
<context>
    <name>ScanTexts</name>
    <message>
        <source>指定されたディレクトリーに 『 ログファイル 』 が見つかりません。</source>
        <translation>No log files were found in the directory.</translation>
    </message>
    <message>
        <source>検索ディレクトリィーの指定</source>
        <translation>Log Directory</translation>
    </message>
    <message>
        <source>ファイルの種類</source>
        <translation>Kind of file</translation>
    </message>
    <message>
        <source>O     K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fileの種類を指定してください。</source>
        <translation>Please choose the kind of file.</translation>
    </message>
    <message>
        <source>ドライブが準備されていません</source>
        <translation>The drive is not ready</translation>
    </message>
    <message>
        <source>ファイルの指定</source>
        <translation>Choose a Log File</translation>
    </message>
    <message>
        <source>ログファイル確認中．．．</source>
        <translation>Checking the logs...</translation>
    </message>
    <message>
        <source>検索済みログファイルの一覧を保存できませんでした。</source>
        <translation>The list of searched logs could not be saved.</translation>
    </message>
    <message>
        <source>検索済みログファイルの一覧を読み込めませんでした。</source>
        <translation>The list of searched logs could not be read.</translation>
    </message>
    <message>
        <source>進行状況&#x3000;</source>
        <translation>Progress </translation>
    </message>
    <message>
        <source>読込中</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>検索中</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>予期されないエラーが発生しました。&#x3000;&#x3000;</source>
        <translation>An unexpected error occurred.  </translation>
    </message>
    <message>
        <source>ダウンロードファイル名、ファイルの大きさが
検索できない可能性があります。</source>
        <translation>The names and sizes of the downloaded files
may not be found.</translation>
    </message>
    <message>
        <source>うまく検索できないかもしれません</source>
        <translation>The search may not find everything</translation>
    </message>
    <message>
        <source>フォーラム名が検索できないかもしれません</source>
        <translation>The forum names may not be found</translation>
    </message>
    <message>
        <source>ライブラリー名が検索できないかもしれません</source>
        <translation>The library names may not be found</translation>
    </message>
    <message>
        <source>検索数がだいぶ増えました。
データを分割保存して下さい。</source>
        <translation>The table is filling up.
Please split off a part of the history.</translation>
    </message>
    <message>
        <source>Fileを指定してください。</source>
        <translation>Please choose a file.</translation>
    </message>
    <message>
        <source> は分割保存した履歴です。</source>
        <translation> is a split-off history.</translation>
    </message>
    <message>
        <source>続けてダウンロード履歴を取り出していいですか？</source>
        <translation>Add the downloads found to it?</translation>
    </message>
    <message>
        <source>検索するログファイルはありません。(今日のログファイルは対象としません。)
今日のログフィルを検索したい場合は、ファイルの指定をして実行して下さい。</source>
        <translation>There are no logs to search. (Today&apos;s logs are left out.)
To search today&apos;s log, choose it as the log file and run the search.</translation>
    </message>
    <message>
        <source>読めなかったログ: </source>
        <translation>Logs not read: </translation>
    </message>
    <message>
        <source>名前を記録できないため読まなかったログ: </source>
        <translation>Logs not read because their names cannot be recorded: </translation>
    </message>
    <message>
        <source>ログファイル：%1</source>
        <translation>Logs:%1</translation>
    </message>
    <message>
        <source>未検索ログファイル：%1</source>
        <translation>Not searched:%1</translation>
    </message>
    <message>
        <source>既にある%1 件は追加しませんでした</source>
        <translation>Left out%1 records already in the table</translation>
    </message>
    <message>
        <source>%1 バイト</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>ViewerTexts</name>
    <message>
        <source>検索文字</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>検索する文字列</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>全体一致</source>
        <translation>Whole text</translation>
    </message>
    <message>
        <source>パターン一致</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>O   K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>検索文字を指定してください。</source>
        <translation>Please enter the text to find.</translation>
    </message>
    <message>
        <source>検索対象の文字はありません。</source>
        <translation>The text was not found.</translation>
    </message>
    <message>
        <source>検索(&amp;S)</source>
        <translation>Search(&amp;S)</translation>
    </message>
    <message>
        <source>文字設定(&amp;M)</source>
        <translation>Set the Text...(&amp;M)</translation>
    </message>
    <message>
        <source>上に検索(&amp;H)</source>
        <translation>Find Up(&amp;H)</translation>
    </message>
    <message>
        <source>下に検索(&amp;L)</source>
        <translation>Find Down(&amp;L)</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>Close(&amp;X)</translation>
    </message>
    <message>
        <source>表示(&amp;D)</source>
        <translation>View(&amp;D)</translation>
    </message>
    <message>
        <source>文字(&amp;J)</source>
        <translation>Font...(&amp;J)</translation>
    </message>
    <message>
        <source>背景色(&amp;C)</source>
        <translation>Background Colour...(&amp;C)</translation>
    </message>
    <message>
        <source>検索文字の設定</source>
        <translation>Set the text to find</translation>
    </message>
    <message>
        <source>上に検索</source>
        <translation>Find up</translation>
    </message>
    <message>
        <source>下に検索</source>
        <translation>Find down</translation>
    </message>
    <message>
        <source>指定された外部ビュワーが見つかりません</source>
        <translation>The external viewer cannot be found</translation>
    </message>
    <message>
        <source>ログビュワーの設定</source>
        <translation>Log Viewer</translation>
    </message>
    <message>
        <source>標準を使用</source>
        <translation>Built-in viewer</translation>
    </message>
    <message>
        <source>外部を使用</source>
        <translation>External viewer</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>使用するビュワー</source>
        <translation>Viewer to use</translation>
    </message>
    <message>
        <source>O     K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Canncel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>EXE(*.EXE)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>%1ﾊﾞｲﾄ</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>文字コード: %1</source>
        <translation>Encoding: %1</translation>
    </message>
    <message>
        <source>文字コード: %1  改行: %2</source>
        <translation>Encoding: %1  Line ends: %2</translation>
    </message>
</context>
</TS>
