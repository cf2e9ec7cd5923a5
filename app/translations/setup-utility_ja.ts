<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppStream metainfo</name>
    <message>
        <source>TRN-36 Setup</source>
        <comment>name</comment>
        <translation>TRN-36 セットアップ</translation>
    </message>
    <message>
        <source>Set the jumpers and the address switch of the TRN-36 I/O card</source>
        <comment>summary</comment>
        <translation>TRN-36 I/O カードのジャンパとアドレススイッチを設定します</translation>
    </message>
    <message>
        <source>The settings program of the TRN-36, a plug-in digital-input I/O card. Before the card goes into the computer, its jumpers and its address DIP switch have to be set; the program shows a photograph of the card with coloured rings over each spot that needs attention and explains it in a small window.</source>
        <comment>p</comment>
        <translation>プラグイン式のデジタル入力 I/O カード TRN-36 の設定プログラムです。カードをコンピュータに取り付ける前に、ジャンパとアドレス用の DIP スイッチを設定する必要があります。このプログラムはカードの写真を表示し、設定が必要な箇所を色付きのリングで示して、それぞれを小さなウィンドウで説明します。</translation>
    </message>
    <message>
        <source>Instructions for the address switch, the three 50-pin headers and option C</source>
        <comment>li</comment>
        <translation>アドレススイッチ、3 つの 50 ピンヘッダ、オプション C の説明</translation>
    </message>
    <message>
        <source>A guided tour from spot to spot</source>
        <comment>li</comment>
        <translation>設定箇所を順に案内するガイドツアー</translation>
    </message>
    <message>
        <source>The address switch drawn for a typed hexadecimal I/O base address</source>
        <comment>li</comment>
        <translation>入力した 16 進数の I/O ベースアドレスに合わせたアドレススイッチの図</translation>
    </message>
    <message>
        <source>Works with the keyboard alone and with a screen reader</source>
        <comment>li</comment>
        <translation>キーボードだけでも、スクリーンリーダーでも操作できます</translation>
    </message>
    <message>
        <source>jumper</source>
        <comment>keyword</comment>
        <translation>ジャンパ</translation>
    </message>
    <message>
        <source>DIP switch</source>
        <comment>keyword</comment>
        <translation>DIP スイッチ</translation>
    </message>
    <message>
        <source>base address</source>
        <comment>keyword</comment>
        <translation>ベースアドレス</translation>
    </message>
    <message>
        <source>The card with its coloured rings</source>
        <comment>caption</comment>
        <translation>色付きのリングが示されたカード</translation>
    </message>
    <message>
        <source>The address switch drawn for a typed base address</source>
        <comment>caption</comment>
        <translation>入力したベースアドレスに合わせたアドレススイッチ</translation>
    </message>
    <message>
        <source>First release.</source>
        <comment>p</comment>
        <translation>最初のリリースです。</translation>
    </message>
    <message>
        <source>The component library the program is built on has a new interface for the settings programs of other cards; the program works as before.</source>
        <comment>p</comment>
        <translation>このプログラムの基盤となるコンポーネントライブラリは、他のカードの設定プログラム向けのインターフェースが新しくなりました。プログラムの動作はこれまでと同じです。</translation>
    </message>
</context>
<context>
    <name>Desktop entry</name>
    <message>
        <source>TRN-36 Setup</source>
        <comment>Name</comment>
        <translation>TRN-36 セットアップ</translation>
    </message>
    <message>
        <source>Card Setup</source>
        <comment>GenericName</comment>
        <translation>カードのセットアップ</translation>
    </message>
    <message>
        <source>Set the jumpers and the address switch of the TRN-36 digital-input card</source>
        <comment>Comment</comment>
        <translation>TRN-36 デジタル入力カードのジャンパとアドレススイッチを設定します</translation>
    </message>
    <message>
        <source>jumper;DIP switch;I/O card;base address;VORTA;</source>
        <comment>Keywords</comment>
        <extracomment>Search words, each ending with a semicolon</extracomment>
        <translation>ジャンパ;DIP スイッチ;I/O カード;ベースアドレス;VORTA;</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <comment>MainForm.Caption</comment>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Photograph of the TRN-36 card</source>
        <comment>BoardImage1.accessibleName</comment>
        <translation>TRN-36 カードの写真</translation>
    </message>
    <message>
        <source>Coloured rings mark the spots to set or to read about. Tab moves from ring to ring; Space or Return keeps a ring&apos;s instructions open.</source>
        <comment>BoardImage1.accessibleDescription</comment>
        <translation>色付きのリングは、設定する箇所や説明のある箇所を示します。Tab キーでリングからリングへ移動し、Space キーまたは Return キーでリングの説明を開いたままにします。</translation>
    </message>
    <message>
        <source>Enter the base address(in hex, from 100 to 3F0) on the top and hit Enter; then set the card&apos;s address switch to match the one on the bottom.</source>
        <comment>BasePanel.Lines</comment>
        <translation>上の欄にベースアドレス（16 進数、100～3F0）を入力して Enter キーを押してください。次に、カードのアドレススイッチを下の図と同じように設定してください。</translation>
    </message>
    <message>
        <source>Base address in hexadecimal, from 100 to 3F0</source>
        <comment>BaseEdit.accessibleName</comment>
        <translation>ベースアドレス（16 進数、100～3F0）</translation>
    </message>
    <message>
        <source>Type the address and press Enter; the switch below then shows how to set it.</source>
        <comment>BaseEdit.accessibleDescription</comment>
        <translation>アドレスを入力して Enter キーを押すと、下のスイッチに設定方法が表示されます。</translation>
    </message>
    <message>
        <source>Each of the ports on the TRN-36 can be accessed through these 50 pin headers. For the pin out information please consult your manual.</source>
        <comment>PullPanel.Lines</comment>
        <translation>TRN-36 の各ポートには、これらの 50 ピンヘッダからアクセスできます。ピン配置については、マニュアルを参照してください。</translation>
    </message>
    <message>
        <source>The card pictured does not include Option &quot;C&quot;, Change-of-State.  If your board includes option &quot;C&quot;, please select an IRQ by installing a jumper in the location shown for the IRQ you desire to use.</source>
        <comment>COSPanel.Lines</comment>
        <translation>写真のカードにはオプション「C」（状態変化検出）は搭載されていません。お使いのカードにオプション「C」が搭載されている場合は、使用する IRQ に対応する図示の位置にジャンパを取り付けて IRQ を選択してください。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File1.Caption</comment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Exit2.Caption</comment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Help1.Caption</comment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <comment>Howtousethisprogram1.Caption</comment>
        <translation>このプログラムの使い方(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <comment>TechnicalSupport1.Caption</comment>
        <translation>テクニカルサポート(&amp;T)</translation>
    </message>
    <message>
        <source>Monday through Friday from 8:00 a.m. to 5:00 p.m. Pacific Time at (555) 555-0147</source>
        <comment>SetSup.CallHow</comment>
        <translation>月曜日から金曜日の午前 8 時から午後 5 時（太平洋時間）まで、(555) 555-0147</translation>
    </message>
    <message>
        <source>Base &amp;Address</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>ベースアドレス(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pull Up/Down</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>プルアップ/プルダウン(&amp;P)</translation>
    </message>
    <message>
        <source>Option C</source>
        <comment>TBoardHighlight.Title</comment>
        <translation>オプション C</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows where the jumpers and the address switch of the TRN-36 digital-input card are and how to set them.</source>
        <translation>TRN-36 デジタル入力カードのジャンパとアドレススイッチの位置と設定方法を示します。</translation>
    </message>
</context>
</TS>
