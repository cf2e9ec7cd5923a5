<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TDemoForm</name>
    <message>
        <source>Setup Demo</source>
        <comment>DemoForm.Caption</comment>
        <translation>Einrichtungs-Demo</translation>
    </message>
    <message>
        <source>Calibration of the first card&apos;s eight channels:</source>
        <comment>CalibLabel.Caption</comment>
        <translation>Kalibrierung der acht Kanäle der ersten Karte:</translation>
    </message>
    <message>
        <source>Channel 0
Channel 1
Channel 2
Channel 3
Channel 4
Channel 5
Channel 6
Channel 7</source>
        <comment>CalibMemo.Lines</comment>
        <translation>Kanal 0
Kanal 1
Kanal 2
Kanal 3
Kanal 4
Kanal 5
Kanal 6
Kanal 7</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartButton.Caption</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>&amp;Simulate a failed card</source>
        <comment>FailCheck.Caption</comment>
        <translation>Defekte Karte &amp;simulieren</translation>
    </message>
    <message>
        <source>Start reads the channels ten times a second until Stop.</source>
        <comment>CalibHint.Caption</comment>
        <translation>„Starten“ liest die Kanäle zehnmal pro Sekunde bis „Stopp“.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File1.Caption</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Exit1.Caption</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1.Caption</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <comment>Howtousethisprogram1.Caption</comment>
        <translation>&amp;So benutzen Sie das Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <comment>TechnicalSupport1.Caption</comment>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 555-0147</source>
        <comment>SetSup.CallHow</comment>
        <translation>montags bis freitags von 8:00 bis 17:00 Uhr (pazifische Zeit) unter (555) 555-0147</translation>
    </message>
    <message>
        <source>%1 counts, %2 V</source>
        <translation>%1 Zählwerte, %2 V</translation>
    </message>
    <message>
        <source>Card %1: ID %2 at %3h, IRQ %4</source>
        <translation>Karte %1: ID %2 bei %3h, IRQ %4</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A host of the component library that lists the installed cards and runs calibration passes through the card driver library.</source>
        <translation>Ein Programm auf der Komponentenbibliothek, das die eingebauten Karten auflistet und über die Treiberbibliothek der Karte Kalibrierdurchläufe ausführt.</translation>
    </message>
</context>
</TS>
