<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MokaruCalculator</name>
    <message>
        <source>Unit 1 men</source>
        <translation>部隊1の兵数</translation>
    </message>
    <message>
        <source>Unit 2 men</source>
        <translation>部隊2の兵数</translation>
    </message>
    <message>
        <source>Unit 1 honour</source>
        <translation>部隊1の名誉</translation>
    </message>
    <message>
        <source>Unit 1 rank</source>
        <translation>部隊1の階級</translation>
    </message>
    <message>
        <source>Unit 1 fatigue</source>
        <translation>部隊1の疲労</translation>
    </message>
    <message>
        <source>Unit 2 honour</source>
        <translation>部隊2の名誉</translation>
    </message>
    <message>
        <source>Unit 2 rank</source>
        <translation>部隊2の階級</translation>
    </message>
    <message>
        <source>Unit 2 fatigue</source>
        <translation>部隊2の疲労</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>不正な浮動小数点演算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点のゼロ除算</translation>
    </message>
    <message>
        <source>%1 (%2) </source>
        <translation>%1 (%2) </translation>
    </message>
    <message>
        <source>%1  men.</source>
        <translation>%1 人。</translation>
    </message>
    <message>
        <source>%1 (%2) need</source>
        <translation>%1 (%2) はあと</translation>
    </message>
    <message>
        <source>Its chance to kill is 0, so no count wins.</source>
        <translation>撃破率が 0 なので、どの兵数でも勝てません。</translation>
    </message>
    <message>
        <source>It needs more men than a count box holds.</source>
        <translation>兵数欄に入る数より多くの兵が必要です。</translation>
    </message>
    <message>
        <source>No count a count box holds leaves a man standing.</source>
        <translation>兵数欄に入るどの数でも兵は残りません。</translation>
    </message>
    <message>
        <source>The calculator stops at &quot;%1&quot; there.</source>
        <translation>そこで計算は「%1」で止まります。</translation>
    </message>
    <message>
        <source>Stats: %1/ %2/ %3</source>
        <translation>能力: %1/ %2/ %3</translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <translation>槍足軽</translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <translation>槍侍</translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <translation>野太刀</translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <translation>僧兵</translation>
    </message>
    <message>
        <source>Naginata</source>
        <translation>薙刀</translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <translation>弓侍</translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <translation>槍騎馬</translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <translation>騎馬弓</translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <translation>重騎馬</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Move between the choices, the chart and the buttons</source>
        <translation>選択肢・グラフ・ボタンの間を移動</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>↑、↓</translation>
    </message>
    <message>
        <source>Choose what the curve runs along, or change the most men</source>
        <translation>曲線の横軸を選ぶ、または最大兵数を変える</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Export the curve as a PNG picture or a CSV table</source>
        <translation>曲線を PNG 画像または CSV 表として書き出す</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Close the Curves window</source>
        <translation>曲線ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>この一覧を表示・非表示</translation>
    </message>
    <message>
        <source>Export the curve</source>
        <translation>曲線の書き出し</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>横軸(&amp;A):</translation>
    </message>
    <message>
        <source>Curve along</source>
        <translation>曲線の横軸</translation>
    </message>
    <message>
        <source>&amp;Most men:</source>
        <translation>最大兵数(&amp;M):</translation>
    </message>
    <message>
        <source>Most men on the axis</source>
        <translation>軸上の最大兵数</translation>
    </message>
    <message>
        <source>All nine &amp;types as unit 1</source>
        <translation>部隊1に全9兵種(&amp;T)</translation>
    </message>
    <message>
        <source>All nine types as unit 1</source>
        <translation>部隊1に全9兵種</translation>
    </message>
    <message>
        <source>&amp;Export curve...</source>
        <translation>曲線を書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Curves keys</source>
        <translation>曲線ウィンドウのキー</translation>
    </message>
    <message>
        <source>Unit 1 standing</source>
        <translation>部隊1の残存</translation>
    </message>
    <message>
        <source>Unit 2 standing</source>
        <translation>部隊2の残存</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>互角</translation>
    </message>
    <message>
        <source>draw @xPoint</source>
        <translation>互角 @xPoint</translation>
    </message>
    <message>
        <source>Curve of the men left standing</source>
        <translation>残存兵数の曲線</translation>
    </message>
    <message>
        <source>Men left standing</source>
        <translation>残存兵数</translation>
    </message>
    <message>
        <source>Unit 1 standing above 0, unit 2 below</source>
        <translation>0 より上は部隊1、下は部隊2の残存</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>No type draws with unit 2 for %1 from %2 to %3.</source>
        <translation>%1 が %2 から %3 の範囲で部隊2と互角になる兵種はありません。</translation>
    </message>
    <message>
        <source>Draws with unit 2, by %1: %2.</source>
        <translation>部隊2と互角になる %1: %2。</translation>
    </message>
    <message>
        <source>No draw for %1 from %2 to %3.</source>
        <translation>%1 が %2 から %3 の範囲で互角になる点はありません。</translation>
    </message>
    <message>
        <source>The two sides draw at %1 of %2; each side&apos;s men left standing are drawn in its colour.</source>
        <translation>%2 が %1 のとき両軍は互角。各軍の残存兵数はその色で描かれます。</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;CSV table (*.csv)</source>
        <translation>PNG 画像 (*.png);;CSV 表 (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Mokaru Battlefield Calculator</source>
        <translation>Mokaru 戦場計算機</translation>
    </message>
    <message>
        <source>by the Mokaru team</source>
        <translation>Mokaru チーム作</translation>
    </message>
    <message>
        <source>Bugs: see man mokaru</source>
        <translation>不具合: man mokaru</translation>
    </message>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>The reference documents are in English.</source>
        <translation>参考資料は英語のみです。</translation>
    </message>
    <message>
        <source>Unit %1 men</source>
        <translation>部隊%1の兵数</translation>
    </message>
    <message>
        <source>Unit %1 type</source>
        <translation>部隊%1の兵種</translation>
    </message>
    <message>
        <source>Unit %1 honour</source>
        <translation>部隊%1の名誉</translation>
    </message>
    <message>
        <source>Unit %1 rank</source>
        <translation>部隊%1の階級</translation>
    </message>
    <message>
        <source>Unit %1 fatigue</source>
        <translation>部隊%1の疲労</translation>
    </message>
    <message>
        <source>Unit %1 formation</source>
        <translation>部隊%1の陣形</translation>
    </message>
    <message>
        <source>Unit %1 attack</source>
        <translation>部隊%1の攻撃</translation>
    </message>
    <message>
        <source>units</source>
        <translation>人</translation>
    </message>
    <message>
        <source>honor/rank</source>
        <translation>名誉・階級</translation>
    </message>
    <message>
        <source>Last men standing</source>
        <translation>勝ち残り</translation>
    </message>
    <message>
        <source>With</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Unit 1 chance to kill</source>
        <translation>部隊1の撃破率</translation>
    </message>
    <message>
        <source>Unit 2 chance to kill</source>
        <translation>部隊2の撃破率</translation>
    </message>
    <message>
        <source>Unit 1 damage per cycle</source>
        <translation>部隊1の周期損害</translation>
    </message>
    <message>
        <source>Unit 2 damage per cycle</source>
        <translation>部隊2の周期損害</translation>
    </message>
    <message>
        <source>Needs for a draw</source>
        <translation>互角に必要</translation>
    </message>
    <message>
        <source>%1 %2more %3</source>
        <comment>loser, figure, what it counts</comment>
        <translation>%1 %2%3</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>高低</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>Counted in</source>
        <translation>数え方</translation>
    </message>
    <message>
        <source>The calculator stops at</source>
        <translation>計算が止まった箇所</translation>
    </message>
    <message>
        <source>%1 %2 against %3 %4</source>
        <translation>%1 人の %2 対 %3 人の %4</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>元気</translation>
    </message>
    <message>
        <source>Quite Tired</source>
        <translation>やや疲労</translation>
    </message>
    <message>
        <source>Very Tired</source>
        <translation>かなり疲労</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>消耗</translation>
    </message>
    <message>
        <source>Totally Exhausted</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>楔形</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>堅守</translation>
    </message>
    <message>
        <source>Unit %1 chance to kill</source>
        <translation>部隊%1の撃破率</translation>
    </message>
    <message>
        <source>Unit %1 damage per cycle</source>
        <translation>部隊%1の周期損害</translation>
    </message>
    <message>
        <source>Move between the inputs and the buttons</source>
        <translation>入力欄とボタンの間を移動</translation>
    </message>
    <message>
        <source>In a list or a group: choose the entry above or below</source>
        <translation>一覧やグループで: 上または下の項目を選ぶ</translation>
    </message>
    <message>
        <source>Alt+Down</source>
        <translation>Alt+↓</translation>
    </message>
    <message>
        <source>Open a list</source>
        <translation>一覧を開く</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Press the button in focus</source>
        <translation>選択中のボタンを押す</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Read the whole outcome: each chance to kill and damage per cycle, the winner, the draw</source>
        <translation>結果をすべて読み上げる: 各撃破率と周期損害、勝者、互角の条件</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Open the Counters window: the unit types that beat unit 2 with the fewest men</source>
        <translation>対抗兵種ウィンドウを開く: 最少の兵数で部隊2に勝つ兵種</translation>
    </message>
    <message>
        <source>Close the reference viewer, the About box or the Counters window</source>
        <translation>資料ビューア、情報ボックス、対抗兵種ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>What the figure needed for a draw counts</source>
        <translation>互角に必要な数値が数えるもの</translation>
    </message>
    <message>
        <source>Unit 1 colour, purple</source>
        <translation>部隊1の色、紫</translation>
    </message>
    <message>
        <source>Unit 2 colour, teal</source>
        <translation>部隊2の色、青緑</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>勝者</translation>
    </message>
    <message>
        <source>MokaruCalculator keys</source>
        <translation>MokaruCalculator のキー</translation>
    </message>
    <message>
        <source>Counters...	Ctrl+K</source>
        <translation>対抗兵種...	Ctrl+K</translation>
    </message>
    <message>
        <source>Curves...	Ctrl+G</source>
        <translation>曲線...	Ctrl+G</translation>
    </message>
    <message>
        <source>Saved battles...	Ctrl+B</source>
        <translation>保存した合戦...	Ctrl+B</translation>
    </message>
    <message>
        <source>Right-click the window for Counters, Curves and Saved battles</source>
        <translation>右クリックで対抗兵種・曲線・保存した合戦</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Open the Curves window: the men left standing as unit 1&apos;s men, honour, rank or fatigue change</source>
        <translation>曲線ウィンドウを開く: 部隊1の兵数・名誉・階級・疲労を変えたときの残存兵数</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Saved battles window: keep, load and compare the inputs of battles</source>
        <translation>保存した合戦ウィンドウを開く: 合戦の入力を保存・読み込み・比較</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>A menu of the Counters, Curves and Saved battles windows</source>
        <translation>対抗兵種・曲線・保存した合戦ウィンドウのメニュー</translation>
    </message>
    <message>
        <source>The Curves window cannot be opened: %1</source>
        <translation>曲線ウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>ver. 0.5 - July 2000</source>
        <translation>バージョン 0.5 - 2000年7月</translation>
    </message>
    <message>
        <source>Head on</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Attacking flank</source>
        <translation>側面攻撃</translation>
    </message>
    <message>
        <source>Attacking rear</source>
        <translation>背面攻撃</translation>
    </message>
    <message>
        <source>Mokaru Battle Calculator</source>
        <translation>Mokaru 合戦計算機</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>兵種</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>建物</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Unit1</source>
        <translation>部隊1</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>部隊2</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>名誉</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>Fatigue</source>
        <translation>疲労</translation>
    </message>
    <message>
        <source>Formation</source>
        <translation>陣形</translation>
    </message>
    <message>
        <source> Elevation </source>
        <translation> 高低 </translation>
    </message>
    <message>
        <source>High vs. Low</source>
        <translation>高所対低所</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>同じ高さ</translation>
    </message>
    <message>
        <source>Low vs. High</source>
        <translation>低所対高所</translation>
    </message>
    <message>
        <source> Unit1 Attack1 </source>
        <translation> 部隊1の攻撃 </translation>
    </message>
    <message>
        <source> Unit 2 Attack </source>
        <translation> 部隊2の攻撃 </translation>
    </message>
    <message>
        <source> Location </source>
        <translation> 地形 </translation>
    </message>
    <message>
        <source>Plains</source>
        <translation>平地</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>森</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>橋</translation>
    </message>
    <message>
        <source>Chance to Kill</source>
        <translation>撃破率</translation>
    </message>
    <message>
        <source>Damage per Cycle</source>
        <translation>周期ごとの損害</translation>
    </message>
    <message>
        <source>Last men standing:</source>
        <translation>勝ち残り:</translation>
    </message>
    <message>
        <source>with </source>
        <translation>残り </translation>
    </message>
    <message>
        <source>more</source>
        <extracomment>Between the figure and the units box in &quot;&lt;loser&gt; need &lt;figure&gt; more &lt;units&gt; for a draw.&quot;: a language that says &quot;more&quot; before the figure (with the loser text) may leave a blank here.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>for a draw.</source>
        <translation>で互角。</translation>
    </message>
    <message>
        <source>honour</source>
        <translation>名誉</translation>
    </message>
    <message>
        <source>rank</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>fatigue</source>
        <translation>疲労</translation>
    </message>
    <message>
        <source>formation</source>
        <translation>陣形</translation>
    </message>
    <message>
        <source>%1 %2 to %3, %4 men standing</source>
        <translation>%1 を %2 から %3 に、残存 %4 人</translation>
    </message>
    <message>
        <source>no number of levels of %1 alone</source>
        <translation>%1 だけではどの段階でも届きません</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4, beyond the box&apos;s 9)</source>
        <translation>%2 だけなら %1 段階上げる (%3 から %4、欄の上限 9 を超えます)</translation>
    </message>
    <message>
        <source>%1 more of %2 alone (%3 to %4)</source>
        <translation>%2 だけなら %1 段階上げる (%3 から %4)</translation>
    </message>
    <message>
        <source>Unit 1 as set wins.</source>
        <translation>今の設定で部隊1が勝ちます。</translation>
    </message>
    <message>
        <source>Unit 1 as set loses, and no change of its honour, rank, fatigue or formation alone wins.</source>
        <translation>今の設定で部隊1は負け、名誉・階級・疲労・陣形のどれか一つを変えるだけでは勝てません。</translation>
    </message>
    <message>
        <source>no %1 wins</source>
        <translation>%1 では勝てません</translation>
    </message>
    <message>
        <source>Unit 1 as set loses. The cheapest change that wins: %1. Each alone: %2.</source>
        <extracomment>%2 is one change for each input, joined by &quot;; &quot;.</extracomment>
        <translation>今の設定で部隊1は負けます。勝てる最も小さな変更: %1。それぞれ単独では: %2。</translation>
    </message>
    <message>
        <source>The two strengths are equal: a draw needs no more levels.</source>
        <translation>両軍の強さは等しく、互角にするのに段階は要りません。</translation>
    </message>
    <message>
        <source>For a draw, %1 (%2) needs %3, or %4.</source>
        <translation>互角にするには %1 (%2) に %3、または %4 が必要です。</translation>
    </message>
    <message>
        <source>Compare battles</source>
        <translation>合戦の比較</translation>
    </message>
    <message>
        <source>Saved battles side by side</source>
        <translation>保存した合戦の並列表示</translation>
    </message>
    <message>
        <source>Lines whose values differ are marked as differing</source>
        <translation>値の異なる行には印が付きます</translation>
    </message>
    <message>
        <source>The outcome starts here</source>
        <translation>ここから結果</translation>
    </message>
    <message>
        <source>, differs</source>
        <translation>、異なる</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 against %2: no winner</source>
        <translation>%1 対 %2: 勝者なし</translation>
    </message>
    <message>
        <source>%1 against %2: no winner, the calculator stops at &quot;%3&quot;</source>
        <translation>%1 対 %2: 勝者なし、計算は「%3」で止まります</translation>
    </message>
    <message>
        <source>%1 against %2: unit %3 wins with %4 men standing</source>
        <translation>%1 対 %2: 部隊%3が残存 %4 人で勝利</translation>
    </message>
    <message>
        <source>Move through the unit types or the map</source>
        <translation>兵種または対戦表の中を移動</translation>
    </message>
    <message>
        <source>Enter, double-click</source>
        <translation>Enter、ダブルクリック</translation>
    </message>
    <message>
        <source>Set unit 1 in the calculator to the chosen type and its men to win with men standing</source>
        <translation>計算機の部隊1を選んだ兵種と、兵を残して勝てる兵数にする</translation>
    </message>
    <message>
        <source>Move between the table, the map and the buttons</source>
        <translation>表・対戦表・ボタンの間を移動</translation>
    </message>
    <message>
        <source>Export the map as a PNG picture or a CSV table</source>
        <translation>対戦表を PNG 画像または CSV 表として書き出す</translation>
    </message>
    <message>
        <source>Close the Counters window</source>
        <translation>対抗兵種ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Export the matchup map</source>
        <translation>対戦表の書き出し</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>対抗兵種</translation>
    </message>
    <message>
        <source>Enter or double-click a row: unit 1 takes its type and the men to win with men standing (or to win, where none stand).</source>
        <translation>行で Enter またはダブルクリック: 部隊1がその兵種と、兵を残して勝てる兵数 (残らない場合は勝てる兵数) になります。</translation>
    </message>
    <message>
        <source>Export map...</source>
        <translation>対戦表を書き出す...</translation>
    </message>
    <message>
        <source>Counters keys</source>
        <translation>対抗兵種ウィンドウのキー</translation>
    </message>
    <message>
        <source>Counters to unit 2</source>
        <translation>部隊2への対抗兵種</translation>
    </message>
    <message>
        <source>Unit 1 type</source>
        <translation>部隊1の兵種</translation>
    </message>
    <message>
        <source>Men to win</source>
        <translation>勝つ兵数</translation>
    </message>
    <message>
        <source>With men standing</source>
        <translation>兵を残して</translation>
    </message>
    <message>
        <source>Standing</source>
        <translation>残存</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Matchup map</source>
        <translation>対戦表</translation>
    </message>
    <message>
        <source>Against unit 2: %1 %2, all else as set in the calculator</source>
        <translation>部隊2: %1 人の %2、他は計算機の設定どおり</translation>
    </message>
    <message>
        <source>%1  (unit 1 now)</source>
        <translation>%1 (現在)</translation>
    </message>
    <message>
        <source>no note</source>
        <translation>備考なし</translation>
    </message>
    <message>
        <source>Every type against every type, %1 men each: men left standing</source>
        <translation>全兵種の総当たり、各 %1 人: 残存兵数</translation>
    </message>
    <message>
        <source>Purple: unit 1 (the row) wins. Teal: unit 2 (the column) wins. The figure is the winner&apos;s men left standing; the darker the cell, the more of its men stand. Grey: no winner, the calculator stops at a division. A star: the calculator names the winner, then stops at a division.</source>
        <translation>紫: 部隊1 (行) の勝ち。青緑: 部隊2 (列) の勝ち。数字は勝者の残存兵数で、マスが濃いほど多くの兵が残ります。灰色: 勝者なし、計算は割り算で止まります。星印: 勝者を出したあと、計算は割り算で止まります。</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
    <message>
        <source>Unit 2 (column) wins</source>
        <translation>部隊2 (列) の勝ち</translation>
    </message>
    <message>
        <source>none to all of its men standing</source>
        <translation>残存ゼロから全員まで</translation>
    </message>
    <message>
        <source>Unit 1 (row) wins</source>
        <translation>部隊1 (行) の勝ち</translation>
    </message>
    <message>
        <source>no winner</source>
        <translation>勝者なし</translation>
    </message>
    <message>
        <source>12*  stops at a division</source>
        <translation>12*  割り算で停止</translation>
    </message>
    <message>
        <source>Enter in the name box</source>
        <translation>名前欄で Enter</translation>
    </message>
    <message>
        <source>Save the calculator&apos;s inputs under the name</source>
        <translation>計算機の入力をその名前で保存</translation>
    </message>
    <message>
        <source>Enter, double-click in the list</source>
        <translation>一覧で Enter、ダブルクリック</translation>
    </message>
    <message>
        <source>Load the battle into the calculator</source>
        <translation>合戦を計算機に読み込む</translation>
    </message>
    <message>
        <source>Ctrl+click, Shift+click, Shift+arrows</source>
        <translation>Ctrl+クリック、Shift+クリック、Shift+矢印</translation>
    </message>
    <message>
        <source>Choose two to four battles to compare</source>
        <translation>比較する合戦を二つから四つ選ぶ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete the chosen battles</source>
        <translation>選んだ合戦を削除</translation>
    </message>
    <message>
        <source>Close the Saved battles window</source>
        <translation>保存した合戦ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Saved battles</source>
        <translation>保存した合戦</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Name of the battle</source>
        <translation>合戦の名前</translation>
    </message>
    <message>
        <source>a name for the calculator&apos;s inputs</source>
        <translation>計算機の入力に付ける名前</translation>
    </message>
    <message>
        <source>&amp;Save current inputs</source>
        <translation>今の入力を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Rename to the name</source>
        <translation>その名前に変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>Set the calculator&apos;s inputs to the chosen battle</source>
        <translation>計算機の入力を選んだ合戦のものにする</translation>
    </message>
    <message>
        <source>Give the chosen battle the name in the name box</source>
        <translation>選んだ合戦に名前欄の名前を付ける</translation>
    </message>
    <message>
        <source>Show two to four chosen battles side by side</source>
        <translation>選んだ合戦二つから四つを並べて表示</translation>
    </message>
    <message>
        <source>Saved battles keys</source>
        <translation>保存した合戦ウィンドウのキー</translation>
    </message>
    <message>
        <source>The battles are not saved: %1</source>
        <translation>合戦は保存されません: %1</translation>
    </message>
    <message>
        <source>Battle %1</source>
        <translation>合戦 %1</translation>
    </message>
    <message>
        <source>Replace the saved battle &quot;%1&quot; by the calculator&apos;s inputs?</source>
        <translation>保存した合戦「%1」を計算機の入力で置き換えますか?</translation>
    </message>
    <message>
        <source>Delete the saved battle &quot;%1&quot;?</source>
        <translation>保存した合戦「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Delete the %1 chosen battles?</source>
        <translation>選んだ %1 件の合戦を削除しますか?</translation>
    </message>
    <message>
        <source>Yari Ashigaru</source>
        <comment>in full</comment>
        <translation>槍足軽 Yari Ashigaru</translation>
    </message>
    <message>
        <source>Yari Samurai</source>
        <comment>in full</comment>
        <translation>槍侍 Yari Samurai</translation>
    </message>
    <message>
        <source>No-Dachi</source>
        <comment>in full</comment>
        <translation>野太刀 No-Dachi</translation>
    </message>
    <message>
        <source>Warrior Monks</source>
        <comment>in full</comment>
        <translation>僧兵 Warrior Monks</translation>
    </message>
    <message>
        <source>Naginata</source>
        <comment>in full</comment>
        <translation>薙刀 Naginata</translation>
    </message>
    <message>
        <source>Samurai Archers</source>
        <comment>in full</comment>
        <translation>弓侍 Samurai Archers</translation>
    </message>
    <message>
        <source>Yari Cavalry</source>
        <comment>in full</comment>
        <translation>槍騎馬 Yari Cavalry</translation>
    </message>
    <message>
        <source>Cavalry Archers</source>
        <comment>in full</comment>
        <translation>騎馬弓 Cavalry Archers</translation>
    </message>
    <message>
        <source>Heavy Cavalry</source>
        <comment>in full</comment>
        <translation>重騎馬 Heavy Cavalry</translation>
    </message>
    <message>
        <source>%1 (the calculator stops at &quot;%2&quot; there)</source>
        <translation>%1 (そこで計算は「%2」で止まります)</translation>
    </message>
    <message>
        <source>%1, the calculator stops at &quot;%2&quot;</source>
        <translation>%1、計算は「%2」で止まります</translation>
    </message>
    <message>
        <source>Usage: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                     | --curve FIELD:FROM:TO:STEP [--csv]]

