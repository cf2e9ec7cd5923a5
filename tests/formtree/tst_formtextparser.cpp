// SPDX-License-Identifier: MIT
#include "FormError.h"
#include "FormTextParser.h"

#include <QTest>

using namespace SetupCtrls;

using namespace FormTree;

// Lets a QTest data column hold the enum: addColumn<Value::Kind>() and QFETCH need a metatype for
// it. The macro specialises a Qt template, so it stands outside any namespace and spells the type
// in full.
Q_DECLARE_METATYPE(FormTree::Value::Kind)

namespace {

// The value of the one property of a form that holds only it.
Value valueOf(const QByteArray &assignment)
{
    const ObjectNode form = FormTextParser::parse("object F: TF\n  " + assignment + "\nend\n");
    // QCOMPARE returns without a value when it fails, so it can't be used in a function that
    // returns a Value. Stopping here also keeps front() from being called on an empty container.
    if (form.properties.size() != 1)
        qFatal("expected one property");
    return form.properties.front().value;
}

} // namespace

// Runs small form texts through FormTextParser::parse() and compares either the resulting tree or
// the FormError it throws. QTest pairs each slot with the one of the same name ending in _data and
// runs it once per row. Line numbers count from 1 and are checked throughout, for nodes,
// properties, values and faults alike.
class tst_FormTextParser : public QObject
{
    Q_OBJECT

private slots:
    void shouldBuildTreeInFileOrderWithLines()
    {
        const ObjectNode form = FormTextParser::parse("object Main: TMain\n"
                                                      "  Caption = 'Setup' +\n"
                                                      "    ' utility'\n"
                                                      "  object Image: TImage\n"
                                                      "    Picture.Data = {\n"
                                                      "      0A0B\n"
                                                      "      0C}\n"
                                                      "    object Ring: TRing\n"
                                                      "    end\n"
                                                      "  end\n"
                                                      "  OBJECT = 1\n"
                                                      "  object Edit: TEdit\n"
                                                      "  END\n"
                                                      "end\n");
        QCOMPARE(form.name, QByteArray("Main"));
        QCOMPARE(form.className, QByteArray("TMain"));
        QCOMPARE(form.line, 1);
        // Only the form's own properties count, not Picture.Data of the nested Image. The cast is
        // there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(form.properties.size(), size_t(2));
        QCOMPARE(form.properties.at(0).path, QByteArray("Caption"));
        QCOMPARE(form.properties.at(0).value.string, QStringLiteral("Setup utility"));
        // A property named like a keyword is still a property.
        QCOMPARE(form.properties.at(1).path, QByteArray("OBJECT"));
        // The count has to include the lines inside the joined string, the binary block and the
        // nested objects to arrive at 11.
        QCOMPARE(form.properties.at(1).line, 11);
        // Ring belongs to Image, so the form has just Image and Edit as direct children.
        QCOMPARE(form.children.size(), size_t(2));
        const ObjectNode &image = form.children.at(0);
        QCOMPARE(image.name, QByteArray("Image"));
        QCOMPARE(image.line, 4);
        QCOMPARE(image.properties.at(0).path, QByteArray("Picture.Data"));
        QCOMPARE(image.properties.at(0).line, 5);
        QCOMPARE(image.properties.at(0).value.line, 5);
        // The digits of both lines run together: 0A0B and 0C give three bytes.
        QCOMPARE(image.properties.at(0).value.binary, QByteArray("\x0A\x0B\x0C", 3));
        QCOMPARE(image.children.size(), size_t(1));
        QCOMPARE(image.children.at(0).className, QByteArray("TRing"));
        QCOMPARE(image.children.at(0).line, 8);
        QCOMPARE(form.children.at(1).name, QByteArray("Edit"));
        // Edit is closed by an upper-case END, so its keyword is matched without regard to case.
        QCOMPARE(form.children.at(1).line, 12);
    }

