<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LayoutLeaders</name>
    <message>
        <source>Shows the leading entry of each layout&apos;s best-times table. Reads mt_config.txt from the working folder and the best-times files from the folder it names.</source>
        <translation>各配置のベストタイム表の首位を表示します。作業フォルダーの mt_config.txt を読み、そこに書かれたフォルダーからベストタイムのファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Top of the tables</source>
        <translation>各表の首位</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>名無し</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Leaders of the layouts</source>
        <translation>配置ごとの首位</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>残り牌</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>LayoutLeaders keys</source>
        <translation>LayoutLeaders のキー</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>スペース、Enter</translation>
    </message>
    <message>
        <source>Update: read the best-times files again</source>
        <translation>更新：ベストタイムのファイルを読み直す</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>この一覧を表示・非表示</translation>
    </message>
    <message>
        <source>Best times read again: nothing changed.</source>
        <translation>ベストタイムを読み直しました。変わった配置はありません。</translation>
    </message>
    <message numerus="yes">
        <source>Best times read again: layouts %1 changed.</source>
        <extracomment>%1 is the list of the layouts&apos; numbers</extracomment>
        <translation>
            <numerusform>ベストタイムを読み直しました。配置 %1 が変わりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the numbers of the layouts</comment>
        <translation>、</translation>
    </message>
</context>
</TS>