Works out battles of the Mokaru battle calculator without its window.

Reads one scenario per line on standard input, as a JSON object, and writes one JSON
object per scenario on standard output. Empty lines are skipped.

  --counters   for each of the nine types as unit 1, against unit 2 as given: the fewest
               men the calculator names the winner, the fewest that win with a man
               standing, and how many stand then. Unit 1&apos;s type and count are not used.
  --matchups   every type against every type, both with unit 1&apos;s men, the rest as given.
  --curve FIELD:FROM:TO:STEP
               the battle at each value of one input from FROM to TO in steps of STEP,
               the rest as given. FIELD is Unit1Count or Unit2Count (0 and up),
               Side1.Honor, Side1.Rank, Side2.Honor or Side2.Rank (0 to 9), Side1.Fatigue
               or Side2.Fatigue (0 to 4); at most 100000 points.
  --csv        with --matchups: CSV instead of JSON, ten lines per scenario (a header of
               unit 2&apos;s types, then one line per unit 1 type), a blank line after each
               answer. With --curve: a header, then one line per point, a blank line after
               each answer.

Scenario keys (all optional; a key left out keeps its start value):
  Unit1Count, Unit2Count   men in each unit (start 120)
  Elevation                0 High vs. Low, 1 Even (start), 2 Low vs. High
  Location                 0 Plains (start), 1 Woods, 2 Bridge
  ParameterMode            0 units (start), any other value honor/rank
  Side1, Side2             objects with the keys (all start at 0):
    Type                   0 Yari Ashigaru, 1 Yari Samurai, 2 No-Dachi, 3 Warrior Monks,
                           4 Naginata, 5 Samurai Archers, 6 Yari Cavalry,
                           7 Cavalry Archers, 8 Heavy Cavalry
    Honor, Rank            levels 0 to 9
    Fatigue                0 Fresh to 4 Totally Exhausted
    Formation              0 Default, 1 Wedge, 2 Hold
    Direction              0 Head on, 1 Attacking flank, 2 Attacking rear
