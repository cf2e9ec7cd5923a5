// SPDX-License-Identifier: MIT
#include "FormChecker.h"
#include "FormReader.h"
#include "FormSchema.h"
#include "FormTextParser.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "support/TSetupMainForm.h"

#include <QFile>
#include <QTest>

// A program's main window as the kit's schema takes a class it does not know.
class TCardForm : public TSetupMainForm
{
    Q_OBJECT
};

namespace {

QByteArray form(const QByteArray &body)
{
    return "object CardForm: TCardForm\n"
           "  Caption = 'Card'\n"
           "  object BoardImage1: TBoardImage\n" +
           body +
           "\n  end\n"
           "  object Marker1: TBoardHighlight\n"
           "  end\n"
           "end\n";
}

} // namespace

// The kit's classes: what setup-form-compile finds in a description at build time is what the
// reader stops the program with, on the same line and in the same words.
class tst_FormCheck : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The reader relies on the registered classes and the
    // checker on the schema file, so both must be ready first.
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        QFile file(QStringLiteral(SETUP_SCHEMA));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_schema = FormSchema::read(file.readAll());
    }

    void shouldFindAtBuildTimeWhatTheReaderRefuses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        // Line numbers count from the start of the wrapped text, not of the body.
        const auto row = [](const char *name, const char *body, int line, const char *message) {
            QTest::newRow(name) << form(body) << line << QString::fromUtf8(message);
        };
        row("misspelled property", "    Strech = True", 4,
            "unknown property 'Strech' of class TBoardImage");
        row("value of the wrong kind", "    Stretch = 'yes'", 4,
            "invalid value for property 'Stretch'");
        row("unknown enumeration value", "    Align = alMiddle", 4,
            "unknown value 'alMiddle' for property 'Align'");
        row("unknown set word", "    Anchors = [akLeft, akMiddle]", 4,
            "unknown value 'akMiddle' for property 'Anchors'");
        QTest::newRow("unknown colour")
            << QByteArray("object CardForm: TCardForm\n  Font.Color = clPurplish\nend\n") << 2
            << QStringLiteral("invalid value for property 'Font.Color'");
        row("unresolved reference", "    First = Marker2", 4,
            "unresolved reference 'Marker2' in property 'First'");
        // The name does resolve, to the object being read itself, but its class does not fit.
        row("reference of the wrong class", "    First = BoardImage1", 4,
            "reference 'BoardImage1' in property 'First' is not a TBoardHighlight");
        row("unknown class", "    object Spot: TSpot\n    end", 4, "unknown class 'TSpot'");
        row("wrong picture byte count",
            "    Left = 2\n    Picture.Data = {\n      0A544A504547496D616765 05000000 FFD8FFD9 }",
            5,
            "cannot set property 'Picture.Data': JPEG error: stored byte count 5 does not match "
            "the 4 bytes present");
        row("unknown graphic class", "    Picture.Data = { 0454426D70 00000000 }", 4,
            "cannot set property 'Picture.Data': Unknown graphic class 'TBmp'");
        row("read-only property", "    Constraints = Marker1", 4,
            "property 'Constraints' is read-only");
        row("duplicate name", "    object Marker1: TBoardHighlight\n    end", 7,
            "duplicate name 'Marker1'");
    }
    void shouldFindAtBuildTimeWhatTheReaderRefuses()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, message);

        // The checker returns a list while the reader throws at one fault, so only the first entry
        // can be compared.
        const QList<FormError> faults = FormChecker::check(FormTextParser::parse(text), m_schema);
        QVERIFY(!faults.isEmpty());
        QCOMPARE(faults.first().message(), message);
        QCOMPARE(faults.first().line(), line);

        // A new window per row, so nothing read for one row carries over to the next.
        TCardForm window;
        try {
            FormReader::read(&window, text);
            // Reached only if nothing was thrown; it ends the test as failed.
            QFAIL("the reader accepted the description");
        } catch (const FormError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.line(), line);
        }
    }

private:
    // Filled by initTestCase and only read afterwards, by every row.
    FormSchema::Schema m_schema;
};

OFFSCREEN_TEST_MAIN(tst_FormCheck)
#include "tst_formcheck.moc"
