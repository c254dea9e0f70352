<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LayoutLeaders</name>
    <message>
        <source>Shows the leading entry of each layout&apos;s best-times table. Reads mt_config.txt from the working folder and the best-times files from the folder it names.</source>
        <translation>Zeigt für jedes Layout den Spitzeneintrag seiner Bestzeitentabelle. Liest mt_config.txt aus dem Arbeitsordner und die Bestzeitdateien aus dem Ordner, den sie nennt.</translation>
    </message>
    <message>
        <source>Top of the tables</source>
        <translation>Tabellenspitze</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Leaders of the layouts</source>
        <translation>Spitzenreiter der Layouts</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Übrige Steine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>LayoutLeaders keys</source>
        <translation>Tasten von LayoutLeaders</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Update: read the best-times files again</source>
        <translation>Aktualisieren: die Bestzeitdateien neu lesen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Diese Liste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Best times read again: nothing changed.</source>
        <translation>Bestzeiten neu gelesen: nichts hat sich geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Best times read again: layouts %1 changed.</source>
        <extracomment>%1 is the list of the layouts&apos; numbers</extracomment>
        <translation>
            <numerusform>Bestzeiten neu gelesen: Layout %1 hat sich geändert.</numerusform>
            <numerusform>Bestzeiten neu gelesen: Layouts %1 haben sich geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the numbers of the layouts</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