All values are integers.

Result keys, in the order the calculator writes them: WinningUnitLabel,
WinningUnitNumber, Chance1CGauge, Chance2CGauge, Damage1CGauge, Damage2CGauge,
NumLabel, LoserLabel. Gauge values are given as computed, before a gauge would
hold them within 0 to 100. When the run stops at a division by zero, the results
written before it are given with &quot;error&quot; holding the error text.

A line that is not a JSON object of the keys above, or is longer than 1 MiB, gives
{&quot;error&quot;: ...} and the next lines are still read.

With --counters one object per scenario: {&quot;Counters&quot;: [...]}, nine rows in type order,
each {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}, a figure null where there is
none, and &quot;Note&quot; saying why, or at which division the calculator stops with that count.
With --curve: {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}, DrawPoint the value at which
both sides&apos; strengths are equal (on the straight line between two points; null when the
range holds none), each point {FIELD, &quot;Winner&quot;, &quot;Unit1Standing&quot;, &quot;Unit2Standing&quot;}, the
men each side has left standing, and &quot;error&quot; where the calculator stops at a division.
With --matchups: {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}, Cells[unit 1 type][unit 2 type] being
{&quot;Winner&quot;, &quot;Survivors&quot;} (null where the calculator stops before naming a winner) and
&quot;error&quot; where it stops at a division. A CSV cell is &quot;&lt;winner&gt;:&lt;survivors&gt;&quot;, winner 1 for
the line&apos;s type and 2 for the column&apos;s, or empty where no winner is named.

