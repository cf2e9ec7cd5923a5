// SPDX-License-Identifier: MIT
#include "FormError.h"
#include "FormTextEditor.h"
#include "FormTextParser.h"
#include "FormValueText.h"

#include <QFile>
#include <QTest>

using namespace SetupCtrls;

using Placement = FormTextEditor::Placement;
using Edit = std::function<void(FormTextEditor &)>;

Q_DECLARE_METATYPE(FormTextEditor::Placement)
Q_DECLARE_METATYPE(Edit)

namespace {

const QByteArray Card = "object MainForm: TMainForm\n"
                        "  Left = 268\n"
                        "  Caption = 'Setup'\n"
                        "  object BoardImage1: TBoardImage\n"
                        "    Left = 134\n"
                        "    Picture.Data = {\n"
                        "      0A0B0C\n"
                        "      0D0E }\n"
                        "    object Base: TBoardHighlight\n"
                        "      Left = 438\n"
                        "      Top = 108\n"
                        "    end\n"
                        "  end\n"
                        "  object BasePanel: TRadioPanel\n"
                        "    Lines.Strings = (\n"
                        "      'end'\n"
                        "      'object Fake: TFake')\n"
                        "  end\n"
                        "end\n";

QByteArray crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

QByteArray edited(const QByteArray &text, const Edit &edit)
{
    FormTextEditor editor(text);
    edit(editor);
    // Whatever was made, its inverses give the text back.
    QByteArray undone = editor.text();
    const QList<FormTextEditor::Change> changes = editor.changes();
    for (auto it = changes.crbegin(); it != changes.crend(); ++it)
        FormTextEditor::apply(undone, FormTextEditor::inverse(*it));
    if (undone != text)
        qFatal("the inverses do not give the text back");
    return editor.text();
}

QByteArray withProperty(const QByteArray &text, const QByteArray &object, const QByteArray &path,
                        const QByteArrayList &value, Placement placement)
{
    return edited(
        text, [&](FormTextEditor &editor) { editor.setProperty(object, path, value, placement); });
}

} // namespace

class tst_FormTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void shouldSetPropertyAndKeepEveryOtherByte_data();
    void shouldSetPropertyAndKeepEveryOtherByte();
    void shouldMakeNoChangeForTheSameValue();
    void shouldRemoveProperty_data();
    void shouldRemoveProperty();
    void shouldInsertObjectAmongItsSiblings_data();
    void shouldInsertObjectAmongItsSiblings();
    void shouldRemoveObjectWithEverythingInside_data();
    void shouldRemoveObjectWithEverythingInside();
    void shouldRenameObjectOnly();
    void shouldRefuseAndLeaveTextAsItWas_data();
    void shouldRefuseAndLeaveTextAsItWas();
    void shouldChangeOnlyTheEditedLinesOfTheCardForm();
    void shouldWriteValuesTheParserReadsBack_data();
    void shouldWriteValuesTheParserReadsBack();
};

