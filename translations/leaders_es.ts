<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LayoutLeaders</name>
    <message>
        <source>Shows the leading entry of each layout&apos;s best-times table. Reads mt_config.txt from the working folder and the best-times files from the folder it names.</source>
        <translation>Muestra el primer puesto de la tabla de mejores tiempos de cada disposición. Lee mt_config.txt de la carpeta de trabajo y los archivos de mejores tiempos de la carpeta que indica.</translation>
    </message>
    <message>
        <source>Top of the tables</source>
        <translation>Primeros de las tablas</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>anónimo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Leaders of the layouts</source>
        <translation>Primeros de cada disposición</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Fichas restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>LayoutLeaders keys</source>
        <translation>Teclas de LayoutLeaders</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Update: read the best-times files again</source>
        <translation>Actualizar: volver a leer los archivos de mejores tiempos</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Mostrar u ocultar esta lista</translation>
    </message>
    <message>
        <source>Best times read again: nothing changed.</source>
        <translation>Mejores tiempos leídos de nuevo: no ha cambiado nada.</translation>
    </message>
    <message numerus="yes">
        <source>Best times read again: layouts %1 changed.</source>
        <extracomment>%1 is the list of the layouts&apos; numbers</extracomment>
        <translation>
            <numerusform>Mejores tiempos leídos de nuevo: ha cambiado la disposición %1.</numerusform>
            <numerusform>Mejores tiempos leídos de nuevo: han cambiado las disposiciones %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the numbers of the layouts</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
