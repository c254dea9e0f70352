<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MokaruTiles</name>
    <message numerus="yes">
        <source>%1 were used on this board, so its time is not ranked.</source>
        <translation>
            <numerusform>%1 was used on this board, so its time is not ranked.</numerusform>
            <numerusform>%1 were used on this board, so its time is not ranked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board can no longer be won: it was lost %n pairs ago.</source>
        <translation>
            <numerusform>This board can no longer be won: it was lost %n pair ago.</numerusform>
            <numerusform>This board can no longer be won: it was lost %n pairs ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n tiles left</source>
        <translation>
            <numerusform>%1, %n tile left</numerusform>
            <numerusform>%1, %n tiles left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pair removed, %n tiles left.</source>
        <translation>
            <numerusform>Pair removed, %n tile left.</numerusform>
            <numerusform>Pair removed, %n tiles left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New board, layout %1, deal %2, %n tiles.</source>
        <translation>
            <numerusform>New board, layout %1, deal %2, %n tile.</numerusform>
            <numerusform>New board, layout %1, deal %2, %n tiles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n boards in %1</source>
        <translation>
            <numerusform>%n board in %1</numerusform>
            <numerusform>%n boards in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forget all %n boards of your history? This cannot be undone.</source>
        <translation>
            <numerusform>Forget all %n boards of your history? This cannot be undone.</numerusform>
            <numerusform>Forget all %n boards of your history? This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
</TS>