void tst_FormTextEditor::shouldSetPropertyAndKeepEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArrayList>("value");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray moved = QByteArray(Card).replace("      Left = 438", "      Left = 440");
    QTest::newRow("a value where it stands")
        << Card << QByteArray("Base") << QByteArray("Left") << QByteArrayList{"440"}
        << Placement::AfterProperties << moved;
    QTest::newRow("an object in any case")
        << Card << QByteArray("BASE") << QByteArray("left") << QByteArrayList{"440"}
        << Placement::AfterProperties << moved;
    QTest::newRow("CR LF kept") << crlf(Card) << QByteArray("Base") << QByteArray("Left")
                                << QByteArrayList{"440"} << Placement::AfterProperties
                                << crlf(moved);
    QTest::newRow("spacing around the sign kept")
        << QByteArray("object F: TF\n  Left=5  \nend") << QByteArray("F") << QByteArray("Left")
        << QByteArrayList{"6"} << Placement::AfterProperties
        << QByteArray("object F: TF\n  Left=6  \nend");
    QTest::newRow("the last of two assignments")
        << QByteArray("object F: TF\n  Top = 1\n  Top = 2\nend\n") << QByteArray("F")
        << QByteArray("Top") << QByteArrayList{"3"} << Placement::AfterProperties
        << QByteArray("object F: TF\n  Top = 1\n  Top = 3\nend\n");
    QTest::newRow("a list whose lines read end and object")
        << Card << QByteArray("BasePanel") << QByteArray("Lines.Strings")
        << QByteArrayList{"(", "'One'", "'Two')"} << Placement::AfterProperties
        << QByteArray(Card).replace("      'end'\n      'object Fake: TFake')",
                                    "      'One'\n      'Two')");
    QTest::newRow("a property named like a keyword")
        << QByteArray("object F: TF\n  End = 1\n  object C: TC\n  end\nend\n") << QByteArray("F")
        << QByteArray("End") << QByteArrayList{"2"} << Placement::AfterProperties
        << QByteArray("object F: TF\n  End = 2\n  object C: TC\n  end\nend\n");
    QTest::newRow("a new one after the last property, before the children")
        << Card << QByteArray("BoardImage1") << QByteArray("Top") << QByteArrayList{"202"}
        << Placement::AfterProperties
        << QByteArray(Card).replace("      0D0E }\n", "      0D0E }\n    Top = 202\n");
    QTest::newRow("a new one after the children")
        << Card << QByteArray("BoardImage1") << QByteArray("PictureHiRes")
        << QByteArrayList{"{", "0102", "03 }"} << Placement::AfterChildren
        << QByteArray(Card).replace("    end\n  end\n  object BasePanel",
                                    "    end\n    PictureHiRes = {\n      0102\n      03 }\n"
                                    "  end\n  object BasePanel");
    QTest::newRow("one before the children, moved after them")
        << Card << QByteArray("BoardImage1") << QByteArray("Picture.Data")
        << QByteArrayList{"{", "0102 }"} << Placement::AfterChildren
        << QByteArray(Card)
               .replace("    Picture.Data = {\n      0A0B0C\n      0D0E }\n", "")
               .replace("    end\n  end\n  object BasePanel",
                        "    end\n    Picture.Data = {\n      0102 }\n  end\n  object BasePanel");
    QTest::newRow("one after the children, replaced there")
        << QByteArray("object F: TF\n  object C: TC\n  end\n  Data = {\n    01 }\nend\n")
        << QByteArray("F") << QByteArray("Data") << QByteArrayList{"{", "02 }"}
        << Placement::AfterChildren
        << QByteArray("object F: TF\n  object C: TC\n  end\n  Data = {\n    02 }\nend\n");
    QTest::newRow("a new one in an object without properties")
        << QByteArray("object F: TF\nend\n") << QByteArray("F") << QByteArray("Caption")
        << QByteArrayList{"'A'"} << Placement::AfterProperties
        << QByteArray("object F: TF\n  Caption = 'A'\nend\n");
    QTest::newRow("a new one beside children only, at their indentation")
        << QByteArray("object F: TF\n\tobject C: TC\n\tend\nend\n") << QByteArray("F")
        << QByteArray("Caption") << QByteArrayList{"'A'"} << Placement::AfterProperties
        << QByteArray("object F: TF\n\tCaption = 'A'\n\tobject C: TC\n\tend\nend\n");
    QTest::newRow("a new one with CR LF")
        << crlf("object F: TF\n  Left = 1\nend\n") << QByteArray("F") << QByteArray("Lines.Strings")
        << QByteArrayList{"(", "'a')"} << Placement::AfterProperties
        << crlf("object F: TF\n  Left = 1\n  Lines.Strings = (\n    'a')\nend\n");
    QTest::newRow("a new one in an object on one line")
        << QByteArray("object F: TF object C: TC end end") << QByteArray("C") << QByteArray("Left")
        << QByteArrayList{"1"} << Placement::AfterProperties
        << QByteArray("object F: TF object C: TC Left = 1 end end");
    QTest::newRow("a new one before an end that shares its line")
        << QByteArray("object F: TF\n  Top = 1 end\n") << QByteArray("F") << QByteArray("Left")
        << QByteArrayList{"1"} << Placement::AfterChildren
        << QByteArray("object F: TF\n  Top = 1 Left = 1 end\n");
    QTest::newRow("a file without a final line break")
        << QByteArray("object F: TF\n  Top = 1\nend") << QByteArray("F") << QByteArray("Left")
        << QByteArrayList{"1"} << Placement::AfterProperties
        << QByteArray("object F: TF\n  Top = 1\n  Left = 1\nend");
}

void tst_FormTextEditor::shouldSetPropertyAndKeepEveryOtherByte()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, path);
    QFETCH(QByteArrayList, value);
    QFETCH(Placement, placement);
    QFETCH(QByteArray, expected);
    QCOMPARE(withProperty(text, object, path, value, placement), expected);
}