Exit status: 0 when every scenario was answered without an error, 1 when any line
gave an &quot;error&quot; (with --counters or --matchups: a scenario that could not be read),
2 for a wrong argument (one line on standard error).

Example:
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</source>
        <translation>使い方: mokaru-battle [--help | --version | --counters | --matchups [--csv]
                     | --curve 項目:開始:終了:刻み [--csv]]

Mokaru 合戦計算機の合戦を、ウィンドウを使わずに計算します。

標準入力から 1 行に 1 つのシナリオを JSON オブジェクトとして読み、シナリオごとに
1 つの JSON オブジェクトを標準出力に書きます。空行は読み飛ばします。

  --counters   9 兵種それぞれを部隊1とし、指定どおりの部隊2と戦わせて、計算機が
               勝者とする最少の兵数、兵を 1 人以上残して勝つ最少の兵数、そのとき
               残る兵数を求めます。部隊1の兵種と兵数は使いません。
  --matchups   全兵種の総当たり。両軍とも部隊1の兵数で、他は指定どおり。
  --curve 項目:開始:終了:刻み
               1 つの入力を開始から終了まで刻みごとに変えた各値での合戦。他は指定
               どおり。項目は Unit1Count か Unit2Count (0 以上)、Side1.Honor、
               Side1.Rank、Side2.Honor か Side2.Rank (0 から 9)、Side1.Fatigue か
               Side2.Fatigue (0 から 4)。点は最大 100000 個。
  --csv        --matchups と共に: JSON の代わりに CSV で、シナリオごとに 10 行
               (部隊2の兵種の見出し行、続いて部隊1の兵種ごとに 1 行)、各回答の後に
               空行。--curve と共に: 見出し行、続いて点ごとに 1 行、各回答の後に空行。

