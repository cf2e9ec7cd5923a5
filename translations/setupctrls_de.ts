<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SetupCtrls::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über das %1</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::AddressEntry</name>
    <message>
        <source>The card takes %1.</source>
        <translation>Die Karte belegt %1.</translation>
    </message>
    <message>
        <source>A PC usually has %1 there.</source>
        <translation>Dort liegt bei einem PC üblicherweise: %1.</translation>
    </message>
    <message>
        <source>This PC has %1 there.</source>
        <translation>Dieser PC hat dort: %1.</translation>
    </message>
    <message>
        <source>The nearest free addresses are %1 and %2.</source>
        <translation>Die nächsten freien Adressen sind %1 und %2.</translation>
    </message>
    <message>
        <source>The nearest free address is %1.</source>
        <translation>Die nächste freie Adresse ist %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the switch drawing&apos;s name, then its positions</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a range&apos;s name, then its addresses</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two ranges</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Clashes with %1; free: %2</source>
        <translation>Belegt: %1; frei: %2</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>Belegt: %1</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::AddressRanges</name>
    <message>
        <source>the second IDE controller</source>
        <translation>zweiter IDE-Controller</translation>
    </message>
    <message>
        <source>the first IDE controller</source>
        <translation>erster IDE-Controller</translation>
    </message>
    <message>
        <source>the game port</source>
        <translation>Gameport</translation>
    </message>
    <message>
        <source>a sound card</source>
        <translation>Soundkarte</translation>
    </message>
    <message>
        <source>LPT2</source>
        <translation>LPT2</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>network and prototype cards</source>
        <translation>Netzwerk- und Prototypkarten</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>FM synthesis</source>
        <translation>FM-Synthese</translation>
    </message>
    <message>
        <source>the video card</source>
        <translation>Grafikkarte</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>the floppy controller</source>
        <translation>Diskettencontroller</translation>
    </message>
    <message>
        <source>%1h–%2h</source>
        <comment>a range of I/O addresses</comment>
        <translation>%1h–%2h</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::BaseAddressEntry</name>
    <message>
        <source>%1: the lowest address is %2.</source>
        <translation>%1: Die niedrigste Adresse ist %2.</translation>
    </message>
    <message>
        <source>%1: the highest address is %2.</source>
        <translation>%1: Die höchste Adresse ist %2.</translation>
    </message>
    <message>
        <source>%1: addresses are multiples of 8.</source>
        <translation>%1: Adressen sind Vielfache von 8.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::FormFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>ist größer als %1</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::FormReader</name>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::HighlightAccessible</name>
    <message>
        <source>Options spot</source>
        <translation>Optionspunkt</translation>
    </message>
    <message>
        <source>Calibration spot</source>
        <translation>Kalibrierpunkt</translation>
    </message>
    <message>
        <source>Settings spot</source>
        <translation>Einstellpunkt</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::MenuText</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The caption of the Help menu of a program&apos;s form, in this language: the kit&apos;s menus go before it and About into it.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::ProgramIdentity</name>
    <message>
        <source>Built on the %1 component library %2 and on Qt %3.</source>
        <translation>Erstellt mit der Komponentenbibliothek %1 %2 und mit Qt %3.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::SettingsSheet</name>
    <message>
        <source>Base address %1h (%2)</source>
        <translation>Basisadresse %1h (%2)</translation>
    </message>
    <message>
        <source>Switch %1 (A%2): %3</source>
        <translation>Schalter %1 (A%2): %3</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch position</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch position</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Switch the PC off and unplug it.</source>
        <translation>Schalten Sie den PC aus und ziehen Sie den Netzstecker.</translation>
    </message>
    <message>
        <source>Set the address switch as drawn above.</source>
        <translation>Stellen Sie den Adressschalter wie oben gezeichnet ein.</translation>
    </message>
    <message>
        <source>Set the jumpers as the instructions say.</source>
        <translation>Setzen Sie die Steckbrücken so, wie es die Anleitungen beschreiben.</translation>
    </message>
    <message>
        <source>Insert the card and fasten it.</source>
        <translation>Setzen Sie die Karte ein und schrauben Sie sie fest.</translation>
    </message>
    <message>
        <source>Close the PC and switch it on.</source>
        <translation>Schließen Sie den PC und schalten Sie ihn ein.</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Before and after fitting the card</source>
        <translation>Vor und nach dem Einbau der Karte</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <extracomment>A file name: the card&apos;s model, then its base address</extracomment>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Settings sheet</source>
        <translation>Einstellungsblatt</translation>
    </message>
    <message>
        <source>Base address</source>
        <translation>Basisadresse</translation>
    </message>
    <message>
        <source>Set on %1.</source>
        <translation>Eingestellt am %1.</translation>
    </message>
    <message>
        <source>The address the program starts with; none set yet.</source>
        <translation>Die Adresse, mit der das Programm startet; noch keine eingestellt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::SettingsSheetMenu</name>
    <message>
        <source>&amp;Print Settings…</source>
        <translation>Einstellungen &amp;drucken…</translation>
    </message>
    <message>
        <source>Save Settings as P&amp;DF…</source>
        <translation>Einstellungen als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Einstellungen drucken</translation>
    </message>
    <message>
        <source>Save Settings as PDF</source>
        <translation>Einstellungen als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TBaseAddress</name>
    <message>
        <source>Address switch</source>
        <translation>Adressschalter</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>„$%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch position</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch position</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Switch %1 (A%2) %3</source>
        <comment>first in the sentence</comment>
        <translation>Schalter %1 (A%2) %3</translation>
    </message>
    <message>
        <source>switch %1 (A%2) %3</source>
        <comment>further in the sentence</comment>
        <translation>Schalter %1 (A%2) %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the switches&apos; sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two switches</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TBoardHighlight</name>
    <message>
        <source>%1 has already been assigned to %2.</source>
        <translation>%1 ist bereits %2 zugewiesen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <translation>Die Eigenschaft RadioPanel von %1 wurde geändert. Die verknüpfte Komponente %2 angleichen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TCardHostForm</name>
    <message>
        <source>no driver</source>
        <translation>kein Treiber</translation>
    </message>
    <message>
        <source>no response</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 #%2 at %3h, IRQ %4</source>
        <translation>%1 Nr. %2 bei %3h, IRQ %4</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So benutzen Sie das Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The heading; %1 is the maker&apos;s name, %2 the model&apos;s.</extracomment>
        <translation>Einstellungsprogramm der Serie %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Einstellungsprogramm für %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken für die Optionen und die übrigen Einstellungen dieses Produkts vorzunehmen. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <translation>%1 informieren über das Einstellen von Steckbrücken und Schaltern.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>%1 dienen nur der Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <translation>%1 betreffen die Kalibrierung und Einstellungen, für die das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte eingebaut ist. Gehen Sie die %2 (mit denselben Einstellungen) noch einmal durch, um dieses Programm einzurichten, und führen Sie dann die %3 aus.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>Kreise zur Einrichtung</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>Kreise zur Kalibrierung</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Bewegen Sie die Maus über die Kreise, um Fenster mit Einstellungen oder Informationen zu %1, %2 und %3 zu sehen. Klicken Sie auf einen Kreis, damit sein Fenster geöffnet bleibt. Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%2 is a dash.</extracomment>
        <translation>%1 Setzen Sie die Steckbrücken unbedingt für jede Optionsgruppe %2 die Einstellungen sind für jeden Port gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the model&apos;s name; the quoted words are the File menu&apos;s entry.</extracomment>
        <translation>Eine Liste der eingebauten %1-Karten zeigt „Eingebaute %1-Karten anzeigen“ im Menü „Datei“.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>Driver fault: it reported %1 cards, and a PC holds 0 to %2.</source>
        <extracomment>%1 is the number of cards the driver library reported, %2 the most a PC holds.</extracomment>
        <translation>Fehler des Treibers: Er meldet %1 Karten, in einen PC passen aber nur 0 bis %2.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TSetupMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber dieses Programm</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TSetupSupporter</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Einstellungsprogramm der Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellungsprogramm für %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine Karte %1 gefunden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The caption of the File menu of a program&apos;s form, in this language: the settings sheet&apos;s entries go there.