void tst_FormTextEditor::shouldMakeNoChangeForTheSameValue()
{
    FormTextEditor editor(Card);
    editor.setProperty("Base", "Top", {"108"});
    editor.removeProperty("Base", "Width");
    editor.renameObject("Base", "Base");
    QVERIFY(editor.changes().isEmpty());
    QCOMPARE(editor.text(), Card);
}

void tst_FormTextEditor::shouldRemoveProperty_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("its line") << Card << QByteArray("Base") << QByteArray("Top")
                              << QByteArray(Card).replace("      Top = 108\n", "");
    QTest::newRow("its lines, CR LF")
        << crlf(Card) << QByteArray("BasePanel") << QByteArray("Lines.Strings")
        << crlf(QByteArray(Card).replace("    Lines.Strings = (\n      'end'\n"
                                         "      'object Fake: TFake')\n",
                                         ""));
    QTest::newRow("picture data") << Card << QByteArray("BoardImage1") << QByteArray("Picture.Data")
                                  << QByteArray(Card).replace(
                                         "    Picture.Data = {\n      0A0B0C\n      0D0E }\n", "");
    QTest::newRow("every assignment")
        << QByteArray("object F: TF\n  Top = 1\n  Left = 0\n  Top = 2\nend\n") << QByteArray("F")
        << QByteArray("Top") << QByteArray("object F: TF\n  Left = 0\nend\n");
    QTest::newRow("one that shares its line")
        << QByteArray("object F: TF Top = 1  Left = 2 end") << QByteArray("F") << QByteArray("Top")
        << QByteArray("object F: TF Left = 2 end");
}

void tst_FormTextEditor::shouldRemoveProperty()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, expected);
    QCOMPARE(edited(text, [&](FormTextEditor &editor) { editor.removeProperty(object, path); }),
             expected);
}

void tst_FormTextEditor::shouldInsertObjectAmongItsSiblings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("parent");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("after the last child")
        << Card << QByteArray("BoardImage1")
        << QByteArray(Card).replace("      Top = 108\n    end\n",
                                    "      Top = 108\n    end\n"
                                    "    object Ring: TBoardHighlight\n"
                                    "      Left = 8\n"
                                    "      Lines.Strings = (\n"
                                    "        'a')\n"
                                    "    end\n");
    QTest::newRow("into an empty object, CR LF")
        << crlf("object F: TF\nend\n") << QByteArray("F")
        << crlf("object F: TF\n  object Ring: TBoardHighlight\n    Left = 8\n"
                "    Lines.Strings = (\n      'a')\n  end\nend\n");
}

void tst_FormTextEditor::shouldInsertObjectAmongItsSiblings()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, parent);
    QFETCH(QByteArray, expected);
    QCOMPARE(edited(text,
                    [&](FormTextEditor &editor) {
                        editor.insertObject(parent, "Ring", "TBoardHighlight",
                                            {{"Left", {"8"}}, {"Lines.Strings", {"(", "'a')"}}});
                    }),
             expected);
}

void tst_FormTextEditor::shouldRemoveObjectWithEverythingInside_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("a nested one") << Card << QByteArray("Base")
                                  << QByteArray(Card).replace("    object Base: TBoardHighlight\n"
                                                              "      Left = 438\n"
                                                              "      Top = 108\n"
                                                              "    end\n",
                                                              "");
    QTest::newRow("one with children and picture data")
        << crlf(Card) << QByteArray("BoardImage1")
        << crlf("object MainForm: TMainForm\n  Left = 268\n  Caption = 'Setup'\n"
                "  object BasePanel: TRadioPanel\n    Lines.Strings = (\n      'end'\n"
                "      'object Fake: TFake')\n  end\nend\n");
    QTest::newRow("one on a shared line") << QByteArray("object F: TF object C: TC end end")
                                          << QByteArray("C") << QByteArray("object F: TF end");
}

void tst_FormTextEditor::shouldRemoveObjectWithEverythingInside()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, object);
    QFETCH(QByteArray, expected);
    QCOMPARE(edited(text, [&](FormTextEditor &editor) { editor.removeObject(object); }), expected);
}

void tst_FormTextEditor::shouldRenameObjectOnly()
{
    // A reference to the old name is the caller's to change: only the caller knows which
    // values are references.
    const QByteArray text = "object F: TF\n  First = Base\n  object Base: TB\n  end\nend\n";
    QCOMPARE(edited(text, [](FormTextEditor &editor) { editor.renameObject("base", "Address"); }),
             QByteArray("object F: TF\n  First = Base\n  object Address: TB\n  end\nend\n"));
}

