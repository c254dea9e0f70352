<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Mokaru</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list.</source>
        <translation>F1 oder Esc schließt diese Liste.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program, %2 what is wrong with its arguments</extracomment>
        <translation>%1: %2
„%1 --help“ zeigt die Hilfe.
</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the full stop the error box puts after a description that has none</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 header</source>
        <translation>Überschrift der %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>Table of %1 rows and %2 columns</source>
        <translation>Tabelle mit %1 Zeilen und %2 Spalten</translation>
    </message>
    <message>
        <source>Heading level %1, %2</source>
        <translation>Überschrift der Ebene %1, %2</translation>
    </message>
    <message>
        <source>No heading below</source>
        <translation>Keine Überschrift weiter unten</translation>
    </message>
    <message>
        <source>No heading above</source>
        <translation>Keine Überschrift weiter oben</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No table below</source>
        <translation>Keine Tabelle weiter unten</translation>
    </message>
    <message>
        <source>No table above</source>
        <translation>Keine Tabelle weiter oben</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Laden des Datenstroms fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