シナリオのキー (すべて省略可。省略したキーは初期値のまま):
  Unit1Count, Unit2Count   各部隊の兵数 (初期値 120)
  Elevation                0 高所対低所、1 同じ高さ (初期値)、2 低所対高所
  Location                 0 平地 (初期値)、1 森、2 橋
  ParameterMode            0 人 (初期値)、それ以外の値は名誉・階級
  Side1, Side2             次のキーを持つオブジェクト (すべて初期値 0):
    Type                   0 Yari Ashigaru (槍足軽)、1 Yari Samurai (槍侍)、
                           2 No-Dachi (野太刀)、3 Warrior Monks (僧兵)、
                           4 Naginata (薙刀)、5 Samurai Archers (弓侍)、
                           6 Yari Cavalry (槍騎馬)、7 Cavalry Archers (騎馬弓)、
                           8 Heavy Cavalry (重騎馬)
    Honor, Rank            段階 0 から 9
    Fatigue                0 元気 から 4 疲労困憊
    Formation              0 通常、1 楔形、2 堅守
    Direction              0 正面、1 側面攻撃、2 背面攻撃
値はすべて整数です。

結果のキー (計算機が書く順): WinningUnitLabel, WinningUnitNumber, Chance1CGauge,
Chance2CGauge, Damage1CGauge, Damage2CGauge, NumLabel, LoserLabel。ゲージの値は、
ゲージが 0 から 100 に収める前の計算どおりの値です。計算がゼロ除算で止まったときは、
それまでに書かれた結果と、エラーの文を持つ &quot;error&quot; を返します。

