<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MokaruCalculator</name>
    <message numerus="yes">
        <source>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</source>
        <translation>
            <numerusform>%n line of %1 could not be read (the first: %2) and is kept in the file as written.</numerusform>
            <numerusform>%n lines of %1 could not be read (the first: %2) and are kept in the file as written.</numerusform>
        </translation>
    </message>
</context>
</TS>
