<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MokaruTiles</name>
    <message>
        <source>Usage: mokaru-deal --layout L --deal D [--seconds S]
       mokaru-deal --board FILE [--seconds S]
       mokaru-deal --help | --version

Tells whether a MokaruTiles board can be cleared, and how.

--layout L --deal D  the board that deal number D (1 to 999999) gives on layout L
                     (1 to 16), the same board the game deals with Ctrl+D
--board FILE         a board in a JSON file (&quot;-&quot; for standard input): 4 layers of
                     6 rows of 12 cells, bottom layer and top row first, each cell a
                     tile kind from 1 to 30 or 0 for none; a whole answer line of
                     mokaru-deal is read too
--seconds S          give up after S seconds (1 to 3600, 10 unless given)

Writes one JSON line: {&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}, where B is the board as
above and P a winning sequence of pairs [[layer, row, column], [layer, row,
column]] counted from 1, in the order to take them (empty unless winnable).
&quot;unknown&quot; means the time ran out first. Layout and deal are null for a board file.

Exit status: 0 with an answer, 2 for a wrong argument or board (one line on
standard error says what is wrong).

Example:
  mokaru-deal --layout 7 --deal 123456
</source>
        <translation>使い方: mokaru-deal --layout L --deal D [--seconds S]
        mokaru-deal --board FILE [--seconds S]
        mokaru-deal --help | --version

MokaruTiles の盤面を全部取り切れるか、どう取ればよいかを答えます。

--layout L --deal D  配置 L（1～16）で配牌番号 D（1～999999）が配る盤面。
                     ゲームが Ctrl+D で配るのと同じ盤面です
--board FILE         JSON ファイルの盤面（&quot;-&quot; なら標準入力）：12マス×6行×4段、
                     下の段・上の行から順に、各マスは牌の種類 1～30、空なら 0。
                     mokaru-deal の答えの行をそのまま読むこともできます
--seconds S          S 秒で打ち切る（1～3600、指定がなければ 10）

JSON を1行書きます：{&quot;layout&quot;: L, &quot;deal&quot;: D, &quot;verdict&quot;: &quot;winnable&quot; |
&quot;not winnable&quot; | &quot;unknown&quot;, &quot;board&quot;: B, &quot;pairs&quot;: P}。B は上と同じ形の盤面、
P は勝ち筋のペアの列 [[layer, row, column], [layer, row, column]]（1から数え、
取る順、勝てなければ空）です。&quot;unknown&quot; は先に時間切れになったことを表します。
盤面ファイルのときは配置と配牌は null です。

終了ステータス：答えがあれば 0、引数か盤面が正しくなければ 2（何が悪いかを
標準エラーに1行書きます）。

例：
  mokaru-deal --layout 7 --deal 123456