上のキーを持つ JSON オブジェクトでない行、または 1 MiB を超える行は {&quot;error&quot;: ...}
となり、その後の行も読み続けます。

--counters では、シナリオごとに 1 つのオブジェクト {&quot;Counters&quot;: [...]}。兵種順に
9 行、各行は {&quot;Type&quot;, &quot;Name&quot;, &quot;MenToWin&quot;, &quot;MenToStand&quot;, &quot;Standing&quot;}。値がないところは
null で、&quot;Note&quot; がその理由、またはその兵数で計算が止まる割り算を示します。
--curve では {&quot;Field&quot;, &quot;Type&quot;, &quot;DrawPoint&quot;, &quot;Points&quot;}。DrawPoint は両軍の強さが
等しくなる値 (2 点間の直線上。範囲内にないときは null)、各点は {項目, &quot;Winner&quot;,
&quot;Unit1Standing&quot;, &quot;Unit2Standing&quot;} で各軍の残存兵数、計算が割り算で止まるところには
&quot;error&quot;。
--matchups では {&quot;Men&quot;, &quot;Types&quot;, &quot;Cells&quot;}。Cells[部隊1の兵種][部隊2の兵種] は
{&quot;Winner&quot;, &quot;Survivors&quot;} (勝者を出す前に計算が止まるところは null) で、割り算で止まる
ところには &quot;error&quot;。CSV のセルは &quot;&lt;勝者&gt;:&lt;残存兵数&gt;&quot; で、勝者は行の兵種なら 1、列の
兵種なら 2、勝者が出ないところは空です。

