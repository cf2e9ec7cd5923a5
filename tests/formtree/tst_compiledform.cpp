// SPDX-License-Identifier: MIT
#include "CompiledForm.h"
#include "FormError.h"
#include "FormTextParser.h"

#include <QTest>

using namespace SetupCtrls;

using namespace FormTree;

namespace {

// Every kind of value, on lines of their own, in objects nested two deep.
const QByteArray Text = "object Main: TMain\n"
                        "  Caption = 'Gr\xC3\xBC\xC3\x9F"
                        "e'#$D800\n"
                        "  Color = clBtnFace\n"
                        "  Tag = $80000005\n"
                        "  Ratio = -1.5E3\n"
                        "  Anchors = [akLeft, akTop]\n"
                        "  Lines.Strings = (\n"
                        "    'a'\n"
                        "    '')\n"
                        "  object Image: TImage\n"
                        "    Picture.Data = {\n"
                        "      0A FF 10}\n"
                        "    object Ring: TRing\n"
                        "      Left = -4\n"
                        "    end\n"
                        "  end\n"
                        "end\n";

// Compares all ten fields whatever the kind is, so a field that the kind does not use must match
// too. A failing QCOMPARE returns from this helper only, which is why compareTrees asks
// currentTestFailed() after calling it.
void compareValues(const Value &actual, const Value &expected)
{
    QCOMPARE(actual.kind, expected.kind);
    QCOMPARE(actual.line, expected.line);
    QCOMPARE(actual.ident, expected.ident);
    QCOMPARE(actual.integer, expected.integer);
    QCOMPARE(actual.hex, expected.hex);
    QCOMPARE(actual.real, expected.real);
    QCOMPARE(actual.string, expected.string);
    QCOMPARE(actual.set, expected.set);
    QCOMPARE(actual.list, expected.list);
    QCOMPARE(actual.binary, expected.binary);
}

// Walks both trees in step, properties before children, down from Main through Image to Ring. The
// sizes are compared before each loop because the loops index actual by the size of expected.
// After a mismatch every level returns at once.
void compareTrees(const ObjectNode &actual, const ObjectNode &expected)
{
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.className, expected.className);
    QCOMPARE(actual.line, expected.line);
    QCOMPARE(actual.properties.size(), expected.properties.size());
    for (size_t i = 0; i < expected.properties.size(); ++i) {
        QCOMPARE(actual.properties[i].path, expected.properties[i].path);
        QCOMPARE(actual.properties[i].line, expected.properties[i].line);
        compareValues(actual.properties[i].value, expected.properties[i].value);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(actual.children.size(), expected.children.size());
    for (size_t i = 0; i < expected.children.size(); ++i) {
        compareTrees(actual.children[i], expected.children[i]);
        if (QTest::currentTestFailed())
            return;
    }
}

// Tells by address whether part begins in the buffer of whole, end excluded. Equal bytes held
// elsewhere give false, which is how a copy is told from data used in place.
bool inside(const QByteArray &part, const QByteArray &whole)
{
    return part.constData() >= whole.constData() &&
           part.constData() < whole.constData() + whole.size();
}

} // namespace

class tst_CompiledForm : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadBackTheTreeItWrote_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("copied") << false;
        QTest::newRow("in place") << true;
    }
    void shouldReadBackTheTreeItWrote()
    {
        QFETCH(bool, inPlace);
        const ObjectNode tree = FormTextParser::parse(Text);
        const QByteArray compiled = CompiledForm::write(tree, QStringLiteral("Main.form"));
        QVERIFY(CompiledForm::isCompiled(compiled));
        QVERIFY(!CompiledForm::isCompiled(Text));
        QCOMPARE(CompiledForm::sourceName(compiled), QStringLiteral("Main.form"));

        // compiled has to outlive read and stay unmodified: with inPlace set, the picture bytes of
        // the tree lie in its buffer.
        const ObjectNode read = CompiledForm::read(compiled, inPlace);
        compareTrees(read, tree);
        // Only picture data is used where it lies; names must end in the NUL of a copy.
        const QByteArray &data = read.children.at(0).properties.at(0).value.binary;
        QCOMPARE(inside(data, compiled), inPlace);
        QVERIFY(!inside(read.children.at(0).name, compiled));
    }

    void shouldRefuseDamagedData()
    {
        const QByteArray compiled = CompiledForm::write(FormTextParser::parse(Text));
        QList<QByteArray> damaged{compiled + '\0'};
        // Starting at 5 keeps the magic whole, so every cut falls somewhere behind it, up to one
        // that lacks only the last byte.
        for (qsizetype size = 5; size < compiled.size(); ++size)
            damaged.append(compiled.left(size));
        // A count far beyond what the rest could hold is refused before anything is reserved.
        QByteArray huge = compiled;
        // Magic, an empty source name, then the root's line, name and class name.
        const qsizetype propertyCount = 5 + 4 + 4 + (4 + 4) + (4 + 5);
        // The offset is 5 + 4 + 4 + 8 + 9 = 30, with 4 letters in Main and 5 in TMain. The new
        // bytes, lowest first, make 2147483647; replacing four by four leaves the total size as it
        // was.
        huge.replace(propertyCount, 4, "\xFF\xFF\xFF\x7F");
        damaged.append(huge);
        QByteArray unknownKind = compiled;
        // From 30, add 4 for the count, 4 for the property's line, 4 for the length of its path, 7
        // for Caption and 4 for the value's line: byte 53 holds the kind. Another first property
        // in Text, or a root name of another length, moves it.
        unknownKind[propertyCount + 4 + 4 + 4 + 7 + 4] = char(Value::Binary + 1);
        damaged.append(unknownKind);
        for (const QByteArray &data : std::as_const(damaged)) {
            try {
                CompiledForm::read(data, true);
                QFAIL(qPrintable(QStringLiteral("%1 bytes were accepted").arg(data.size())));
            } catch (const FormError &error) {
                QCOMPARE(error.message(),
                         QStringLiteral("the compiled form description is damaged"));
            }
        }
    }

    void shouldRefuseNestingThatNoTextCouldHold()
    {
        ObjectNode root;
        root.name = "N0";
        root.className = "T";
        root.line = 1;
        ObjectNode *deepest = &root;
        // The root counts as depth 1, so the last node stands one level too deep, and each node's
        // line equals its depth. With a limit of 3 the lines run 1, 2, 3, 4 and the error must
        // name 4. Each parent gets a single child, so no later push_back moves the node deepest
        // points to.
        for (int depth = 2; depth <= MaxDepth + 1; ++depth) {
            deepest->children.push_back({"N" + QByteArray::number(depth), "T", depth, {}, {}});
            deepest = &deepest->children.back();
        }
        // Writing stands outside the try because it has to accept this tree; refusing the depth is
        // left to read.
        const QByteArray compiled = CompiledForm::write(root);
        try {
            CompiledForm::read(compiled, false);
            QFAIL("the nesting was accepted");
        } catch (const FormError &error) {
            QCOMPARE(error.message(), QStringLiteral("objects nested too deeply"));
            QCOMPARE(error.line(), MaxDepth + 1);
        }
    }
};

QTEST_GUILESS_MAIN(tst_CompiledForm)
#include "tst_compiledform.moc"