void tst_FormTextEditor::shouldRefuseAndLeaveTextAsItWas_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("message");

    QTest::newRow("no such object")
        << Card << Edit([](FormTextEditor &e) { e.setProperty("Nowhere", "Left", {"1"}); })
        << QStringLiteral("no object named 'Nowhere'");
    QTest::newRow("a name twice")
        << QByteArray("object F: TF\n  object A: T\n  end\n  object a: T\n  end\nend\n")
        << Edit([](FormTextEditor &e) { e.removeObject("A"); })
        << QStringLiteral("Line 4: object 'A' appears more than once");
    QTest::newRow("a value the parser rejects")
        << Card << Edit([](FormTextEditor &e) { e.setProperty("Base", "Left", {"'open"}); })
        << QStringLiteral("Line 10: unterminated string");
    QTest::newRow("a value that swallows the end") << Card << Edit([](FormTextEditor &e) {
        e.setProperty("Base", "Left", {"1", "end"});
    }) << QStringLiteral("Line 15: unexpected text after the end of the form");
    QTest::newRow("no property name")
        << Card << Edit([](FormTextEditor &e) { e.setProperty("Base", "Font..Name", {"1"}); })
        << QStringLiteral("'Font..Name' is no property name");
    QTest::newRow("a name taken") << Card << Edit([](FormTextEditor &e) {
        e.renameObject("Base", "basepanel");
    }) << QStringLiteral("Line 14: an object named 'basepanel' exists already");
    QTest::newRow("no name") << Card
                             << Edit([](FormTextEditor &e) { e.renameObject("Base", "1st"); })
                             << QStringLiteral("'1st' is no name");
    QTest::newRow("an object named like a taken name")
        << Card << Edit([](FormTextEditor &e) { e.insertObject("MainForm", "BASE", "TB"); })
        << QStringLiteral("Line 9: an object named 'BASE' exists already");
    QTest::newRow("the form itself")
        << Card << Edit([](FormTextEditor &e) { e.removeObject("MainForm"); })
        << QStringLiteral("Line 1: the form's own object 'MainForm' cannot be removed");
}

void tst_FormTextEditor::shouldRefuseAndLeaveTextAsItWas()
{
    QFETCH(QByteArray, text);
    QFETCH(Edit, edit);
    QFETCH(QString, message);
    FormTextEditor editor(text);
    try {
        edit(editor);
        QFAIL("no fault");
    } catch (const FormError &error) {
        const QString place =
            error.line() ? QStringLiteral("Line %1: ").arg(error.line()) : QString();
        QCOMPARE(place + error.message(), message);
    }
    QCOMPARE(editor.text(), text);
    QVERIFY(editor.changes().isEmpty());
    // The editor goes on from the text as it was.
    const QByteArray root = FormTextParser::parse(text).name;
    editor.setProperty(root, "Tag", {"1"});
    QCOMPARE(FormTextParser::parse(editor.text()).properties.back().path, QByteArray("Tag"));
}

void tst_FormTextEditor::shouldChangeOnlyTheEditedLinesOfTheCardForm()
{
    QFile file(QStringLiteral(CARD_FORM));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const FormTree::ObjectNode before = FormTextParser::parse(text);

    FormTextEditor editor(text);
    editor.setProperty("Base", "Left", {"440"});
    editor.setProperty("Base", "Top", {"112"});
    const QByteArrayList beforeLines = text.split('\n');
    const QByteArrayList afterLines = editor.text().split('\n');
    QCOMPARE(afterLines.size(), beforeLines.size());
    QStringList differing;
    for (qsizetype i = 0; i < beforeLines.size(); ++i) {
        if (beforeLines.at(i) != afterLines.at(i))
            differing << QString::fromLatin1(afterLines.at(i).trimmed());
    }
    QCOMPARE(differing, (QStringList{QStringLiteral("Left = 440"), QStringLiteral("Top = 112")}));

    editor.insertObject("BoardImage1", "BoardHighlight4", "TBoardHighlight",
                        {{"Left", {"20"}}, {"HighlightType", {"htCalibration"}}});
    editor.removeObject("COSPanel");
    editor.renameObject("PullPanel", "HeaderPanel");
    editor.setProperty("BasePanel", "Lines.Strings",
                       FormValueText::stringList({QStringLiteral("Set it.")}));
    const FormTree::ObjectNode after = FormTextParser::parse(editor.text());
    const FormTree::ObjectNode &board = after.children.front();
    QCOMPARE(board.children.back().name, QByteArray("BoardHighlight4"));
    // The photographs are where they were, byte for byte.
    QCOMPARE(board.properties.size(), before.children.front().properties.size());
    for (size_t i = 0; i < board.properties.size(); ++i)
        QCOMPARE(board.properties.at(i).value.binary,
                 before.children.front().properties.at(i).value.binary);
}

