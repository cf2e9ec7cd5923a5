<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ComponentTree</name>
    <message>
        <source>Component</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <source>Class or type</source>
        <translation>クラスまたは型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Form Preview - %1 (design mode)</source>
        <translation>フォーム プレビュー - %1（デザイン モード）</translation>
    </message>
    <message>
        <source>Form Preview - %1</source>
        <translation>フォーム プレビュー - %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows a form description with the component library, and again whenever the file changes.</source>
        <translation>コンポーネントライブラリでフォーム記述を表示し、ファイルが変更されるたびに表示し直します。</translation>
    </message>
    <message>
        <source>Puts every component in design mode, as in a form designer.</source>
        <translation>フォームデザイナーと同じように、すべてのコンポーネントをデザイン モードにします。</translation>
    </message>
    <message>
        <source>The form description.</source>
        <translation>フォーム記述。</translation>
    </message>
</context>
</TS>
