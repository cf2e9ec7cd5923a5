<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SetupCtrls::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1について</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>MIT ライセンスで公開されています。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::AddressEntry</name>
    <message>
        <source>The card takes %1.</source>
        <translation>カードは %1 を使用します。</translation>
    </message>
    <message>
        <source>A PC usually has %1 there.</source>
        <translation>PC では通常ここに %1 があります。</translation>
    </message>
    <message>
        <source>This PC has %1 there.</source>
        <translation>この PC ではここに %1 があります。</translation>
    </message>
    <message>
        <source>The nearest free addresses are %1 and %2.</source>
        <translation>最も近い空きアドレスは %1 と %2 です。</translation>
    </message>
    <message>
        <source>The nearest free address is %1.</source>
        <translation>最も近い空きアドレスは %1 です。</translation>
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
        <translation>、</translation>
    </message>
    <message>
        <source>Clashes with %1; free: %2</source>
        <translation>%1 と重なります。空き: %2</translation>
    </message>
    <message>
        <source>Clashes with %1</source>
        <translation>%1 と重なります</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::AddressRanges</name>
    <message>
        <source>the second IDE controller</source>
        <translation>セカンダリ IDE コントローラ</translation>
    </message>
    <message>
        <source>the first IDE controller</source>
        <translation>プライマリ IDE コントローラ</translation>
    </message>
    <message>
        <source>the game port</source>
        <translation>ゲームポート</translation>
    </message>
    <message>
        <source>a sound card</source>
        <translation>サウンドカード</translation>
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
        <translation>ネットワークカードやプロトタイプカード</translation>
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
        <translation>FM 音源</translation>
    </message>
    <message>
        <source>the video card</source>
        <translation>ビデオカード</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>the floppy controller</source>
        <translation>フロッピーディスクコントローラ</translation>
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
        <translation>%1: 最小のアドレスは %2 です。</translation>
    </message>
    <message>
        <source>%1: the highest address is %2.</source>
        <translation>%1: 最大のアドレスは %2 です。</translation>
    </message>
    <message>
        <source>%1: addresses are multiples of 8.</source>
        <translation>%1: アドレスは 8 の倍数です。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::FormFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>ファイルではなくフォルダです</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>is larger than %1</source>
        <translation>%1 を超えています</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::FormReader</name>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::HighlightAccessible</name>
    <message>
        <source>Options spot</source>
        <translation>オプションの箇所</translation>
    </message>
    <message>
        <source>Calibration spot</source>
        <translation>キャリブレーションの箇所</translation>
    </message>
    <message>
        <source>Settings spot</source>
        <translation>設定の箇所</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::HighlightMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>キャリブレーション(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::MenuText</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The caption of the Help menu of a program&apos;s form, in this language: the kit&apos;s menus go before it and About into it.</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::ProgramIdentity</name>
    <message>
        <source>Built on the %1 component library %2 and on Qt %3.</source>
        <translation>コンポーネントライブラリ %1 %2 と Qt %3 で構築されています。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::SettingsSheet</name>
    <message>
        <source>Base address %1h (%2)</source>
        <translation>ベースアドレス %1h (%2)</translation>
    </message>
    <message>
        <source>Switch %1 (A%2): %3</source>
        <translation>スイッチ %1 (A%2): %3</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch position</comment>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch position</comment>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Switch the PC off and unplug it.</source>
        <translation>PC の電源を切り、電源プラグを抜いてください。</translation>
    </message>
    <message>
        <source>Set the address switch as drawn above.</source>
        <translation>アドレススイッチを上の図のとおりに設定してください。</translation>
    </message>
    <message>
        <source>Set the jumpers as the instructions say.</source>
        <translation>ジャンパを説明のとおりに設定してください。</translation>
    </message>
    <message>
        <source>Insert the card and fasten it.</source>
        <translation>カードを差し込み、固定してください。</translation>
    </message>
    <message>
        <source>Close the PC and switch it on.</source>
        <translation>PC を閉じて電源を入れてください。</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>選択: %1</translation>
    </message>
    <message>
        <source>Before and after fitting the card</source>
        <translation>カードの取り付け前後に</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <extracomment>A file name: the card&apos;s model, then its base address</extracomment>
        <translation>%1 の設定</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1、バージョン %2</translation>
    </message>
    <message>
        <source>Settings sheet</source>
        <translation>設定シート</translation>
    </message>
    <message>
        <source>Base address</source>
        <translation>ベースアドレス</translation>
    </message>
    <message>
        <source>Set on %1.</source>
        <translation>設定日時: %1</translation>
    </message>
    <message>
        <source>The address the program starts with; none set yet.</source>
        <translation>プログラム起動時のアドレスです。まだ設定されていません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>ファイル %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::SettingsSheetMenu</name>
    <message>
        <source>&amp;Print Settings…</source>
        <translation>設定を印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>Save Settings as P&amp;DF…</source>
        <translation>設定を PDF で保存(&amp;D)…</translation>
    </message>
    <message>
        <source>%1 settings</source>
        <translation>%1 の設定</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>印刷できません: %1</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>設定の印刷</translation>
    </message>
    <message>
        <source>Save Settings as PDF</source>
        <translation>設定を PDF で保存</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TBaseAddress</name>
    <message>
        <source>Address switch</source>
        <translation>アドレススイッチ</translation>
    </message>
    <message>
        <source>&apos;$%1&apos; is not a valid integer value</source>
        <translation>「$%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>switch position</comment>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>switch position</comment>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Switch %1 (A%2) %3</source>
        <comment>first in the sentence</comment>
        <translation>スイッチ %1 (A%2) %3</translation>
    </message>
    <message>
        <source>switch %1 (A%2) %3</source>
        <comment>further in the sentence</comment>
        <translation>スイッチ %1 (A%2) %3</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the switches&apos; sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two switches</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TBoardHighlight</name>
    <message>
        <source>%1 has already been assigned to %2.</source>
        <translation>%1 は既に %2 に割り当てられています。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>%1&apos;s RadioPanel property changed. Synchronize linked component %2?</source>
        <translation>%1 の RadioPanel プロパティが変更されました。リンクされたコンポーネント %2 も同じにしますか?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TCardHostForm</name>
    <message>
        <source>no driver</source>
        <translation>ドライバなし</translation>
    </message>
    <message>
        <source>no response</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 #%2 at %3h, IRQ %4</source>
        <translation>%1 #%2（%3h、IRQ %4）</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>設定ユーティリティの使い方</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>このプログラムの使い方</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The heading; %1 is the maker&apos;s name, %2 the model&apos;s.</extracomment>
        <translation>%1 %2 シリーズ設定プログラム</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>%1 %2 設定プログラム</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>このプログラムは、本製品のオプション用ジャンパと各種設定の構成を支援します。初めて使用するときは、製品をお手元にご用意ください。</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <translation>%1は、ジャンパとスイッチの設定について説明します。</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>黄色の円</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>%1は情報の表示のみを目的としています。製品ファミリーの標準機能とオプション機能について説明します。</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>青色の円</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <translation>%1は、キャリブレーションや、ハードウェアを実際に制御する必要がある設定を扱います。カードを取り付けたら、この設定プログラムをもう一度実行してください。%2を（同じ設定で）もう一度行ってこのプログラムを構成し、その後で%3を実行してください。</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>赤色の円</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>セットアップの円</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>キャリブレーションの円</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>円の上にマウスを置くと、%1、%2、%3の設定や情報を示すポップアップが表示されます。円をクリックすると、そのポップアップが画面に表示されたままになります。ポップアップはいくつでも同時に表示できます。</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%2 is a dash.</extracomment>
        <translation>%1 ジャンパは必ずオプショングループごとに設定してください %2 各ポートの構成オプションは同じように扱われます。このプログラムでは設定を一度だけ表示しますが、デバイス上のオプショングループごとにこの設定を行う必要があります。</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>%1 is the model&apos;s name; the quoted words are the File menu&apos;s entry.</extracomment>
        <translation>取り付けられている %1 カードの一覧は、[ファイル] メニューの [取り付けられている %1 カードを表示] で表示できます。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>取り付けられている %1 カード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>カードが見つかりません</translation>
    </message>
    <message>
        <source>Driver fault: it reported %1 cards, and a PC holds 0 to %2.</source>
        <extracomment>%1 is the number of cards the driver library reported, %2 the most a PC holds.</extracomment>
        <translation>ドライバの障害です。報告されたカードは %1 枚ですが、PC に装着できるのは 0～%2 枚です。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TSetupMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TSetupSupporter</name>
    <message>
        <source>Unknown exception</source>
        <translation>不明な例外</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>%1 シリーズ設定プログラム</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>%1 設定プログラム</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>%1 シリーズのカードが見つかりません</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The caption of the File menu of a program&apos;s form, in this language: the settings sheet&apos;s entries go there.
----------
The caption of the File menu of a program&apos;s form, in this language: the installed-cards entry goes atop it.</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>取り付けられている %1 カードを表示</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>エラー: キャリブレーションが開始されましたが、OnGetCalibString が割り当てられていません。</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString が割り当てられていません</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>A/D 変換がすべて失敗しました。カードが取り付けられていないか、別のベースアドレスで取り付けられている可能性があります。</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>A/D 変換の全面的な失敗</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>テクニカルサポート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the maker&apos;s name, %2 the support hours and telephone number.</extracomment>
        <translation>テクニカルサポートを受けるには、いくつかの方法があります。最も早いのは、まずマニュアルの該当箇所に目を通すことです。ただし、個別の対応が必要なご質問もあります。その際は %1 がお手伝いいたします。製品に関するご質問は、%2 にお電話ください。</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>できるだけ迅速かつ的確にサポートするため、お電話の際はコンピュータの前にいらして、%1 の製品マニュアルとソフトウェア マスター CD をお手元にご用意ください。</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::TTitleStrip</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SetupCtrls::VORDRV</name>
    <message>
        <source>card driver library VORDRV cannot be loaded: %1</source>
        <extracomment>%1 is the dynamic loader&apos;s reason.</extracomment>
        <translation>カードドライバライブラリ VORDRV を読み込めません: %1</translation>
    </message>
    <message>
        <source>%1: card driver library %2 crashed in %3 (signal %4)</source>
        <extracomment>The last line of a program that dies in the card driver: %2 is the library&apos;s file, %3 the entry point, %4 the signal&apos;s number.</extracomment>
        <translation>%1: カードドライバライブラリ %2 が %3 の実行中にクラッシュしました (シグナル %4)</translation>
    </message>
    <message>
        <source>card driver library %1 lacks %2: no card is asked through it</source>
        <extracomment>%1 is the library&apos;s file, %2 the entry points it lacks.</extracomment>
        <translation>カードドライバライブラリ %1 には %2 がありません。このライブラリではカードを照会しません</translation>
    </message>
    <message>
        <source>card driver library VORDRV loaded from %1</source>
        <extracomment>%1 is the library&apos;s file.</extracomment>
        <translation>カードドライバライブラリ VORDRV を %1 から読み込みました</translation>
    </message>
</context>
</TS>
