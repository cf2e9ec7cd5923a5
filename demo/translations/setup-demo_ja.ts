<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TDemoForm</name>
    <message>
        <source>Setup Demo</source>
        <comment>DemoForm.Caption</comment>
        <translation>セットアップ デモ</translation>
    </message>
    <message>
        <source>Calibration of the first card&apos;s eight channels:</source>
        <comment>CalibLabel.Caption</comment>
        <translation>1 枚目のカードの 8 チャンネルのキャリブレーション:</translation>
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
        <translation>チャンネル 0
チャンネル 1
チャンネル 2
チャンネル 3
チャンネル 4
チャンネル 5
チャンネル 6
チャンネル 7</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>StartButton.Caption</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>&amp;Simulate a failed card</source>
        <comment>FailCheck.Caption</comment>
        <translation>故障したカードをシミュレート(&amp;S)</translation>
    </message>
    <message>
        <source>Start reads the channels ten times a second until Stop.</source>
        <comment>CalibHint.Caption</comment>
        <translation>[開始] を押すと、[停止] を押すまでチャンネルを毎秒 10 回読み取ります。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>File1.Caption</comment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>Exit1.Caption</comment>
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
        <source>%1 counts, %2 V</source>
        <translation>%1 カウント、%2 V</translation>
    </message>
    <message>
        <source>Card %1: ID %2 at %3h, IRQ %4</source>
        <translation>カード %1: ID %2、%3h、IRQ %4</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A host of the component library that lists the installed cards and runs calibration passes through the card driver library.</source>
        <translation>取り付けられているカードを一覧表示し、カードのドライバライブラリを通じてキャリブレーションを実行する、コンポーネントライブラリのホストプログラムです。</translation>
    </message>
</context>
</TS>
