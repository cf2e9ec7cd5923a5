<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <comment>MainForm.Caption</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Photograph of the TRN-36 card</source>
        <comment>BoardImage1.accessibleName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloured rings mark the spots to set or to read about. Tab moves from ring to ring; Space or Return keeps a ring&apos;s instructions open.</source>
        <comment>BoardImage1.accessibleDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the base address(in hex, from 100 to 3F0) on the top and hit Enter; then set the card&apos;s address switch to match the one on the bottom.</source>
        <comment>BasePanel.Lines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base address in hexadecimal, from 100 to 3F0</source>
        <comment>BaseEdit.accessibleName</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the address and press Enter; the switch below then shows how to set it.</source>
        <comment>BaseEdit.accessibleDescription</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each of the ports on the TRN-36 can be accessed through these 50 pin headers. For the pin out information please consult your manual.</source>
        <comment>PullPanel.Lines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card pictured does not include Option &quot;C&quot;, Change-of-State.  If your board includes option &quot;C&quot;, please select an IRQ by installing a jumper in the location shown for the IRQ you desire to use.</source>
        <comment>COSPanel.Lines</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File1.Caption</comment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Exit2.Caption</comment>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1.Caption</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <comment>Howtousethisprogram1.Caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <comment>TechnicalSupport1.Caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 555-0147</source>
        <comment>SetSup.CallHow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base &amp;Address</source>
        <comment>TBoardHighlight.Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pull Up/Down</source>
        <comment>TBoardHighlight.Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option C</source>
        <comment>TBoardHighlight.Title</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows where the jumpers and the address switch of the TRN-36 digital-input card are and how to set them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
