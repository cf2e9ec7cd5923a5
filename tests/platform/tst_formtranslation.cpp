// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "FormReader.h"
#include "FormTextParser.h"
#include "FormTexts.h"
#include "TStringList.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QWidget>

using namespace SetupCtrls;

// Checks that translation happens while a form description is read. A small form goes through
// FormReader with a translator installed that answers from a table and logs each question as
// context, source and comment; the tests then compare the resulting properties, or the log itself,
// with what is expected or extracted. TPanel has to be registered before the first read, while the
// dialog is built by the tests and passed in as the root. The translator is process-wide state, so
// each test that installs one removes it again right after the read.
class TDialog : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)

public:
    using QWidget::QWidget;
};

// A component with one property per case: Caption, Hint, accessibleName and Lines are
// translatable, Text stands for an edit's content and is left alone, and Partner refers to an
// object by name. Lines has no setter, so a read has to fill the list that already exists.
class TPanel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(QString Hint MEMBER m_hint)
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(QString accessibleName MEMBER m_accessibleName)
    Q_PROPERTY(TStringList *Lines READ Lines)
    Q_PROPERTY(QObject *Partner MEMBER m_partner)

public:
    // Q_INVOKABLE exposes the constructor to the meta-object system. The list is created here, so
    // Lines() is non-null before the form is read.
    Q_INVOKABLE explicit TPanel(QObject *parent = nullptr)
        : QObject(parent), m_lines(new TStringList(this))
    {}
    TStringList *Lines() const { return m_lines; }

private:
    QString m_caption;
    QString m_hint;
    QString m_text;
    QString m_accessibleName;
    TStringList *m_lines;
    // Stays null unless something sets Partner; the unquoted Base in the form names this very
    // panel.
    QObject *m_partner = nullptr;
};

namespace {

// The word "Base" everywhere: only the properties a user reads may be asked for it.
const QByteArray form = R"(object Dialog: TDialog
  Caption = 'Base'
  object Base: TPanel
    Caption = 'Base'
    Hint = 'Base'
    Text = 'Base'
    accessibleName = 'Base'
    Partner = Base
    Lines.Strings = (
      'Base'
      'address')
  end
end
)";

// Answers from a table and remembers every question.
class TableTranslator : public QTranslator
{
public:
    // Keyed as context|source|comment, for example TDialog|Base|Base.Hint, because the same source
    // word needs a different answer for each property.
    QHash<QString, QString> answers;
    // Mutable because translate() is const yet has to log the call.
    mutable QStringList asked;

    QString translate(const char *context, const char *source, const char *comment,
                      int) const override
    {
        const QString key = QString::fromUtf8(context) + u'|' + QString::fromUtf8(source) + u'|' +
                            QString::fromUtf8(comment);
        asked.append(key);
        // A missing key yields a null string, which Qt takes as no translation, so the source text
        // is used.
        return answers.value(key);
    }
    // A translator with no loaded file counts as empty by default, and installTranslator() then
    // returns false without announcing a language change.
    bool isEmpty() const override { return false; }
};

// Builds the log key for an extracted text in the same shape as TableTranslator::translate(), so
// both lists can be compared directly. The context is fixed to the root's class name.
QString key(const FormTexts::Text &text)
{
    return QStringLiteral("TDialog|") + text.source + u'|' + QString::fromUtf8(text.comment);
}

} // namespace