</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>an undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&quot;can I still win?&quot;</source>
        <translation>「まだ勝てる？」</translation>
    </message>
    <message>
        <source>a deal the solver chose</source>
        <translation>ソルバーが選んだ配牌</translation>
    </message>
    <message>
        <source>a reshuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>the winning way</source>
        <translation>勝ち筋の再生</translation>
    </message>
    <message>
        <source>a warning before a losing move</source>
        <translation>負け手の警告</translation>
    </message>
    <message>
        <source>row %1, column %2, layer %3</source>
        <translation>%1行目・%2列目・%3段目</translation>
    </message>
    <message>
        <source>%1 at %2 and at %3</source>
        <translation>%2と%3の%1</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 and at %3.</source>
        <translation>ヒント：%2と%3の%1。</translation>
    </message>
    <message>
        <source>This pair would lose the board: choose it again to remove it anyway.</source>
        <translation>このペアを取ると負けます。それでも取るなら、もう一度選んでください。</translation>
    </message>
    <message>
        <source>No pair of free tiles is left.</source>
        <translation>取れるペアはもうありません。</translation>
    </message>
    <message>
        <source>There is no pair to put back.</source>
        <translation>戻せるペアはありません。</translation>
    </message>
    <message>
        <source>%1 pairs put back, to where the board could still be won, %2 tiles left.</source>
        <translation>%1組を戻しました。まだ勝てる局面です。残り%2牌。</translation>
    </message>
    <message>
        <source>Pair put back, %1 tiles left: %2.</source>
        <translation>ペアを戻しました。残り%1牌：%2。</translation>
    </message>
    <message>
        <source>There is no pair to take again.</source>
        <translation>取り直せるペアはありません。</translation>
    </message>
    <message>
        <source>Pair removed again, %1 tiles left: %2.</source>
        <translation>ペアを取り直しました。残り%1牌：%2。</translation>
    </message>
    <message>
        <source>This board is over: its clock has stopped already.</source>
        <translation>この盤面は終わっています。時計はもう止まっています。</translation>
    </message>
    <message>
        <source>Paused. Press any key to play on.</source>
        <translation>一時停止中。何かキーを押すと再開します。</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>再開します。</translation>
    </message>
    <message>
        <source>Looking for a deal that can be won...</source>
        <translation>勝てる配牌を探しています…</translation>
    </message>
    <message>
        <source>Warning before a losing move: on.</source>
        <translation>負け手の警告：オン。</translation>
    </message>
    <message>
        <source>Warning before a losing move: off.</source>
        <translation>負け手の警告：オフ。</translation>
    </message>
    <message>
        <source>The board is clear: there is nothing to reshuffle.</source>
        <translation>盤面は空です。シャッフルするものはありません。</translation>
    </message>
    <message>
        <source>Reshuffling is for a lost board: this one still has a free pair.</source>
        <translation>シャッフルは負けた盤面でだけ使えます。まだ取れるペアがあります。</translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation>シャッフル中…</translation>
    </message>
    <message>
        <source>The board is clear: it was won.</source>
        <translation>盤面は空です。勝ちました。</translation>
    </message>
    <message>
        <source>The winning way is shown after a loss: this board still has a free pair.</source>
        <translation>勝ち筋は負けた後に見られます。まだ取れるペアがあります。</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>考え中…</translation>
    </message>
    <message>
        <source>No deal that can be won was found this time.</source>
        <translation>今回は勝てる配牌が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Deal %1 can be won.</source>
        <translation>配牌%1は勝てます。</translation>
    </message>
    <message>
        <source>No arrangement of the tiles left can be won.</source>
        <translation>残りの牌をどう並べても勝てません。</translation>
    </message>
    <message>
        <source>Reshuffled: this board can be won.</source>
        <translation>シャッフルしました。この盤面は勝てます。</translation>
    </message>
    <message>
        <source>This deal could not be won.</source>
        <translation>この配牌は勝てませんでした。</translation>
    </message>
    <message>
        <source>This deal is too hard to solve in time.</source>
        <translation>この配牌は時間内に解けません。</translation>
    </message>
    <message>
        <source>Thinking.</source>
        <translation>考え中。</translation>
    </message>
    <message>
        <source>help</source>
        <translation>手助け</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation>
            <numerusform>%1を使ったため、この盤面のタイムは記録されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>This board can still be won.</source>
        <translation>この盤面はまだ勝てます。</translation>
    </message>
    <message>
        <source>This deal could not be won from the start.</source>
        <translation>この配牌は最初から勝てませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation>
            <numerusform>この盤面はもう勝てません。%n組前に勝ち目がなくなりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>This board is too hard to judge in time: it may or may not still be won.</source>
        <translation>この盤面は時間内に判定できません。まだ勝てるかもしれません。</translation>
    </message>
    <message>
        <source>%1 Ctrl+Z goes back there.</source>
        <translation>%1 Ctrl+Zでそこまで戻れます。</translation>
    </message>
    <message>
        <source>Showing how the deal could have been won — any key stops</source>
        <translation>この配牌の勝ち方を再生中 — 何かキーで終了</translation>
    </message>
    <message>
        <source>How this deal could have been won. Any key stops.</source>
        <translation>この配牌の勝ち方です。何かキーを押すと終わります。</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>十</translation>
    </message>
    <message>
        <source>tomoe crest</source>
        <translation>巴紋</translation>
    </message>
    <message>
        <source>four lozenges</source>
        <translation>四つ菱</translation>
    </message>
    <message>
        <source>cross in ring</source>
        <translation>丸に十字</translation>
    </message>
    <message>
        <source>bellflower</source>
        <translation>桔梗</translation>
    </message>
    <message>
        <source>linked rings</source>
        <translation>輪違い</translation>
    </message>
    <message>
        <source>tortoise shell</source>
        <translation>亀甲</translation>
    </message>
    <message>
        <source>bar and three stars</source>
        <translation>一文字に三つ星</translation>
    </message>
    <message>
        <source>ring with two bars</source>
        <translation>丸に二つ引</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>扇</translation>
    </message>
    <message>
        <source>six coins</source>
        <translation>六文銭</translation>
    </message>
    <message>
        <source>sword</source>
        <translation>刀</translation>
    </message>
    <message>
        <source>bow</source>
        <translation>弓</translation>
    </message>
    <message>
        <source>helmet</source>
        <translation>兜</translation>
    </message>
    <message>
        <source>castle</source>
        <translation>城</translation>
    </message>
    <message>
        <source>torii gate</source>
        <translation>鳥居</translation>
    </message>
    <message>
        <source>mountain</source>
        <translation>山</translation>
    </message>
    <message>
        <source>crescent moon</source>
        <translation>三日月</translation>
    </message>
    <message>
        <source>maple leaf</source>
        <translation>紅葉</translation>
    </message>
    <message>
        <source>war banner</source>
        <translation>旗指物</translation>
    </message>
    <message>
        <source>temple bell</source>
        <translation>梵鐘</translation>
    </message>
    <message>
        <source>Usage: mokaru-stats [--history FILE] [--table]
       mokaru-stats --help | --version

