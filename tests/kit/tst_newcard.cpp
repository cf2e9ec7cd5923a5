// SPDX-License-Identifier: MIT
#include "FormChecker.h"
#include "FormEmbed.h"
#include "FormSchema.h"
#include "FormTextParser.h"
#include "NewCard.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace SetupCtrls;

namespace {

// Looks a file up by its exact path, folder included. An unknown path gives an empty array, so a
// file that was not written shows up as a failed content check in the caller.
QByteArray fileOf(const QList<NewCard::File> &files, const QString &path)
{
    for (const NewCard::File &file : files) {
        if (file.path == path)
            return file.content;
    }
    return {};
}

// Null when the description does not write the property, which is different from a property
// written with an empty value. The pointer leads into the given object and lasts only as long as
// its tree.
const FormTree::Value *valueOf(const FormTree::ObjectNode &object, const char *path)
{
    for (const FormTree::PropertyNode &node : object.properties) {
        if (node.path == path)
            return &node.value;
    }
    return nullptr;
}

// Searches the direct children only, so a control inside a panel is reached by looking up the
// panel first and then asking again.
const FormTree::ObjectNode *child(const FormTree::ObjectNode &object, const char *name)
{
    for (const FormTree::ObjectNode &node : object.children) {
        if (node.name == name)
            return &node;
    }
    return nullptr;
}

} // namespace

