<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LayoutLeaders</name>
    <message>
        <source>Shows the leading entry of each layout&apos;s best-times table. Reads mt_config.txt from the working folder and the best-times files from the folder it names.</source>
        <translation>Affiche la première place du tableau des meilleurs temps de chaque disposition. Lit mt_config.txt dans le dossier de travail et les fichiers des meilleurs temps dans le dossier qu&apos;il indique.</translation>
    </message>
    <message>
        <source>Top of the tables</source>
        <translation>En tête des tableaux</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Leaders of the layouts</source>
        <translation>En tête de chaque disposition</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Tuiles restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>LayoutLeaders keys</source>
        <translation>Touches de LayoutLeaders</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Update: read the best-times files again</source>
        <translation>Actualiser&#xa0;: relire les fichiers des meilleurs temps</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Show or hide this list</source>
        <translation>Afficher ou masquer cette liste</translation>
    </message>
    <message>
        <source>Best times read again: nothing changed.</source>
        <translation>Meilleurs temps relus&#xa0;: rien n&apos;a changé.</translation>
    </message>
    <message numerus="yes">
        <source>Best times read again: layouts %1 changed.</source>
        <extracomment>%1 is the list of the layouts&apos; numbers</extracomment>
        <translation>
            <numerusform>Meilleurs temps relus&#xa0;: la disposition %1 a changé.</numerusform>
            <numerusform>Meilleurs temps relus&#xa0;: les dispositions %1 ont changé.</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the numbers of the layouts</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