class tst_FormTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ClassRegistry::registerClass<TPanel>("TPanel"); }

    void shouldTranslateTextsAsFormIsRead_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("translated");
        QTest::newRow("form caption") << QStringLiteral("Dialog") << QByteArray("Caption")
                                      << QVariant(QStringLiteral("Basis (Fenster)"));
        QTest::newRow("caption") << QStringLiteral("Base") << QByteArray("Caption")
                                 << QVariant(QStringLiteral("Basis"));
        QTest::newRow("hint") << QStringLiteral("Base") << QByteArray("Hint")
                              << QVariant(QStringLiteral("Basis (Tipp)"));
        QTest::newRow("accessible name") << QStringLiteral("Base") << QByteArray("accessibleName")
                                         << QVariant(QStringLiteral("Basisadresse"));
        // A translated name would also break the lookup in the test, since the component is found
        // by objectName.
        QTest::newRow("name untouched") << QStringLiteral("Base") << QByteArray("objectName")
                                        << QVariant(QStringLiteral("Base"));
        QTest::newRow("edit text untouched")
            << QStringLiteral("Base") << QByteArray("Text") << QVariant(QStringLiteral("Base"));
    }
    void shouldTranslateTextsAsFormIsRead()
    {
        QFETCH(QString, component);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, translated);
        TableTranslator translator;
        translator.answers = {
            {QStringLiteral("TDialog|Base|Dialog.Caption"), QStringLiteral("Basis (Fenster)")},
            {QStringLiteral("TDialog|Base|Base.Caption"), QStringLiteral("Basis")},
            {QStringLiteral("TDialog|Base|Base.Hint"), QStringLiteral("Basis (Tipp)")},
            {QStringLiteral("TDialog|Base|Base.accessibleName"), QStringLiteral("Basisadresse")},
        };
        QCoreApplication::installTranslator(&translator);
        TDialog dialog;
        FormReader::read(&dialog, form);
        // Removed before checking, so the values compared are those stored during the read.
        QCoreApplication::removeTranslator(&translator);

        // findChild() searches descendants and never the dialog itself, so the root is matched by
        // its own name first.
        QObject *object = component == dialog.objectName() ? static_cast<QObject *>(&dialog)
                                                           : dialog.findChild<QObject *>(component);
        QVERIFY(object);
        QCOMPARE(object->property(property), translated);
    }

    void shouldTranslateLinesAsOneText()
    {
        TableTranslator translator;
        // The two strings are joined with a newline into one question and the answer is split
        // again: two source lines become three here, so the line count may change.
        translator.answers.insert(QStringLiteral("TDialog|Base\naddress|Base.Lines"),
                                  QStringLiteral("Die Basisadresse\nder Karte\neinstellen"));
        QCoreApplication::installTranslator(&translator);
        TDialog dialog;
        FormReader::read(&dialog, form);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dialog.findChild<TPanel *>()->Lines()->Strings(),
                 (QStringList{QStringLiteral("Die Basisadresse"), QStringLiteral("der Karte"),
                              QStringLiteral("einstellen")}));
    }

    // Every text the reader asks for is in the catalogue that the extraction fills, and nothing
    // else is asked: a name, a reference or an edit's text never reaches a translator.
    void shouldAskForExactlyTheExtractedTexts()
    {
        TableTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TDialog dialog;
        // Reads the compiled form, while the other tests pass the text. The table is empty, so the
        // questions are logged but none is answered.
        FormReader::read(&dialog, FormReader::compile(form));
        QCoreApplication::removeTranslator(&translator);
        QStringList extracted;
        for (const FormTexts::Text &text : FormTexts::collect(FormTextParser::parse(form)))
            extracted.append(key(text));
        // Qt asks for its layout direction when a translator comes.
        QCOMPARE(translator.asked.filter(QRegularExpression(QStringLiteral("^TDialog\\|"))),
                 extracted);
        // Caption of the dialog plus Caption, Hint, accessibleName and Lines of the panel make
        // five; the count guards against both lists being empty and therefore equal.
        QCOMPARE(extracted.size(), 5);
    }

    void shouldReadTextsAsWrittenWithoutTranslator()
    {
        TDialog dialog;
        FormReader::read(&dialog, form);
        auto *panel = dialog.findChild<TPanel *>();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Base"));
        QCOMPARE(panel->property("Caption").toString(), QStringLiteral("Base"));
        QCOMPARE(panel->Lines()->Strings(),
                 (QStringList{QStringLiteral("Base"), QStringLiteral("address")}));
    }
};

OFFSCREEN_TEST_MAIN(tst_FormTranslation)
#include "tst_formtranslation.moc"
