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
    <message>
        <source>Cannot read file %1</source>
        <translation>Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is too large for a MIDI file</source>
        <translation>%1 ist zu groß für eine MIDI-Datei</translation>
    </message>
    <message>
        <source>%1 is not a valid MIDI file</source>
        <translation>%1 ist keine gültige MIDI-Datei</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)</source>
        <translation>Es ist keine General-MIDI-Soundfont installiert (Debian-Paket timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>The MIDI synthesizer cannot be started</source>
        <translation>Der MIDI-Synthesizer kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot load the soundfont %1</source>
        <translation>Die Soundfont %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>The MIDI synthesizer library %1 cannot be loaded (Debian package libfluidsynth3)</source>
        <translation>Die MIDI-Synthesizer-Bibliothek %1 kann nicht geladen werden (Debian-Paket libfluidsynth3)</translation>
    </message>
    <message>
        <source>No sound output device is available for the music</source>
        <translation>Für die Musik ist kein Audio-Ausgabegerät verfügbar</translation>
    </message>
</context>
</TS>