Prints how a MokaruTiles player is doing, from the history the game keeps of
every board: per layout and over all layouts, the boards played, won and lost,
the win rate, the boards played whose deal the solver proves winnable and the
share of those won, the current and the longest winning streak, and the best,
median and mean time of the wins.

--history FILE  the history to read; unless given, mt_history.sqlite in the
                working folder, or else in the game&apos;s folder of the player,
                $XDG_DATA_HOME/mokaru (by default ~/.local/share/mokaru)
--table         a table to read instead of one JSON line a layout

A JSON line: {&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}, for layouts 1 to 16 and then &quot;all&quot;. Rates are shares from 0
to 1; a rate or time without boards to give it is null. A board counts as
played once a pair was taken from it, or when it was won or lost; one left
unfinished counts as lost.

Exit status: 0 with the figures, 1 when the history cannot be read, 2 for a
wrong argument (one line on standard error says what is wrong).
</source>
        <translation>使い方: mokaru-stats [--history FILE] [--table]
        mokaru-stats --help | --version

ゲームが記録するすべての盤面の履歴から、MokaruTiles のプレイの成績を表示します：
配置ごとと全配置の、プレイ・勝ち・負けの盤面数、勝率、ソルバーが
勝てると証明した配牌のプレイ数とその勝ちの割合、現在と最長の連勝、勝ちの
最速・中央値・平均タイム。

--history FILE  読む履歴。指定がなければ作業フォルダーの mt_history.sqlite、
                なければプレイヤーのゲーム用フォルダー
                $XDG_DATA_HOME/mokaru（既定は ~/.local/share/mokaru）
--table         配置ごとの JSON 行の代わりに読みやすい表を出す

JSON の行：{&quot;layout&quot;: L, &quot;played&quot;: N, &quot;won&quot;: N, &quot;lost&quot;: N, &quot;winRate&quot;: R,
&quot;winnablePlayed&quot;: N, &quot;winnableWon&quot;: N, &quot;winnableWonShare&quot;: R,
&quot;currentStreak&quot;: N, &quot;longestStreak&quot;: N, &quot;bestSeconds&quot;: S, &quot;medianSeconds&quot;: S,
&quot;meanSeconds&quot;: S}。配置 1～16、最後に &quot;all&quot;。割合は 0～1 で、元になる
盤面がない割合やタイムは null です。ペアを1組でも取るか、勝つか負けた盤面を
プレイ数に数え、途中でやめた盤面は負けに数えます。

