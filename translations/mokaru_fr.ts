<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Mokaru</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>File in use</source>
        <translation>Fichier en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>F1 or Escape closes this list.</source>
        <translation>F1 ou Échap ferme cette liste.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program, %2 what is wrong with its arguments</extracomment>
        <translation>%1&#xa0;: %2
Essayez «&#xa0;%1 --help&#xa0;».
</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>the full stop the error box puts after a description that has none</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1 column</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1 header</source>
        <translation>en-tête de la %1</translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation>ligne %1, %2</translation>
    </message>
    <message>
        <source>Table of %1 rows and %2 columns</source>
        <translation>Tableau de %1 lignes et %2 colonnes</translation>
    </message>
    <message>
        <source>Heading level %1, %2</source>
        <translation>Titre de niveau %1, %2</translation>
    </message>
    <message>
        <source>No heading below</source>
        <translation>Aucun titre plus bas</translation>
    </message>
    <message>
        <source>No heading above</source>
        <translation>Aucun titre plus haut</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>No table below</source>
        <translation>Aucun tableau plus bas</translation>
    </message>
    <message>
        <source>No table above</source>
        <translation>Aucun tableau plus haut</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
    </message>
</context>
</TS>
