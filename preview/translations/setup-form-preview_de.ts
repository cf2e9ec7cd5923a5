<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComponentTree</name>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Class or type</source>
        <translation>Klasse oder Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Form Preview - %1 (design mode)</source>
        <translation>Formularvorschau – %1 (Entwurfsmodus)</translation>
    </message>
    <message>
        <source>Form Preview - %1</source>
        <translation>Formularvorschau – %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows a form description with the component library, and again whenever the file changes.</source>
        <translation>Zeigt eine Formularbeschreibung mit der Komponentenbibliothek an, und erneut bei jeder Änderung der Datei.</translation>
    </message>
    <message>
        <source>Puts every component in design mode, as in a form designer.</source>
        <translation>Versetzt jede Komponente in den Entwurfsmodus, wie in einem Formulardesigner.</translation>
    </message>
    <message>
        <source>The form description.</source>
        <translation>Die Formularbeschreibung.</translation>
    </message>
</context>
</TS>