終了ステータス：数字を出せば 0、履歴が読めなければ 1、引数が正しくなければ 2
（何が悪いかを標準エラーに1行書きます）。
</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the board, the name box and the buttons</source>
        <translation>盤面、名前欄、ボタンの間を移動</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Go to the board</source>
        <translation>盤面へ移動</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in that direction</source>
        <translation>盤面で：その方向のいちばん近い山へ移動</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>↑、↓</translation>
    </message>
    <message>
        <source>On the board: move to the nearest pile in the next row that has piles</source>
        <translation>盤面で：山のある次の行のいちばん近い山へ移動</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N、Shift+N</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile</source>
        <translation>盤面で：次の（前の）空き牌へ移動</translation>
    </message>
    <message>
        <source>F, Shift+F</source>
        <translation>F、Shift+F</translation>
    </message>
    <message>
        <source>On the board: move to the next (previous) free tile of the selected kind</source>
        <translation>盤面で：選んだ種類の次の（前の）空き牌へ移動</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>On the board: move to the first pile</source>
        <translation>盤面で：最初の山へ移動</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>スペース、Enter</translation>
    </message>
    <message>
        <source>On the board: click the top tile of the pile</source>
        <translation>盤面で：山のいちばん上の牌をクリック</translation>
    </message>
    <message>
        <source>On a button: press it</source>
        <translation>ボタンで：押す</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Retry this board</source>
        <translation>この盤をもう一度</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Choose random board</source>
        <translation>盤をおまかせで選ぶ</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Choose board number: go to the number box</source>
        <translation>盤面番号を選ぶ：番号欄へ移動</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>In the number box: deal that board</source>
        <translation>番号欄で：その盤面を配る</translation>
    </message>
    <message>
        <source>H or Ctrl+H</source>
        <translation>H または Ctrl+H</translation>
    </message>
    <message>
        <source>Hint: mark two free tiles of one kind (the time is then not ranked)</source>
        <translation>ヒント：同じ種類の空き牌2枚に印をつける（タイムは記録されません）</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo: put the last removed pair back (the time is then not ranked)</source>
        <translation>元に戻す：最後に取ったペアを戻す（タイムは記録されません）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Shift+Z、Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo: remove the pair put back again</source>
        <translation>やり直す：戻したペアをもう一度取る</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Say the time taken and the tiles left (a screen reader&apos;s read-status-bar command says them too)</source>
        <translation>経過時間と残りの牌を読み上げる（スクリーンリーダーのステータスバー読み上げでも同じ）</translation>
    </message>
    <message>
        <source>P or Ctrl+P</source>
        <translation>P または Ctrl+P</translation>
    </message>
    <message>
        <source>Pause: stop the clock and cover the board; any key or click plays on</source>
        <translation>一時停止：時計を止めて盤面を隠す。何かキーかクリックで再開</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deal a board by its number on this layout</source>
        <translation>この配置で番号を指定して配る</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Turn music on or off</source>
        <translation>音楽のオン／オフ</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Next tile set (high contrast, lacquer, your own)</source>
        <translation>次の牌セット（高コントラスト、漆、自作）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Next cloth under the board</source>
        <translation>盤面の下の次の布</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen, or back to the window</source>
        <translation>全画面表示、またはウィンドウに戻る</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Preferences (also on a right click beside the board)</source>
        <translation>設定（盤面の横を右クリックしても開きます）</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit (the board is ranked first)</source>
        <translation>終了（盤面は先に記録されます）</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>この一覧の表示／非表示</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes and seconds</comment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation>
            <numerusform>%1、残り%n牌</numerusform>
        </translation>
    </message>
    <message>
        <source>No other free %1.</source>
        <translation>ほかに空いている%1はありません。</translation>
    </message>
    <message>
        <source>No other free tile of this kind.</source>
        <translation>この種類の空き牌はほかにありません。</translation>
    </message>
    <message>
        <source>MokaruTiles keys</source>
        <translation>MokaruTiles のキー</translation>
    </message>
    <message>
        <source>Selected tile: none</source>
        <translation>選択中の牌：なし</translation>
    </message>
    <message>
        <source>Uncovered: %1.</source>
        <translation>現れた牌：%1。</translation>
    </message>
    <message>
        <source>Selected tile: %1</source>
        <translation>選択中の牌：%1</translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation>
            <numerusform>ペアを取りました。残り%n牌。</numerusform>
        </translation>
    </message>
    <message>
        <source>No more matches left.</source>
        <translation>取れるペアはもうありません。</translation>
    </message>
    <message>
        <source>%1 selected, %2 of these remaining.</source>
        <translation>%1を選択。この牌は残り%2枚。</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>選択を解除しました。</translation>
    </message>
    <message>
        <source>You win. The board is clear.</source>
        <translation>勝ちです。盤面が空になりました。</translation>
    </message>
    <message>
        <source>Blocked: this tile is not free.</source>
        <translation>ふさがっています：この牌は取れません。</translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation>
            <numerusform>新しい盤面、配置%1、配牌%2、%n牌。</numerusform>
        </translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>ふさがり</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, layer %4</source>
        <translation>%1、%2行目・%3列目・%4段目</translation>
    </message>
    <message>
        <source>Deal number (%1 to %2), dealt on this layout:</source>
        <translation>配牌番号（%1～%2）、この配置で配ります：</translation>
    </message>
    <message>
        <source>Deal by number</source>
        <translation>番号で配る</translation>
    </message>
    <message>
        <source>A deal number has at most %1 digits.</source>
        <translation>配牌番号は%1桁までです。</translation>
    </message>
    <message>
        <source>There is no deal %1: deals are numbered %2 to %3.</source>
        <translation>配牌%1はありません。番号は%2～%3です。</translation>
    </message>
    <message>
        <source>Ctrl+Z  put the last pair back     Ctrl+Shift+S  reshuffle
