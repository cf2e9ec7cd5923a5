<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppStream metainfo</name>
    <message>
        <source>TRN-36 Setup</source>
        <comment>name</comment>
        <translation>TRN-36-Einrichtung</translation>
    </message>
    <message>
        <source>Set the jumpers and the address switch of the TRN-36 I/O card</source>
        <comment>summary</comment>
        <translation>Steckbrücken und Adressschalter der E/A-Karte TRN-36 einstellen</translation>
    </message>
    <message>
        <source>The settings program of the TRN-36, a plug-in digital-input I/O card. Before the card goes into the computer, its jumpers and its address DIP switch have to be set; the program shows a photograph of the card with coloured rings over each spot that needs attention and explains it in a small window.</source>
        <comment>p</comment>
        <translation>Das Einstellungsprogramm der TRN-36, einer steckbaren E/A-Karte mit digitalen Eingängen. Bevor die Karte in den Computer eingebaut wird, müssen ihre Steckbrücken und ihr DIP-Schalter für die Adresse eingestellt werden. Das Programm zeigt ein Foto der Karte mit farbigen Ringen über jeder Stelle, die Aufmerksamkeit braucht, und erklärt sie in einem kleinen Fenster.</translation>
    </message>
    <message>
        <source>Instructions for the address switch, the three 50-pin headers and option C</source>
        <comment>li</comment>
        <translation>Anleitungen für den Adressschalter, die drei 50-poligen Stiftleisten und Option C</translation>
    </message>
    <message>
        <source>A guided tour from spot to spot</source>
        <comment>li</comment>
        <translation>Eine geführte Tour von Stelle zu Stelle</translation>
    </message>
    <message>
        <source>The address switch drawn for a typed hexadecimal I/O base address</source>
        <comment>li</comment>
        <translation>Der Adressschalter, gezeichnet für eine eingegebene hexadezimale E/A-Basisadresse</translation>
    </message>
    <message>
        <source>Works with the keyboard alone and with a screen reader</source>
        <comment>li</comment>
        <translation>Bedienbar allein mit der Tastatur und mit einem Bildschirmleser</translation>
    </message>
    <message>
        <source>jumper</source>
        <comment>keyword</comment>
        <translation>Steckbrücke</translation>
    </message>
    <message>
        <source>DIP switch</source>
        <comment>keyword</comment>
        <translation>DIP-Schalter</translation>
    </message>
    <message>
        <source>base address</source>
        <comment>keyword</comment>
        <translation>Basisadresse</translation>
    </message>
    <message>
        <source>The card with its coloured rings</source>
        <comment>caption</comment>
        <translation>Die Karte mit ihren farbigen Ringen</translation>
    </message>
    <message>
        <source>The address switch drawn for a typed base address</source>
        <comment>caption</comment>
        <translation>Der Adressschalter für eine eingegebene Basisadresse</translation>
    </message>
    <message>
        <source>First release.</source>
        <comment>p</comment>
        <translation>Erste Version.</translation>
    </message>
    <message>
        <source>The component library the program is built on has a new interface for the settings programs of other cards; the program works as before.</source>
        <comment>p</comment>
        <translation>Die Komponentenbibliothek, auf der das Programm aufbaut, hat eine neue Schnittstelle für die Einstellungsprogramme anderer Karten; das Programm arbeitet wie bisher.</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>TRN-36 Setup</source>
        <comment>Name</comment>
        <translation>TRN-36-Einrichtung</translation>
    </message>
    <message>
        <source>Card Setup</source>
        <comment>GenericName</comment>
        <translation>Karteneinrichtung</translation>
    </message>
    <message>
        <source>Set the jumpers and the address switch of the TRN-36 digital-input card</source>
        <comment>Comment</comment>
        <translation>Steckbrücken und Adressschalter der Digitaleingangskarte TRN-36 einstellen</translation>
    </message>
    <message>
        <source>jumper;DIP switch;I/O card;base address;VORTA;</source>
        <comment>Keywords</comment>
        <extracomment>Search words, each ending with a semicolon</extracomment>
        <translation>Steckbrücke;Jumper;DIP-Schalter;E/A-Karte;Basisadresse;VORTA;</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <comment>MainForm.Caption</comment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Photograph of the TRN-36 card</source>
        <comment>BoardImage1.accessibleName</comment>
        <translation>Foto der Karte TRN-36</translation>
    </message>
    <message>
        <source>Coloured rings mark the spots to set or to read about. Tab moves from ring to ring; Space or Return keeps a ring&apos;s instructions open.</source>
        <comment>BoardImage1.accessibleDescription</comment>
        <translation>Farbige Ringe markieren die Stellen, die Sie einstellen oder über die Sie sich informieren können. Die Tabulatortaste geht von Ring zu Ring; die Leertaste oder die Eingabetaste halten die Anleitung eines Rings geöffnet.</translation>
    </message>
    <message>
        <source>Enter the base address(in hex, from 100 to 3F0) on the top and hit Enter; then set the card&apos;s address switch to match the one on the bottom.</source>
        <comment>BasePanel.Lines</comment>
        <translation>Geben Sie oben die Basisadresse ein (hexadezimal, von 100 bis 3F0) und drücken Sie die Eingabetaste. Stellen Sie dann den Adressschalter der Karte so ein wie den unten gezeigten.</translation>
    </message>
    <message>
        <source>Base address in hexadecimal, from 100 to 3F0</source>
        <comment>BaseEdit.accessibleName</comment>
        <translation>Basisadresse, hexadezimal, von 100 bis 3F0</translation>
    </message>
    <message>
        <source>Type the address and press Enter; the switch below then shows how to set it.</source>
        <comment>BaseEdit.accessibleDescription</comment>
        <translation>Geben Sie die Adresse ein und drücken Sie die Eingabetaste; der Schalter darunter zeigt dann, wie er einzustellen ist.</translation>
    </message>
    <message>
        <source>Each of the ports on the TRN-36 can be accessed through these 50 pin headers. For the pin out information please consult your manual.</source>
        <comment>PullPanel.Lines</comment>
        <translation>Jeder Port der TRN-36 ist über diese 50-poligen Stiftleisten erreichbar. Die Pinbelegung finden Sie in Ihrem Handbuch.</translation>
    </message>
    <message>
        <source>The card pictured does not include Option &quot;C&quot;, Change-of-State.  If your board includes option &quot;C&quot;, please select an IRQ by installing a jumper in the location shown for the IRQ you desire to use.</source>
        <comment>COSPanel.Lines</comment>
        <translation>Die abgebildete Karte hat die Option „C“ (Change-of-State, Meldung bei Zustandsänderung) nicht. Wenn Ihre Karte die Option „C“ hat, wählen Sie einen IRQ, indem Sie an der gezeigten Stelle eine Steckbrücke für den gewünschten IRQ setzen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File1.Caption</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Exit2.Caption</comment>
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
        <source>Base &amp;Address</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Basisadresse</translation>
    </message>
    <message>
        <source>&amp;Pull Up/Down</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>&amp;Pull-up/Pull-down</translation>
    </message>
    <message>
        <source>Option C</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>Option C</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows where the jumpers and the address switch of the TRN-36 digital-input card are and how to set them.</source>
        <translation>Zeigt, wo sich die Steckbrücken und der Adressschalter der Digitaleingangskarte TRN-36 befinden und wie sie eingestellt werden.</translation>
    </message>
</context>
</TS>
