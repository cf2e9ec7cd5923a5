<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAnalogForm</name>
    <message>
        <source>AIO-8 Setup</source>
        <comment>AnalogForm.Caption</comment>
        <translation>AIO-8-Einrichtung</translation>
    </message>
    <message>
        <source>Enter the base address (in hex, from 100 to 3F0) on the top and hit Enter; then set switch SW1 to match the one on the bottom.</source>
        <comment>BasePanel.Lines</comment>
        <translation>Geben Sie oben die Basisadresse ein (hexadezimal, von 100 bis 3F0) und drücken Sie die Eingabetaste; stellen Sie dann den Schalter SW1 wie den unten gezeigten ein.</translation>
    </message>
    <message>
        <source>JP1 sets the range of all eight inputs: the shunt on the left pair for 0 to 10 V, in the middle for -5 to +5 V (as shipped), on the right for -10 to +10 V.</source>
        <comment>InRangePanel.Lines</comment>
        <translation>JP1 stellt den Bereich aller acht Eingänge ein: die Brücke auf dem linken Paar für 0 bis 10 V, in der Mitte für -5 bis +5 V (Auslieferung), rechts für -10 bis +10 V.</translation>
    </message>
    <message>
        <source>JP2 sets the range of both outputs: the shunt on the left pair for 0 to 5 V (as shipped), in the middle for 0 to 10 V, on the right for -5 to +5 V.</source>
        <comment>OutRangePanel.Lines</comment>
        <translation>JP2 stellt den Bereich beider Ausgänge ein: die Brücke auf dem linken Paar für 0 bis 5 V (Auslieferung), in der Mitte für 0 bis 10 V, rechts für -5 bis +5 V.</translation>
    </message>
    <message>
        <source>Connect channel 0 to ground and press Start: turn R1 until channel 0 reads 0.000 V. Then connect it to the 5.000 V reference and turn R2 until it reads 4.998 V.</source>
        <comment>TrimPanel.Lines</comment>
        <translation>Verbinden Sie Kanal 0 mit Masse und drücken Sie Start: drehen Sie R1, bis Kanal 0 0,000 V anzeigt. Verbinden Sie ihn dann mit der 5,000-V-Referenz und drehen Sie R2, bis er 4,998 V anzeigt.</translation>
    </message>
    <message>
        <source>J1 carries the eight analogue inputs on its odd pins and analogue ground on the even pins. For the pin out please consult your manual.</source>
        <comment>ChannelPanel.Lines</comment>
        <translation>J1 führt die acht analogen Eingänge auf den ungeraden Stiften und die analoge Masse auf den geraden. Die Belegung finden Sie im Handbuch.</translation>
    </message>
    <message>
        <source>The 37-pin connector on the bracket carries the eight inputs, the two outputs and the trigger input.</source>
        <comment>ConnectorPanel.Lines</comment>
        <translation>Der 37-polige Stecker am Slotblech führt die acht Eingänge, die beiden Ausgänge und den Triggereingang.</translation>
    </message>
    <message>
        <source>Readings of the eight inputs:</source>
        <comment>CalibLabel.Caption</comment>
        <translation>Messwerte der acht Eingänge:</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Start reads the inputs ten times a second.</source>
        <comment>CalibHint.Caption</comment>
        <translation>Start liest die Eingänge zehnmal pro Sekunde.</translation>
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
        <translation>&amp;So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <comment>TechnicalSupport1.Caption</comment>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 555-0147</source>
        <comment>SetSup.CallHow</comment>
        <translation>montags bis freitags von 8:00 bis 17:00 Uhr pazifischer Zeit unter +1 (555) 555-0147</translation>
    </message>
    <message>
        <source>Base &amp;Address</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Basisadresse</translation>
    </message>
    <message>
        <source>&amp;Input Range</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Eingangsbereich</translation>
    </message>
    <message>
        <source>O&amp;utput Range</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>A&amp;usgangsbereich</translation>
    </message>
    <message>
        <source>&amp;Offset and Gain</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Nullpunkt und Verstärkung</translation>
    </message>
    <message>
        <source>&amp;Input Channels</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>Eingangs&amp;kanäle</translation>
    </message>
    <message>
        <source>&amp;Connector</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Anschluss</translation>
    </message>
</context>
</TS>
