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
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>%1 header</source>
        <translation>encabezado de la %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>fila %1, %2</translation>
    </message>
    <message>
        <source>Table of %1 rows and %2 columns</source>
        <translation>Tabla de %1 filas y %2 columnas</translation>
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
        <source>%1. %2</source>
        <translation>%1. %2</translation>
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
</context>
</TS>