Ctrl+Shift+H  how it could be won     Ctrl+E  restart the deal</source>
        <translation>Ctrl+Z  最後のペアを戻す     Ctrl+Shift+S  シャッフル
Ctrl+Shift+H  勝ち方を見る     Ctrl+E  配牌を最初から</translation>
    </message>
    <message>
        <source>Keys that help from here</source>
        <translation>ここから使える手助けのキー</translation>
    </message>
    <message>
        <source>Turn music on</source>
        <translation>音楽をかける</translation>
    </message>
    <message>
        <source>Turn music off</source>
        <translation>音楽を止める</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>The clock is stopped.</source>
        <translation>時計は止まっています。</translation>
    </message>
    <message>
        <source>Press any key or click to play on.</source>
        <translation>何かキーを押すかクリックすると再開します。</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>配牌 %1</translation>
    </message>
    <message>
        <source>Press any key or click to play on. Deal %1.</source>
        <translation>何かキーを押すかクリックすると再開します。配牌 %1。</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Retry this layout with a deal that can be won (the time is then not ranked)</source>
        <translation>この配置を勝てる配牌でやり直す（タイムは記録されません）</translation>
    </message>
    <message>
        <source>W or Ctrl+W</source>
        <translation>W または Ctrl+W</translation>
    </message>
    <message>
        <source>Can I still win? If not, Ctrl+Z goes back to where it was lost (the time is then not ranked)</source>
        <translation>まだ勝てる？ 勝てなければ Ctrl+Z で負けた所まで戻れます（タイムは記録されません）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+W</source>
        <translation>Ctrl+Shift+W</translation>
    </message>
    <message>
        <source>Warn before a losing move: on or off (a warned board is not ranked)</source>
        <translation>負け手の警告のオン／オフ（警告された盤面は記録されません）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>On a lost board: reshuffle the tiles left so it can be won (not ranked)</source>
        <translation>負けた盤面で：残りの牌を勝てるようにシャッフル（記録されません）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>After a loss: show how the deal could have been won; any key stops it</source>
        <translation>負けた後：この配牌の勝ち方を見る。何かキーで終了</translation>
    </message>
    <message>
        <source> (not kept: %1: %2)</source>
        <translation>（保存されません：%1：%2）</translation>
    </message>
    <message>
        <source>This board: layout %1, deal %2.</source>
        <translation>この盤面：配置%1、配牌%2。</translation>
    </message>
    <message>
        <source>1: ivory</source>
        <translation>1：象牙</translation>
    </message>
    <message>
        <source>2: high contrast</source>
        <translation>2：高コントラスト</translation>
    </message>
    <message>
        <source>3: lacquer</source>
        <translation>3：漆</translation>
    </message>
    <message>
        <source>%1: your own</source>
        <translation>%1：自作</translation>
    </message>
    <message>
        <source>The folder must end in &quot;/&quot;: the game puts the file names right after it.</source>
        <translation>フォルダーは「/」で終わる必要があります。ファイル名はそのすぐ後に付きます。</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>フォルダー %1 はありません。</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 はファイルで、フォルダーではありません。</translation>
    </message>
    <message>
        <source>The game may not write in %1, so it could not keep your times there.</source>
        <translation>%1 には書き込めないため、タイムを保存できません。</translation>
    </message>
    <message>
        <source>%1 lacks the best-times file %2 (it needs hi_layout1.hi to hi_layout16.hi); copy them there first.</source>
        <translation>%1 にベストタイムのファイル %2 がありません（hi_layout1.hi～hi_layout16.hi が必要です）。先にコピーしてください。</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>ゲームのフォルダー</translation>
    </message>
    <message>
        <source>Play the music at start</source>
        <translation>起動時に音楽を流す</translation>
    </message>
    <message>
        <source>&amp;Winnable deals only</source>
        <translation>勝てる配牌だけ(&amp;W)</translation>
    </message>
    <message>
        <source>Warn &amp;before a losing move</source>
        <translation>負け手の前に警告(&amp;B)</translation>
    </message>
    <message>
        <source>Tint the &amp;selected tile</source>
        <translation>選んだ牌に色を付ける(&amp;S)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>the game&apos;s folder</source>
        <translation>ゲームの場所</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選ぶ…</translation>
    </message>
    <message>
        <source>Folder of the best-times files</source>
        <translation>ベストタイムのファイルのフォルダー</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>名前(&amp;N)：</translation>
    </message>
    <message>
        <source>Best-times &amp;folder:</source>
        <translation>ベストタイムのフォルダー(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Tile set:</source>
        <translation>牌セット(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Cloth:</source>
        <translation>布(&amp;C)：</translation>
    </message>
    <message>
        <source>all layouts</source>
        <translation>全配置</translation>
    </message>
    <message>
        <source>layout %1</source>
        <translation>配置%1</translation>
    </message>
    <message>
        <source>Time of each win, %1</source>
        <translation>勝った時のタイム（%1）</translation>
    </message>
    <message>
        <source>Median time of the wins of each day, %1</source>
        <translation>日ごとの勝ちタイムの中央値（%1）</translation>
    </message>
    <message>
        <source>No wins yet, %1</source>
        <translation>まだ勝ちはありません（%1）</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Boards won, beside the deals the solver can win</source>
        <translation>勝った盤面と、ソルバーが勝てる配牌</translation>
    </message>
    <message>
        <source>Your win rate</source>
        <translation>あなたの勝率</translation>
    </message>
    <message>
        <source>Deals the solver can win</source>
        <translation>ソルバーが勝てる配牌</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Winnable
played</source>
        <translation>勝てる
プレイ</translation>
    </message>
    <message>
        <source>Winnable
won</source>
        <translation>勝てる
勝ち</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>連勝</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>最長
連勝</translation>
    </message>
    <message>
        <source>Best
time</source>
        <translation>最速
タイム</translation>
    </message>
    <message>
        <source>Median
time</source>
        <translation>中央値
タイム</translation>
    </message>
    <message>
        <source>Mean
time</source>
        <translation>平均
タイム</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Forget history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>履歴を書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Figures of each layout and of all layouts</source>
        <translation>配置ごとと全配置の数字</translation>
    </message>
    <message>
        <source>Time of each win over the days played</source>
        <translation>プレイした日ごとの勝ちタイム</translation>
    </message>
    <message>
        <source>Win rate of each layout beside the deals the solver can win</source>
        <translation>配置ごとの勝率と、ソルバーが勝てる配牌</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV を書き出す…</translation>
    </message>
    <message>
        <source>Forget history…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全体</translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation>
            <numerusform>%1 に%n盤面</numerusform>
        </translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>履歴を %1 に書き出せませんでした：%2</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation>統計を表示できません：%1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file is not a Windows bitmap: it does not begin with the letters BM.</source>
        <translation>Windows ビットマップではありません。先頭が BM ではありません。</translation>
    </message>
    <message>
        <source>Its header is of a kind the game does not read (%1 bytes long).</source>
        <translation>ヘッダーがこのゲームで読めない形式です（%1バイト）。</translation>
    </message>
    <message>
        <source>The file ends inside its header.</source>
        <translation>ヘッダーの途中でファイルが終わっています。</translation>
    </message>
    <message>
        <source>It says it is %1 × %2 pixels; each side must be from 1 to %3.</source>
        <translation>%1 × %2 ピクセルとありますが、各辺は1～%3でなければなりません。</translation>
    </message>
    <message>
        <source>Its pixels are stored in a way the game does not read (%1 bits a pixel, compression %2); save it as 24 bits a pixel without compression.</source>
        <translation>ピクセルがこのゲームで読めない形式です（%1ビット／ピクセル、圧縮 %2）。24ビット／ピクセル、無圧縮で保存してください。</translation>
    </message>
    <message>
        <source>Its palette says it holds %1 colours; a palette holds at most 256.</source>
        <translation>パレットの色数が%1とありますが、パレットは最大256色です。</translation>
    </message>
    <message>
        <source>Its pixels are said to begin at byte %1, which is not after its header and palette (byte %2) and within the file (%3 bytes).</source>
        <translation>ピクセルの開始位置がバイト %1 とありますが、ヘッダーとパレットの後（バイト %2）かつファイル内（%3バイト）ではありません。</translation>
    </message>
    <message>
        <source>Its header does not say how many bytes its compressed pixels take.</source>
        <translation>圧縮されたピクセルのバイト数がヘッダーにありません。</translation>
    </message>
    <message>
        <source>The file is cut short: its %1 × %2 pixels take %3 bytes, but only %4 follow its header.</source>
        <translation>ファイルが途中で切れています。%1 × %2 ピクセルには %3 バイト必要ですが、ヘッダーの後は %4 バイトしかありません。</translation>
    </message>
    <message>
        <source>There is no file of that name in the game&apos;s folder.</source>
        <translation>その名前のファイルはゲームのフォルダーにありません。</translation>
    </message>
    <message>
        <source>That name is a folder, not a file.</source>
        <translation>その名前はフォルダーで、ファイルではありません。</translation>
    </message>
    <message>
        <source>The file may not be read.</source>
        <translation>ファイルを読む権限がありません。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が正しくありません</translation>
    </message>
    <message>
        <source>Its pixels could not be read whole.</source>
        <translation>ピクセルをすべて読めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation>
            <numerusform>履歴の%n盤面をすべて消去しますか？ 元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The result was not entered: %1 is in use by another game</source>
        <translation>結果は記録されませんでした：%1 は別のゲームが使用中です</translation>
    </message>
    <message>
        <source>Unable to find &apos; %1
Please check that the path in %2 contains this file.</source>
        <translation>%1 が見つかりません
%2 のパスにこのファイルがあるか確かめてください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The history %1 cannot be opened: %2</source>
        <translation>履歴 %1 を開けません：%2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read (%2) and cannot be set aside: %3</source>
        <translation>履歴 %1 を読めず（%2）、退避もできません：%3</translation>
    </message>
    <message>
        <source>The history %1 could not be read (%2); it was kept as %3 and a new history was started</source>
        <translation>履歴 %1 を読めませんでした（%2）。%3 として残し、新しい履歴を始めました</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game; this one records no boards in it</source>
        <translation>履歴 %1 は新しい版のゲームで書かれています。この版では記録しません</translation>
    </message>
    <message>
        <source>The history %1 was written by a newer version of the game</source>
        <translation>履歴 %1 は新しい版のゲームで書かれています</translation>
    </message>
    <message>
        <source>The board could not be kept in the history %1: %2</source>
        <translation>盤面を履歴 %1 に残せませんでした：%2</translation>
    </message>
    <message>
        <source>The solver&apos;s verdict could not be kept in the history %1: %2</source>
        <translation>ソルバーの判定を履歴 %1 に残せませんでした：%2</translation>
    </message>
    <message>
        <source>The history %1 cannot be read: %2</source>
        <translation>履歴 %1 を読めません：%2</translation>
    </message>
    <message>
        <source>The history %1 could not be emptied: %2</source>
        <translation>履歴 %1 を空にできませんでした：%2</translation>
    </message>
    <message>
        <source>A name holds 8 letters.</source>
        <translation>名前は8文字までです。</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Layout number</source>
        <translation>配置の番号</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>残りの牌</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>プレイヤー名</translation>
    </message>
    <message>
        <source>Time taken</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Tiles of the selected kind remaining</source>
        <translation>選んだ種類の残りの牌</translation>
    </message>
    <message>
        <source>Board number</source>
        <translation>盤の番号</translation>
    </message>
    <message>
        <source>You win</source>
        <translation>勝利</translation>
    </message>
    <message>
        <source>You lose</source>
        <translation>敗北</translation>
    </message>
    <message>
        <source>Now clear the board in a faster time.</source>
        <translation>次はもっと速く盤を片付けよう。</translation>
    </message>
    <message>
        <source>No matching tiles remain - please try again.</source>
        <translation>揃う牌はもうありません。もう一度どうぞ。</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>最速記録</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>統計…</translation>
    </message>
    <message>
        <source>Right-click for your statistics (Ctrl+T)</source>
        <translation>右クリックで統計（Ctrl+T）</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Statistics of every board you played (also on the best-times table&apos;s right-click menu)</source>
        <translation>これまでの全盤面の統計（最速記録の表の右クリックメニューにもあります）</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Restart this deal: the same tiles from the first position (ranked)</source>
        <translation>この配牌を最初から：同じ牌を最初の並びで（記録されます）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Winnable deals only: on or off (every board is then one the solver can clear, and ranked)</source>
        <translation>勝てる配牌だけ：オン／オフ（どの盤面もソルバーが解けるもので、記録されます）</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Tint the selected tile and the free tiles of its kind: on or off</source>
        <translation>選んだ牌と同じ種類の空き牌に色を付ける：オン／オフ</translation>
    </message>
    <message>
        <source>Winnable deals only: on, from the next board</source>
        <translation>勝てる配牌だけ：オン（次の盤面から）</translation>
    </message>
    <message>
        <source>Winnable deals only: off, from the next board</source>
        <translation>勝てる配牌だけ：オフ（次の盤面から）</translation>
    </message>
    <message>
        <source>Tint of the selected tile: on</source>
        <translation>選んだ牌の色付け：オン</translation>
    </message>
    <message>
        <source>Tint of the selected tile: off</source>
        <translation>選んだ牌の色付け：オフ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>straw mat</source>
        <translation>畳</translation>
    </message>
    <message>
        <source>This folder cannot keep the best times</source>
        <translation>このフォルダーには最速記録を保存できません</translation>
    </message>
    <message>
        <source>mt_config.txt is as it was.</source>
        <translation>mt_config.txt は変更されていません。</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>No more matches left</source>
        <translation>揃う牌はもうありません</translation>
    </message>
    <message>
        <source>Choose board number :</source>
        <translation>盤の番号を選ぶ：</translation>
    </message>
    <message>
        <source>Same board</source>
        <translation>同じ盤</translation>
    </message>
    <message>
        <source>Random board</source>
        <translation>おまかせの盤</translation>
    </message>
    <message>
        <source>Choose board</source>
        <translation>盤を選ぶ</translation>
    </message>
    <message>
        <source>edges</source>
        <translation>端</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the dates under a chart, in the form of QDateTime::toString</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>No boards in the history yet.</source>
        <translation>履歴にはまだ盤面がありません。</translation>
    </message>
    <message>
        <source>A tile set is a Windows bitmap of 10 × 4 cells of 67 × 81 pixels (670 × 324 in all; its twin for displays above 100 % has cells of 134 × 162), with magenta (red 255, green 0, blue 255) wherever a cell is see-through.</source>
        <translation>牌セットは 67 × 81 ピクセルのマスを 10 × 4 並べた Windows ビットマップです（全体で 670 × 324、100 % を超える画面用の対のファイルはマスが 134 × 162）。透ける所はマゼンタ（赤 255、緑 0、青 255）にします。</translation>
    </message>
    <message>
        <source>Tile-matching solitaire. Reads mt_config.txt, the best-times files, tileset1_1024.bmp and tiles1.mid from the working folder.</source>
        <translation>牌を揃えて取るソリティア。作業フォルダーから mt_config.txt、ベストタイムのファイル、tileset1_1024.bmp と tiles1.mid を読みます。</translation>
    </message>
    <message>
        <source>Pair %1 of %2: %3 at row %4, column %5, layer %6 and at row %7, column %8, layer %9.</source>
        <translation>%2組中%1組目：%3、%4行目・%5列目・%6段目と%7行目・%8列目・%9段目。</translation>
    </message>
</context>
</TS>
