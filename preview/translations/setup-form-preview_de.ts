<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComponentTree</name>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class or type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Preview - %1 (design mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows a form description with the component library, and again whenever the file changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts every component in design mode, as in a form designer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form description.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