終了状態: すべてのシナリオにエラーなく答えたら 0、いずれかの行が &quot;error&quot; になったら
1 (--counters と --matchups では読めないシナリオがあったとき)、引数の誤りは 2
(標準エラーに 1 行)。

例:
  echo &apos;{&quot;Unit2Count&quot;: 80, &quot;Side2&quot;: {&quot;Type&quot;: 8}}&apos; | mokaru-battle
</translation>
    </message>
    <message>
        <source>%1 must be an integer</source>
        <translation>%1 は整数でなければなりません</translation>
    </message>
    <message>
        <source>%1 must be within the signed 32-bit range</source>
        <translation>%1 は符号付き 32 ビットの範囲内でなければなりません</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>不明なキー &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>%1.Type must be 0 to 8</source>
        <translation>%1.Type は 0 から 8 でなければなりません</translation>
    </message>
    <message>
        <source>a scenario must be a JSON object</source>
        <translation>シナリオは JSON オブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>not a whole JSON object</source>
        <translation>完全な JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>no &quot;Name&quot; text</source>
        <translation>&quot;Name&quot; の文字列がありません</translation>
    </message>
    <message>
        <source>larger than 16 MiB</source>
        <translation>16 MiB を超えています</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); battles are not saved until it can be.</source>
        <translation>%1 を読めませんでした (%2)。読めるようになるまで合戦は保存されません。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</source>
        <translation>
            <numerusform>%1 の %n 行を読めませんでした (最初の行: %2)。これらの行はそのままファイルに残します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys of a newer version (%1) are left out here and kept in the file.</source>
        <translation>新しい版のキー (%1) はここでは使わず、ファイルに残します。</translation>
    </message>
    <message>
        <source>Battle calculator. Reads the reference documents Units.rtf, Buildings.rtf and Tips.rtf from the working folder.</source>
        <translation>合戦計算機。参考資料 Units.rtf、Buildings.rtf、Tips.rtf を作業フォルダーから読みます。</translation>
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
        <source>The calculator may not write in %1, so it could not put exports there.</source>
        <translation>計算機は %1 に書き込めないため、そこに書き出せませんでした。</translation>
    </message>
    <message>
        <source>&amp;Open with the battle of the last close</source>
        <translation>前回閉じたときの合戦で開く(&amp;O)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Otherwise the calculator opens with 120 Yari Ashigaru against 120 Yari Ashigaru.</source>
        <translation>そうでなければ、計算機は 120 人の槍足軽 対 120 人の槍足軽で開きます。</translation>
    </message>
    <message>
        <source>the calculator&apos;s folder</source>
        <translation>計算機のフォルダー</translation>
    </message>
    <message>
        <source>C&amp;hoose…</source>
        <translation>選択(&amp;H)…</translation>
    </message>
    <message>
        <source>Folder of the exports</source>
        <translation>書き出し先のフォルダー</translation>
    </message>
    <message>
        <source>&amp;Exports go to:</source>
        <translation>書き出し先(&amp;E):</translation>
    </message>
    <message>
        <source>Preferences...	Ctrl+,</source>
        <translation>設定...	Ctrl+,</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Open Preferences: what the calculator opens with, and where exports go</source>
        <translation>設定を開く: 計算機が開くときの内容と書き出し先</translation>
    </message>
    <message>
        <source>Full screen, and back</source>
        <translation>全画面表示と元に戻す</translation>
    </message>
</context>
</TS>
