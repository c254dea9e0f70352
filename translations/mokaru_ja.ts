<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Mokaru</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が正しくありません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>ファイルは使用中です</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list.</source>
        <translation>F1 か Esc でこの一覧を閉じます。</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program, %2 what is wrong with its arguments</extracomment>
        <translation>%1: %2
「%1 --help」で使い方を表示します。
</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the full stop the error box puts after a description that has none</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>%1の列</translation>
    </message>
    <message>
        <source>%1 header</source>
        <translation>%1の見出し</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>%1 行目、%2</translation>
    </message>
    <message>
        <source>Table of %1 rows and %2 columns</source>
        <translation>%1 行 %2 列の表</translation>
    </message>
    <message>
        <source>Heading level %1, %2</source>
        <translation>見出しレベル %1、%2</translation>
    </message>
    <message>
        <source>No heading below</source>
        <translation>この下に見出しはありません</translation>
    </message>
    <message>
        <source>No heading above</source>
        <translation>この上に見出しはありません</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>No table below</source>
        <translation>この下に表はありません</translation>
    </message>
    <message>
        <source>No table above</source>
        <translation>この上に表はありません</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>ストリームを読み込めませんでした</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
</TS>
