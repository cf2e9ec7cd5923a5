<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ComponentOutline</name>
    <message>
        <source>Components</source>
        <translation>コンポーネント一覧</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
</context>
<context>
    <name>ComponentPalette</name>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
</context>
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
    <name>DesignDocument</name>
    <message>
        <source>%1 has been changed on disk since it was read.

Save your version over it?</source>
        <translation>%1 は読み込まれた後にディスク上で変更されています。

こちらの内容で上書き保存しますか?</translation>
    </message>
    <message>
        <source>Form Designer</source>
        <translation>フォームデザイナ</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 を保存できません: %2</translation>
    </message>
    <message>
        <source>%1 has been changed on disk.

Take the version on disk and lose the changes you have not saved?</source>
        <translation>%1 はディスク上で変更されました。

ディスク上の内容を読み込み、保存していない変更を破棄しますか?</translation>
    </message>
</context>
<context>
    <name>DesignSchema</name>
    <message>
        <source>no schema of the kit&apos;s classes at %1</source>
        <translation>%1 にキットのクラスのスキーマがありません</translation>
    </message>
</context>
<context>
    <name>DesignSurface</name>
    <message>
        <source>Form designer</source>
        <translation>フォームデザイナ</translation>
    </message>
</context>
<context>
    <name>DesignWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Settings Marker</source>
        <translation>設定マーカー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Options Marker</source>
        <translation>オプションマーカー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Calibration Marker</source>
        <translation>キャリブレーションマーカー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Panel</source>
        <translation>パネル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Switch between &amp;Form and Properties</source>
        <translation>フォームとプロパティの切り替え(&amp;F)</translation>
    </message>
    <message>
        <source>Show as the &amp;Program Does</source>
        <translation>プログラムと同じように表示(&amp;P)</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Form Designer - %1[*]</source>
        <translation>フォームデザイナ - %1[*]</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2, left %3, top %4, %5 by %6 pixels</source>
        <translation>%1、%2、左 %3、上 %4、%5 × %6 ピクセル</translation>
    </message>
    <message>
        <source>Not changed: %1</source>
        <translation>変更されませんでした: %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 の移動</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <translation>%1 のサイズ変更</translation>
    </message>
    <message>
        <source>Set %1 of %2</source>
        <translation>%2 の %1 の設定</translation>
    </message>
    <message>
        <source>Reset %1 of %2</source>
        <translation>%2 の %1 を既定値に戻す</translation>
    </message>
    <message>
        <source>Rename %1 to %2</source>
        <translation>%1 から %2 への名前の変更</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 の削除</translation>
    </message>
    <message>
        <source>A marker goes on a photograph.</source>
        <translation>マーカーは写真の上に置いてください。</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 の追加</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 を保存しました。</translation>
    </message>
    <message>
        <source>Form Designer</source>
        <translation>フォームデザイナ</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>閉じる前に %1 への変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>PreviewLoader</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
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
    <name>PropertyEditor</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>選択(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Reset to Default</source>
        <translation>既定値に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>%1, set</source>
        <translation>%1、設定済み</translation>
    </message>
    <message>
        <source>&amp;Value of %1:</source>
        <translation>%1 の値(&amp;V):</translation>
    </message>
    <message>
        <source>Value of %1</source>
        <translation>%1 の値</translation>
    </message>
    <message>
        <source>The properties of %1 are listed under it.</source>
        <translation>%1 のプロパティはその下に表示されています。</translation>
    </message>
    <message>
        <source>No component is selected.</source>
        <translation>コンポーネントが選択されていません。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Binary data, %1. setup-form-picture stores a photograph here.</source>
        <translation>バイナリデータ、%1。ここには setup-form-picture で写真を格納します。</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>%1 の色</translation>
    </message>
    <message>
        <source>Line %1 of the description</source>
        <translation>記述の %1 行目</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows a form description with the component library, and again whenever the file changes.</source>
        <translation>コンポーネントライブラリでフォーム記述を表示し、ファイルが変更されるたびに表示し直します。</translation>
    </message>
    <message>
        <source>The form description.</source>
        <translation>フォーム記述。</translation>
    </message>
    <message>
        <source>Opens the description in the form designer: every component in design mode, to be selected, moved, sized and edited, and saved.</source>
        <translation>記述をフォームデザイナで開きます。すべてのコンポーネントがデザインモードになり、選択、移動、サイズ変更、編集、保存ができます。</translation>
    </message>
    <message>
        <source>The schema of the classes the designer checks edits against; by default the kit&apos;s.</source>
        <translation>デザイナが編集を検査するクラスのスキーマです。既定ではキットのスキーマです。</translation>
    </message>
</context>
</TS>