----------
The caption of the File menu of a program&apos;s form, in this language: the installed-cards entry goes atop it.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Die Kalibrierung wurde begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall der A/D-Wandlung. Die Karte ist möglicherweise nicht eingebaut oder unter einer anderen Basisadresse eingebaut.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall der A/D-Wandlung</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the maker&apos;s name, %2 the support hours and telephone number.</extracomment>
        <translation>Es gibt mehrere Wege, technische Unterstützung zu erhalten. Der erste und schnellste ist, die betreffenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht bereit, Ihnen diese Hilfe zu geben. Sie erreichen uns %2 bei allen Fragen zu Ihrem Produkt.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Damit wir Sie so gut und so schnell wie möglich unterstützen können, bitten wir Sie, beim Anruf an Ihrem Computer zu sein und das Produkthandbuch von %1 sowie die Software-Master-CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TTitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::VORDRV</name>
    <message>
        <source>card driver library VORDRV cannot be loaded: %1</source>
        <extracomment>%1 is the dynamic loader&apos;s reason.</extracomment>
        <translation>Kartentreiber-Bibliothek VORDRV kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1: card driver library %2 crashed in %3 (signal %4)</source>
        <extracomment>The last line of a program that dies in the card driver: %2 is the library&apos;s file, %3 the entry point, %4 the signal&apos;s number.</extracomment>
        <translation>%1: Kartentreiber-Bibliothek %2 ist in %3 abgestürzt (Signal %4)</translation>
    </message>
    <message>
        <source>card driver library %1 lacks %2: no card is asked through it</source>
        <extracomment>%1 is the library&apos;s file, %2 the entry points it lacks.</extracomment>
        <translation>Der Kartentreiber-Bibliothek %1 fehlt %2; über sie wird keine Karte abgefragt</translation>
    </message>
    <message>
        <source>card driver library VORDRV loaded from %1</source>
        <extracomment>%1 is the library&apos;s file.</extracomment>
        <translation>Kartentreiber-Bibliothek VORDRV geladen aus %1</translation>
    </message>
</context>
</TS>
