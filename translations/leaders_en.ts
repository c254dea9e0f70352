<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LayoutLeaders</name>
    <message numerus="yes">
        <source>Best times read again: layouts %1 changed.</source>
        <extracomment>%1 is the list of the layouts&apos; numbers</extracomment>
        <translation>
            <numerusform>Best times read again: layout %1 changed.</numerusform>
            <numerusform>Best times read again: layouts %1 changed.</numerusform>
        </translation>
    </message>
</context>
</TS>