void tst_FormTextEditor::shouldWriteValuesTheParserReadsBack_data()
{
    QTest::addColumn<QByteArrayList>("written");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<QVariant>("read");

    QTest::newRow("a quote doubled")
        << QByteArrayList{FormValueText::string(QStringLiteral("Card's"))}
        << QByteArrayList{"'Card''s'"} << QVariant(QStringLiteral("Card's"));
    QTest::newRow("line breaks as codes")
        << QByteArrayList{FormValueText::string(QStringLiteral("A\r\nB\t"))}
        << QByteArrayList{"'A'#13#10'B'#9"} << QVariant(QStringLiteral("A\r\nB\t"));
    QTest::newRow("only codes") << QByteArrayList{FormValueText::string(QStringLiteral("\n"))}
                                << QByteArrayList{"#10"} << QVariant(QStringLiteral("\n"));
    QTest::newRow("empty") << QByteArrayList{FormValueText::string(QString())}
                           << QByteArrayList{"''"} << QVariant(QString());
    QTest::newRow("Japanese as it is")
        << QByteArrayList{FormValueText::string(QStringLiteral("ベース"))}
        << QByteArrayList{"'" + QStringLiteral("ベース").toUtf8() + "'"}
        << QVariant(QStringLiteral("ベース"));
    QTest::newRow("a list") << FormValueText::stringList(
                                   {QStringLiteral("a"), QStringLiteral("b'c")})
                            << QByteArrayList{"(", "'a'", "'b''c')"}
                            << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b'c")});
    QTest::newRow("an empty list")
        << FormValueText::stringList({}) << QByteArrayList{"()"} << QVariant(QStringList());
    QTest::newRow("a set") << QByteArrayList{FormValueText::set({"akLeft", "akTop"})}
                           << QByteArrayList{"[akLeft, akTop]"}
                           << QVariant::fromValue(QByteArrayList{"akLeft", "akTop"});
    QTest::newRow("a colour") << QByteArrayList{FormValueText::hexInteger(0x00FF8000)}
                              << QByteArrayList{"$00FF8000"} << QVariant(qint64(0x00FF8000));
    QTest::newRow("a negative number") << QByteArrayList{FormValueText::integer(-11)}
                                       << QByteArrayList{"-11"} << QVariant(qint64(-11));
    QTest::newRow("False") << QByteArrayList{FormValueText::boolean(false)}
                           << QByteArrayList{"False"} << QVariant(QByteArray("False"));
    const QByteArray bytes(40, '\xAB');
    QTest::newRow("binary, 64 digits a line")
        << FormValueText::binary(bytes)
        << QByteArrayList{"{", QByteArray("AB").repeated(32), QByteArray("AB").repeated(8) + " }"}
        << QVariant(bytes);
}

void tst_FormTextEditor::shouldWriteValuesTheParserReadsBack()
{
    QFETCH(QByteArrayList, written);
    QFETCH(QByteArrayList, expected);
    QFETCH(QVariant, read);
    QCOMPARE(written, expected);
    const QByteArray text =
        withProperty("object F: TF\nend\n", "F", "Value", written, Placement::AfterProperties);
    const FormTree::Value value = FormTextParser::parse(text).properties.front().value;
    switch (read.metaType().id()) {
    case QMetaType::QString:
        QCOMPARE(value.string, read.toString());
        break;
    case QMetaType::QStringList:
        QCOMPARE(value.list, read.toStringList());
        break;
    case QMetaType::LongLong:
        QCOMPARE(value.integer, read.toLongLong());
        break;
    default:
        if (value.kind == FormTree::Value::Set)
            QCOMPARE(value.set, read.value<QByteArrayList>());
        else if (value.kind == FormTree::Value::Binary)
            QCOMPARE(value.binary, read.toByteArray());
        else
            QCOMPARE(value.ident, read.toByteArray());
    }
    // And written back from what was read, it is the same text.
    QCOMPARE(FormValueText::of(value), written);
}

QTEST_GUILESS_MAIN(tst_FormTextEditor)

#include "tst_formtexteditor.moc"