// The project setup-new-card writes: named after the model, with the model and the maker written
// into each file so that the file still reads as it should.
class tst_NewCard : public QObject
{
    Q_OBJECT

private slots:
    void shouldNameThePartsAfterTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("project");
        QTest::newRow("letters and a digit")
            << u"MY-8"_qs << u"my-8-setup"_qs << u"TMy8Form"_qs << u"My8Setup"_qs;
        // A slash and a space divide words just as the hyphen does. The program name joins the
        // words with hyphens in lower case, and the class name joins them with only the first
        // letter of each in upper case: PCI, DIO, 24, S gives PciDio24S.
        QTest::newRow("slash and space") << u"PCI-DIO 24/S"_qs << u"pci-dio-24-s-setup"_qs
                                         << u"TPciDio24SForm"_qs << u"PciDio24SSetup"_qs;
        // The accented letter stays in the word as its base letter and does not split it: Zähler
        // becomes zahler, not z-hler.
        QTest::newRow("accents taken off")
            << u"Zähler 3"_qs << u"zahler-3-setup"_qs << u"TZahler3Form"_qs << u"Zahler3Setup"_qs;
        // Marks at either end leave no stray hyphen, while the quote between TRN and 36 still
        // divides two words.
        QTest::newRow("quotes and punctuation around")
            << u"'TRN\"36'"_qs << u"trn-36-setup"_qs << u"TTrn36Form"_qs << u"Trn36Setup"_qs;
    }
    void shouldNameThePartsAfterTheModel()
    {
        QFETCH(QString, model);
        const NewCard::Names names = NewCard::names(model);
        QTEST(names.program, "program");
        QTEST(names.className, "className");
        QTEST(names.project, "project");
        // The form is named as its class without the leading T: TMy8Form gives My8Form, which is
        // also the name of the .form file under resources.
        QCOMPARE(names.form, names.className.mid(1));
    }

    void shouldRefuseAModelNameThatNamesNoFile_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << u"   "_qs;
        QTest::newRow("line break") << u"MY\n8"_qs;
        QTest::newRow("carriage return") << u"MY\r8"_qs;
        QTest::newRow("tab") << u"MY\t8"_qs;
        QTest::newRow("line separator") << u"MY\u20288"_qs;
        QTest::newRow("punctuation alone") << u"--/--"_qs;
        // These characters have no Latin base letter to fall back on. Beside Latin letters they
        // are accepted, as the "beyond ASCII" row further down shows.
        QTest::newRow("no Latin letter") << u"計数"_qs;
    }
    void shouldRefuseAModelNameThatNamesNoFile()
    {
        QFETCH(QString, model);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NewCard::names(model));
        // The maker and the year are good here, so the refusal can only come from the model:
        // writing the project must be as strict as naming its parts.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 NewCard::projectFiles(model, u"Maker"_qs, 2026));
    }

    void shouldRefuseAMakerWithAControlCharacter()
    {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 NewCard::projectFiles(u"MY-8"_qs, u"A\nB"_qs, 2026));
        // An empty maker is refused as well as one with a line break.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 NewCard::projectFiles(u"MY-8"_qs, QString(), 2026));
    }

    void shouldFillEveryPlaceholder()
    {
        const QList<NewCard::File> files = NewCard::projectFiles(u"MY-8"_qs, u"Maker"_qs, 2026);
        QStringList paths;
        for (const NewCard::File &file : files) {
            paths.append(file.path);
            // Searches each file for a leftover marker such as @FORM@ and names the file that
            // holds one. The photograph goes through the same search, where bytes that are not
            // UTF-8 merely decode to replacement characters.
            QVERIFY2(!QString::fromUtf8(file.content)
                          .contains(QRegularExpression(QStringLiteral("@[A-Z_]+@"))),
                     qPrintable(file.path));
        }
        // Compares the order as well as the names, so a file added, dropped or moved in the
        // template has to be entered here too. Four of the paths depend on the model.
        QCOMPARE(paths,
                 (QStringList{u"CMakeLists.txt"_qs, u"README.md"_qs, u"main.cpp"_qs,
                              u"TMy8Form.h"_qs, u"TMy8Form.cpp"_qs, u"resources/My8Form.form"_qs,
                              u"resources/card.jpg"_qs, u"translations/my-8-setup_de.ts"_qs}));
        const QByteArray cmake = fileOf(files, u"CMakeLists.txt"_qs);
        QVERIFY(cmake.contains("add_executable(my-8-setup main.cpp TMy8Form.h TMy8Form.cpp)"));
        QVERIFY(cmake.contains("COPYRIGHT \"2026 Maker\""));
        QVERIFY(fileOf(files, u"main.cpp"_qs).contains("SetupProgram::run<TMy8Form>"));
    }

    // The form the template writes passes the check the build makes, holds one marker of each
    // type over the placeholder photograph, and takes any model name and maker as they are.
    void shouldWriteAFormTheBuildTakes_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("maker");
        QTest::newRow("plain") << u"MY-8"_qs << u"Your Company"_qs;
        // Each character here means something to one of the written formats. The @FORM@ in the
        // model must come out as plain text, which fails if inserted values are themselves
        // searched for placeholders.
        QTest::newRow("quotes, backslash, dollar, placeholder")
            << u"O'Neil \"8\" \\ $HOME; {x} @FORM@"_qs << u"Smith & O'Hara"_qs;
        QTest::newRow("beyond ASCII") << u"Zähler-3 計数"_qs << u"Müller GmbH"_qs;
    }
    void shouldWriteAFormTheBuildTakes()
    {
        QFETCH(QString, model);
        QFETCH(QString, maker);
        const QList<NewCard::File> files = NewCard::projectFiles(model, maker, 2026);
        const NewCard::Names names = NewCard::names(model);
        const QByteArray text = fileOf(files, u"resources/"_qs + names.form + u".form"_qs);
        const FormTree::ObjectNode form = FormTextParser::parse(text);
        QCOMPARE(form.className, names.className.toUtf8());

        QFile schemaFile(QStringLiteral(SETUP_SCHEMA));
        QVERIFY(schemaFile.open(QIODevice::ReadOnly));
        // The schema is read from the file whose path the build passes in SETUP_SCHEMA.
        const QList<FormError> faults =
            FormChecker::check(form, FormSchema::read(schemaFile.readAll()));
        // The message is the first fault found. The condition keeps constFirst() away from an
        // empty list.
        QVERIFY2(faults.isEmpty(), faults.isEmpty() ? "" : faults.constFirst().what());

        // The parsed value is compared with the model as typed, so the escaping done when writing
        // must be undone exactly by the parser.
        QCOMPARE(valueOf(form, "Caption")->string, model + u" Setup"_qs);
        const FormTree::ObjectNode *supporter = child(form, "SetSup");
        QVERIFY(supporter);
        QCOMPARE(valueOf(*supporter, "CardNameA")->string, model);
        QCOMPARE(valueOf(*supporter, "CompanyName")->string, maker);

        const FormTree::ObjectNode *board = child(form, "BoardImage1");
        QVERIFY(board);
        QStringList types;
        for (const FormTree::ObjectNode &marker : board->children) {
            QCOMPARE(marker.className, QByteArray("TBoardHighlight"));
            const FormTree::Value *type = valueOf(marker, "HighlightType");
            // A marker that does not write its HighlightType counts as htSettings.
            types.append(type ? QString::fromLatin1(type->ident) : u"htSettings"_qs);
        }
        // Sorting makes the order of the markers in the form irrelevant. The comparison still
        // fails on a missing type, a second marker of the same type or a fourth marker.
        types.sort();
        QCOMPARE(types, (QStringList{u"htCalibration"_qs, u"htOptions"_qs, u"htSettings"_qs}));
        QVERIFY(child(*child(form, "BasePanel"), "BaseBA"));
        // The picture stored in the form and the loose card.jpg must be the same bytes.
        QCOMPARE(FormEmbed::extract(text, "BoardImage1"), fileOf(files, u"resources/card.jpg"_qs));
    }

    void shouldEscapeForCMake()
    {
        // The quote, the backslash and the dollar sign each get a backslash in front, so CMake
        // does not expand ${d}. The braces stay as they are.
        QCOMPARE(NewCard::cmakeString(u"a\"b\\c${d}"_qs), u"a\\\"b\\\\c\\${d}"_qs);
        // Form text escapes a single quote by doubling it.
        QCOMPARE(NewCard::formString(u"it's"_qs), u"it''s"_qs);
    }

    // DIR: made when missing, written when empty, refused and left as it was otherwise.
    void shouldWriteOnlyIntoANewOrEmptyFolder_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("written");
        QTest::newRow("missing, parent too") << u"missing"_qs << true;
        QTest::newRow("empty") << u"empty"_qs << true;
        QTest::newRow("holding a file") << u"full"_qs << false;
        QTest::newRow("holding a hidden file") << u"hidden"_qs << false;
        QTest::newRow("a file") << u"file"_qs << false;
    }
    void shouldWriteOnlyIntoANewOrEmptyFolder()
    {
        QFETCH(QString, state);
        QFETCH(bool, written);
        QTemporaryDir tmp;
        QDir root(tmp.path());
        QString dir = root.filePath(u"card"_qs);
        // Here the parent folder cards does not exist either, so both levels have to be made.
        if (state == u"missing")
            dir = root.filePath(u"cards/card"_qs);
        if (state == u"empty" || state == u"full" || state == u"hidden")
            QVERIFY(root.mkdir(u"card"_qs));
        // Relative to the temporary folder. Only the "full" and "hidden" states create this file.
        const QString kept = state == u"hidden" ? u"card/.git"_qs : u"card/notes.txt"_qs;
        if (state == u"full" || state == u"hidden") {
            QFile file(root.filePath(kept));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
        }
        // Puts an ordinary file at the very path where the folder should go.
        if (state == u"file") {
            QFile file(dir);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QList<NewCard::File> files = NewCard::projectFiles(u"MY-8"_qs, u"Maker"_qs, 2026);
        if (written) {
            NewCard::write(dir, files);
            // Some paths hold a subfolder, such as resources/card.jpg, so this also shows that
            // subfolders are made. The contents must match byte for byte.
            for (const NewCard::File &file : files) {
                QFile out(QDir(dir).filePath(file.path));
                QVERIFY(out.open(QIODevice::ReadOnly));
                QCOMPARE(out.readAll(), file.content);
            }
            return;
        }
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NewCard::write(dir, files));
        // A file has no entries to list, so it is enough that the path is still a file and was not
        // replaced by a folder.
        if (state == u"file") {
            QVERIFY(QFileInfo(dir).isFile());
            return;
        }
        // QDir leaves hidden entries out unless asked, and .git would then be missed. The exact
        // list shows that the old file is still there and nothing was written beside it.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(kept).fileName()});
    }

    // The folder does not exist beforehand, so a failure halfway must take away both the file
    // already written and the folder made for it.
    void shouldLeaveNothingBehindWhenAFileCannotBeWritten()
    {
        QTemporaryDir tmp;
        const QString dir = QDir(tmp.path()).filePath(u"card"_qs);
        // The second file would need the first to be a folder.
        const QList<NewCard::File> files = {{u"a"_qs, "first"}, {u"a/b"_qs, "second"}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NewCard::write(dir, files));
        QVERIFY(!QFileInfo::exists(dir));
    }
};

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(tst_NewCard)
#include "tst_newcard.moc"
