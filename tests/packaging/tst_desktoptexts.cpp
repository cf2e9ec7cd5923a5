// SPDX-License-Identifier: MIT
#include "DesktopTexts.h"

#include <QTest>

namespace {

// A catalogue that knows the texts it is given, by their English source.
DesktopTexts::Catalogue catalogue(const QString &language, const QHash<QString, QString> &texts)
{
    // The lambda holds its own copy of texts, because callers pass temporary tables that are gone
    // when the catalogue is asked. It looks at the source alone and ignores its other two
    // arguments; a source not in the table gives a null string.
    return {language, [texts](const QString &, const QString &source, const QString &) {
                return texts.value(source);
            }};
}

// Besides the three texts to translate it holds what must be passed over: a comment, the keys Type
// and Exec, and a second Name in the group of an action.
const QByteArray desktopEntry = "# A comment\n"
                                "[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Card Setup\n"
                                "Comment=Set the card\n"
                                "Exec=card-setup\n"
                                "Keywords=card;switch;\n"
                                "[Desktop Action New]\n"
                                "Name=New window\n";

// The paragraph is spread over several lines to test the collapsing of white space, and the
// developer's name is a second name element that must not be taken for a text.
const QByteArray metainfo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<component type=\"desktop-application\">\n"
                            "  <id>com.example.Card</id>\n"
                            "  <name>Card Setup</name>\n"
                            "  <description>\n"
                            "    <p>\n"
                            "      Sets the\n"
                            "      card.\n"
                            "    </p>\n"
                            "  </description>\n"
                            "  <developer id=\"com.example\">\n"
                            "    <name>Example</name>\n"
                            "  </developer>\n"
                            "</component>\n";

} // namespace

