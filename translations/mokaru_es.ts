<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Mokaru</name>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encuentra la ruta</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list.</source>
        <translation>F1 o Esc cierra esta lista.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program, %2 what is wrong with its arguments</extracomment>
        <translation>%1: %2
Pruebe «%1 --help».
</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the full stop the error box puts after a description that has none</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Heading level %1, %2</source>
        <translation>Encabezado de nivel %1, %2</translation>
    </message>
    <message>
        <source>No heading below</source>
        <translation>No hay más encabezados debajo</translation>
    </message>
    <message>
        <source>No heading above</source>
        <translation>No hay más encabezados arriba</translation>
    </message>
    <message>
        <source>No table below</source>
        <translation>No hay más tablas debajo</translation>
    </message>
    <message>
        <source>No table above</source>
        <translation>No hay más tablas arriba</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>No se pudo cargar el flujo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>%1 is too large for a MIDI file</source>
        <translation>%1 es demasiado grande para un archivo MIDI</translation>
    </message>
    <message>
        <source>%1 is not a valid MIDI file</source>
        <translation>%1 no es un archivo MIDI válido</translation>
    </message>
    <message>
        <source>No General MIDI soundfont is installed (Debian package timgm6mb-soundfont)</source>
        <translation>No hay ningún banco de sonidos General MIDI instalado (paquete de Debian timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>The MIDI synthesizer cannot be started</source>
        <translation>No se puede iniciar el sintetizador MIDI</translation>
    </message>
    <message>
        <source>Cannot load the soundfont %1</source>
        <translation>No se puede cargar el banco de sonidos %1</translation>
    </message>
    <message>
        <source>The MIDI synthesizer library %1 cannot be loaded (Debian package libfluidsynth3)</source>
        <translation>No se puede cargar la biblioteca del sintetizador MIDI %1 (paquete de Debian libfluidsynth3)</translation>
    </message>
    <message>
        <source>No sound output device is available for the music</source>
        <translation>No hay ningún dispositivo de salida de sonido disponible para la música</translation>
    </message>
</context>
</TS>