    void shouldKeepEachKindOfValue_data()
    {
        QTest::addColumn<QByteArray>("assignment");
        QTest::addColumn<FormTree::Value::Kind>("kind");
        // The type of the content depends on the kind, so it travels as a QVariant and the test
        // unpacks it to match.
        QTest::addColumn<QVariant>("content");
        QTest::addColumn<bool>("hex");

        QTest::newRow("identifier") << QByteArray("A = clBtnFace") << Value::Ident
                                    << QVariant(QByteArray("clBtnFace")) << false;
        QTest::newRow("dotted identifier") << QByteArray("A = Form1.Button") << Value::Ident
                                           << QVariant(QByteArray("Form1.Button")) << false;
        QTest::newRow("negative") << QByteArray("A = -11") << Value::Integer
                                  << QVariant(qint64(-11)) << false;
        // The bit pattern is the reader's to interpret, so the tree keeps the magnitude.
        QTest::newRow("hex beyond 32 bits signed") << QByteArray("A = $80000005") << Value::Integer
                                                   << QVariant(qint64(0x80000005)) << true;
        // The sign applies to the hex magnitude, $10 being 16, and the hex flag stays set.
        QTest::newRow("negative hex")
            << QByteArray("A = -$10") << Value::Integer << QVariant(qint64(-16)) << true;
        // 0.25 has an exact binary form, so the expected value carries no rounding of its own.
        QTest::newRow("float") << QByteArray("A = +2.5E-1") << Value::Float << QVariant(0.25)
                               << false;
        // A doubled quote stands for one quote, #13 is a decimal character code and #$263A a
        // hexadecimal one. Pieces that touch join without a '+'.
        QTest::newRow("string") << QByteArray("A = 'it''s'#13#$263A") << Value::String
                                << QVariant(QStringLiteral("it's\r\u263A")) << false;
        // QVariant has no constructor for QByteArrayList, hence fromValue() here and value<>() in
        // the test.
        QTest::newRow("set") << QByteArray("A = [ akLeft , akTop ]") << Value::Set
                             << QVariant::fromValue(QByteArrayList{"akLeft", "akTop"}) << false;
        QTest::newRow("empty set")
            << QByteArray("A = []") << Value::Set << QVariant::fromValue(QByteArrayList()) << false;
        // List items are separated by white space alone, so 'a' and 'b' are two items, while '+'
        // makes 'b' and 'c' one.
        QTest::newRow("list") << QByteArray("A = (\n    'a'\n    'b' + 'c')") << Value::List
                              << QVariant(QStringList{"a", "bc"}) << false;
        // Lower-case digits and line breaks are accepted. The hex flag stays false, although the
        // bytes are written in hexadecimal.
        QTest::newRow("binary") << QByteArray("A = { 0a FF\n  10 }") << Value::Binary
                                << QVariant(QByteArray("\x0A\xFF\x10", 3)) << false;
    }
    void shouldKeepEachKindOfValue()
    {
        QFETCH(QByteArray, assignment);
        QFETCH(FormTree::Value::Kind, kind);
        QFETCH(QVariant, content);
        QFETCH(bool, hex);

        const Value value = valueOf(assignment);
        QCOMPARE(value.kind, kind);
        // Holds for the list and binary rows too, which end on a later line than they begin.
        QCOMPARE(value.line, 2);
        QCOMPARE(value.hex, hex);
        // The kinds were found equal above, so switching on the expected one picks the member that
        // the parser filled.
        switch (kind) {
        case Value::Ident:
            QCOMPARE(value.ident, content.toByteArray());
            break;
        case Value::Integer:
            QCOMPARE(value.integer, content.toLongLong());
            break;
        case Value::Float:
            QCOMPARE(value.real, content.toDouble());
            break;
        case Value::String:
            QCOMPARE(value.string, content.toString());
            break;
        case Value::Set:
            QCOMPARE(value.set, content.value<QByteArrayList>());
            break;
        case Value::List:
            QCOMPARE(value.list, content.toStringList());
            break;
        case Value::Binary:
            QCOMPARE(value.binary, content.toByteArray());
            break;
        }
    }

    void shouldRefuseFaultNamingItsLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        const auto row = [](const char *name, const QByteArray &body, int line,
                            const char *message) {
            QTest::newRow(name) << "object F: TF\n" + body + "\nend\n"
                                << line << QString::fromUtf8(message);
        };
        row("no colon", "  object A TA\n  end", 2, "expected ':' after the object name");
        row("no class name", "  object A: 1\n  end", 2, "expected a class name");
        row("no equals sign", "  Caption 'x'", 2, "expected '=' after 'Caption'");
        row("no value", "  Caption =\n  ;", 3, "expected a value for property 'Caption'");
        row("stray character", "  ; = 1", 2, "unexpected character ';'");
        row("joined to nothing", "  Caption = 'a' +\n    1", 3, "expected a string after '+'");
        row("set without comma", "  Anchors = [akLeft akTop]", 2, "expected ',' or ']' in a set");
        // Values that run to the end of the text name the line where they began.
        QTest::newRow("unterminated set")
            << QByteArray("object F: TF\n  Anchors = [akLeft,\n  akTop") << 2
            << QStringLiteral("unterminated set");
        QTest::newRow("unterminated list") << QByteArray("object F: TF\n  Lines = (\n    'a'\n")
                                           << 2 << QStringLiteral("unterminated list");
        row("number in a list", "  Lines = (\n    'a'\n    1)", 4, "expected a string in the list");
        // Sixteen F digits make 2^64 - 1, which is more than a signed 64-bit integer holds.
        row("hex too large", "  Count = $FFFFFFFFFFFFFFFF", 2, "invalid number");
        // One past U+10FFFF, the last Unicode code point.
        row("code beyond Unicode", "  Caption = #$110000", 2, "invalid character code");

        QByteArray many = "object F: TF\n";
        for (int i = 0; i < MaxObjects; ++i)
            many += "object O" + QByteArray::number(i) + ": T\nend\n";
        many += "end\n";
        QTest::newRow("too many objects")
            << many << 2 * MaxObjects << QStringLiteral("too many objects");
    }
    void shouldRefuseFaultNamingItsLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);
        try {
            FormTextParser::parse(text);
            // QFAIL records the failure and leaves the function, so a text that parses never
            // reaches the comparisons below.
            QFAIL("the text was accepted");
        } catch (const FormError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.line(), line);
        }
    }
};

QTEST_GUILESS_MAIN(tst_FormTextParser)
#include "tst_formtextparser.moc"