// The texts of a desktop entry and of metainfo, found for lupdate and merged back with their
// translations.
class tst_DesktopTexts : public QObject
{
    Q_OBJECT

private slots:
    void shouldFindTheTextsAUserReads_data()
    {
        // The kind travels through the table as an int and is cast back to DesktopTexts::Kind in
        // the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("desktop entry, not its actions")
            << int(DesktopTexts::DesktopEntry) << desktopEntry
            << QStringList{"Name: Card Setup", "Comment: Set the card", "Keywords: card;switch;"};
        QTest::newRow("metainfo, white space collapsed, not the developer")
            << int(DesktopTexts::Metainfo) << metainfo
            << QStringList{"name: Card Setup", "p: Sets the card."};
    }
    void shouldFindTheTextsAUserReads()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, texts);
        DesktopTexts::Fault fault;
        QStringList found;
        // Joins the key or element name and its source, as in "Name: Card Setup", so that one list
        // comparison covers both and their order.
        for (const DesktopTexts::Text &text :
             DesktopTexts::texts(DesktopTexts::Kind(kind), file, &fault))
            found.append(text.disambiguation + QStringLiteral(": ") + text.source);
        // Checked before the texts, so that a file refused by mistake shows its reason and not
        // just a differing list.
        QCOMPARE(fault.message, QString());
        QCOMPARE(found, texts);
    }

    // Merges the same two catalogues into both kinds of file and compares the result byte for
    // byte, so layout and order of lines are part of what is tested.
    void shouldMergeEachTranslationBesideItsText()
    {
        // The catalogues differ on purpose: both translate the name, only the German one has the
        // keywords and the paragraph, and the Japanese one gives "Set the card" back unchanged.
        const QList<DesktopTexts::Catalogue> catalogues = {
            catalogue("de", {{"Card Setup", "Karteneinrichtung"},
                             {"card;switch;", "Karte;Schalter;"},
                             {"Set the card", ""},
                             {"Sets the card.", "Stellt die Karte ein."}}),
            catalogue("ja",
                      {{"Card Setup", "カードのセットアップ"}, {"Set the card", "Set the card"}})};
        DesktopTexts::Fault fault;
        // Translations follow directly after their source line, in the order of the catalogues, de
        // before ja. Comment gets no line in either language; for Japanese the text equals its
        // source. The comment line and the action's Name come through as they were.
        QCOMPARE(DesktopTexts::merged(DesktopTexts::DesktopEntry, desktopEntry, catalogues, &fault),
                 QByteArray("# A comment\n"
                            "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=Card Setup\n"
                            "Name[de]=Karteneinrichtung\n"
                            "Name[ja]=カードのセットアップ\n"
                            "Comment=Set the card\n"
                            "Exec=card-setup\n"
                            "Keywords=card;switch;\n"
                            "Keywords[de]=Karte;Schalter;\n"
                            "[Desktop Action New]\n"
                            "Name=New window\n"));
        // The source paragraph is rewritten too: its three lines become "Sets the card." on one,
        // with the German one below at the same indent. Japanese adds no paragraph, as its
        // catalogue lacks that text, and the developer's name stays single although the other name
        // is translated.
        QCOMPARE(DesktopTexts::merged(DesktopTexts::Metainfo, metainfo, catalogues, &fault),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<component type=\"desktop-application\">\n"
                            "  <id>com.example.Card</id>\n"
                            "  <name>Card Setup</name>\n"
                            "  <name xml:lang=\"de\">Karteneinrichtung</name>\n"
                            "  <name xml:lang=\"ja\">カードのセットアップ</name>\n"
                            "  <description>\n"
                            "    <p>Sets the card.</p>\n"
                            "    <p xml:lang=\"de\">Stellt die Karte ein.</p>\n"
                            "  </description>\n"
                            "  <developer id=\"com.example\">\n"
                            "    <name>Example</name>\n"
                            "  </developer>\n"
                            "</component>\n"));
        // Both merges write to the same fault, so this one check after them covers the pair.
        QCOMPARE(fault.message, QString());
    }

    void shouldRefuseATemplateItCannotRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("a translation in the desktop entry")
            << int(DesktopTexts::DesktopEntry)
            << QByteArray("[Desktop Entry]\nName=A\nName[de]=B\n") << 3 << "Name[de] is translated";
        QTest::newRow("a translation in the metainfo")
            << int(DesktopTexts::Metainfo)
            << QByteArray(
                   "<component>\n<name>A</name>\n<name xml:lang=\"de\">B</name>\n</component>")
            << 3 << "another language";
        // The paragraph with the em element is on the second line, and that is the line the fault
        // must give.
        QTest::newRow("markup within a text")
            << int(DesktopTexts::Metainfo)
            << QByteArray("<component><description>\n<p>A <em>b</em></p></description></component>")
            << 2 << "";
        QTest::newRow("malformed metainfo")
            << int(DesktopTexts::Metainfo) << QByteArray("<component>\n<name>A</summary>") << 2
            << "";
    }
    void shouldRefuseATemplateItCannotRead()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, message);
        DesktopTexts::Fault fault;
        // A refused file gives no texts at all, not those read before the fault: in the first row
        // Name=A precedes the faulty line and is still not returned.
        QVERIFY(DesktopTexts::texts(DesktopTexts::Kind(kind), file, &fault).isEmpty());
        QCOMPARE(fault.line, line);
        QVERIFY2(fault.message.contains(message), qPrintable(fault.message));
        // Merging must refuse the same files at the same line, even with no catalogue to merge. It
        // gets a fault of its own, so that the values left by the first call cannot satisfy the
        // check.
        DesktopTexts::Fault mergeFault;
        QVERIFY(DesktopTexts::merged(DesktopTexts::Kind(kind), file, {}, &mergeFault).isEmpty());
        QCOMPARE(mergeFault.line, line);
    }
};

// Runs without a GUI application, since the test handles only strings and byte arrays.
QTEST_GUILESS_MAIN(tst_DesktopTexts)
#include "tst_desktoptexts.moc"
