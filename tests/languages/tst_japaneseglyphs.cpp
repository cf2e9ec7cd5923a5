// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"
#include "TestMain.h"

#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

using namespace SetupCtrls;

namespace {

// Kana, kanji, full-width punctuation and the Latin a Japanese sentence of this program mixes in.
const QString Sample = u"ベースアドレス（16 進数、100～3F0）を入力し、Enter キーを押してください。"
                       u"ジャンパ JP1 と DIP スイッチを設定します。「完了」・…"_qs;

// The families the main form, the supporter, the help document and the switch drawing name.
QStringList namedFamilies()
{
    QStringList families{u"MS Sans Serif"_qs, u"Tahoma"_qs, u"Verdana"_qs};
    QFile form(QStringLiteral(SETUP_MAIN_FORM));
    if (!form.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression fontName(u"Font\\.Name = '([^']+)'"_qs);
    for (const auto &match : fontName.globalMatch(QString::fromUtf8(form.readAll())))
        if (!families.contains(match.captured(1)))
            families << match.captured(1);
    return families;
}

// Every translated text of the Japanese catalogues the program loads, which must all be drawable.
QString japaneseTranslations()
{
    QString texts;
    for (const QString &path : QStringLiteral(SETUP_JAPANESE_CATALOGUES).split(u'|')) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation")
                texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// The characters of text that the font, with Qt's fallback fonts, draws as the missing glyph.
QString missingIn(const QFont &font, const QString &text)
{
    QSet<char32_t> seen;
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || seen.contains(c))
            continue;
        seen.insert(c);
        QTextLayout layout(QString::fromUcs4(&c, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0))
                missing += QString::fromUcs4(&c, 1);
    }
    return missing;
}

} // namespace

class tst_JapaneseGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstalledFonts::preload(); }

    void shouldDrawJapaneseInEveryNamedFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        const QStringList families = namedFamilies();
        QVERIFY(families.size() >= 3);
        for (const QString &family : families) {
            QTest::newRow(qPrintable(family)) << family << false;
            QTest::newRow(qPrintable(family + u" bold"_qs)) << family << true;
        }
    }
    void shouldDrawJapaneseInEveryNamedFamily()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont font(InstalledFonts::family(family));
        font.setPixelSize(11);
        font.setBold(bold);
        const QString missing = missingIn(font, Sample + japaneseTranslations());
        QVERIFY2(missing.isEmpty(), qUtf8Printable(u"no glyph for "_qs + missing));
    }

    // The resolved family has no Japanese glyphs here: Qt's fallback must reach a font that
    // covers Japanese, not one that happens to hold a few of its characters.
    void shouldFallBackToFontForJapanese_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("katakana") << u"ジャンパ"_qs;
        QTest::newRow("kanji") << u"設定"_qs;
    }
    void shouldFallBackToFontForJapanese()
    {
        QFETCH(QString, text);
        QTextLayout layout(text, QFont(InstalledFonts::family(u"MS Sans Serif"_qs)));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        const QString family = runs.first().rawFont().familyName();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese),
                 qPrintable(family));
    }

    // The check itself: a character no installed font has is reported.
    void shouldReportCharacterWithoutGlyph()
    {
        const QString unassigned = QString::fromUcs4(U"\U0010FFFD");
        QCOMPARE(missingIn(QFont(InstalledFonts::family(u"Verdana"_qs)), u"ア"_qs + unassigned),
                 unassigned);
    }
};

OFFSCREEN_TEST_MAIN(tst_JapaneseGlyphs)
#include "tst_japaneseglyphs.moc"
