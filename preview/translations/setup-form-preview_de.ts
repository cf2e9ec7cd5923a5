<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ComponentOutline</name>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>ComponentPalette</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
</context>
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
    <name>DesignDocument</name>
    <message>
        <source>%1 has been changed on disk since it was read.

Save your version over it?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit es gelesen wurde.

Möchten Sie Ihre Fassung darüber speichern?</translation>
    </message>
    <message>
        <source>Form Designer</source>
        <translation>Formulardesigner</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.

Take the version on disk and lose the changes you have not saved?</source>
        <translation>%1 wurde auf dem Datenträger geändert.

Möchten Sie die Fassung vom Datenträger übernehmen und Ihre nicht gespeicherten Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>DesignSchema</name>
    <message>
        <source>no schema of the kit&apos;s classes at %1</source>
        <translation>kein Schema der Klassen des Baukastens unter %1</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Form designer</source>
        <translation>Formulardesigner</translation>
    </message>
</context>
<context>
    <name>DesignWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Settings Marker</source>
        <translation>&amp;Einstellmarke</translation>
    </message>
    <message>
        <source>&amp;Options Marker</source>
        <translation>&amp;Optionsmarke</translation>
    </message>
    <message>
        <source>&amp;Calibration Marker</source>
        <translation>&amp;Kalibriermarke</translation>
    </message>
    <message>
        <source>&amp;Panel</source>
        <translation>&amp;Panel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Switch between &amp;Form and Properties</source>
        <translation>Zwischen &amp;Formular und Eigenschaften wechseln</translation>
    </message>
    <message>
        <source>Show as the &amp;Program Does</source>
        <translation>Wie im &amp;Programm zeigen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Form Designer - %1[*]</source>
        <translation>Formulardesigner – %1[*]</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, left %3, top %4, %5 by %6 pixels</source>
        <translation>%1, %2, links %3, oben %4, %5 × %6 Pixel</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>Nicht geändert: %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <translation>Größe von %1 ändern</translation>
    </message>
    <message>
        <source>Set %1 of %2</source>
        <translation>%1 von %2 setzen</translation>
    </message>
    <message>
        <source>Reset %1 of %2</source>
        <translation>%1 von %2 zurücksetzen</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>%1 in %2 umbenennen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>A marker goes on a photograph.</source>
        <translation>Eine Marke gehört auf ein Foto.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>Form Designer</source>
        <translation>Formulardesigner</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Möchten Sie die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>PreviewLoader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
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
    <name>PropertyEditor</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Auswählen …</translation>
    </message>
    <message>
        <source>&amp;Reset to Default</source>
        <translation>Auf Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1, set</source>
        <translation>%1, gesetzt</translation>
    </message>
    <message>
        <source>&amp;Value of %1:</source>
        <translation>&amp;Wert von %1:</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>The properties of %1 are listed under it.</source>
        <translation>Die Eigenschaften von %1 stehen darunter.</translation>
    </message>
    <message>
        <source>No component is selected.</source>
        <translation>Keine Komponente ist ausgewählt.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Binary data, %1. setup-form-picture stores a photograph here.</source>
        <translation>Binärdaten, %1. Ein Foto speichert hier setup-form-picture.</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Farbe von %1</translation>
    </message>
    <message>
        <source>Line %1 of the description</source>
        <translation>Zeile %1 der Beschreibung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows a form description with the component library, and again whenever the file changes.</source>
        <translation>Zeigt eine Formularbeschreibung mit der Komponentenbibliothek an, und erneut bei jeder Änderung der Datei.</translation>
    </message>
    <message>
        <source>The form description.</source>
        <translation>Die Formularbeschreibung.</translation>
    </message>
    <message>
        <source>Opens the description in the form designer: every component in design mode, to be selected, moved, sized and edited, and saved.</source>
        <translation>Öffnet die Beschreibung im Formulardesigner: jede Komponente im Entwurfsmodus, zum Auswählen, Verschieben, Vergrößern und Bearbeiten, und zum Speichern.</translation>
    </message>
    <message>
        <source>The schema of the classes the designer checks edits against; by default the kit&apos;s.</source>
        <translation>Das Schema der Klassen, an dem der Designer Änderungen prüft; ohne Angabe das des Baukastens.</translation>
    </message>
</context>
</TS>
