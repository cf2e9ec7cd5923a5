// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include <QTest>
#include <QTranslator>

// Wordings that readers found wrong or stiff, as the catalogues the build makes give them.
class tst_CataloguesWording : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a catalogue file, the key to look up in it (context, source, disambiguation),
    // an optional argument for %1 and the wording expected. The key has to match the program's own
    // text exactly, or the lookup finds nothing and the row fails.
    void shouldWordTextsAsMended_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("wording");
        // The macros are joined to the text beside them at compile time, so they must expand to
        // string literals. Rows add the language code; QTranslator::load tries the name with .qm
        // appended by itself.
        const QString kit = QStringLiteral(SETUP_KIT_CATALOGUES "/setupctrls_");
        const QString program = QStringLiteral(SETUP_PROGRAM_CATALOGUES "/setup-utility_");
        const QString title = u"Einstellungsprogramm der Serie TRN-36"_qs;
        QTest::newRow("German About title, with its article")
            << kit + u"de"_qs << QByteArray("SetupCtrls::AboutDialog") << QByteArray("About %1")
            << QByteArray() << title << u"Über das Einstellungsprogramm der Serie TRN-36"_qs;
        // The suffix follows the title directly here, so a blank left before or after %1 in the
        // catalogue fails the comparison.
        QTest::newRow("Japanese About title, without a blank")
            << kit + u"ja"_qs << QByteArray("SetupCtrls::AboutDialog") << QByteArray("About %1")
            << QByteArray() << u"TRN-36 シリーズ設定プログラム"_qs
            << u"TRN-36 シリーズ設定プログラムについて"_qs;
        QTest::newRow("German setup circles")
            << kit + u"de"_qs << QByteArray("SetupCtrls::THelpForm") << QByteArray("setup circles")
            << QByteArray() << QString() << u"Kreise zur Einrichtung"_qs;
        QTest::newRow("German calibration circles")
            << kit + u"de"_qs << QByteArray("SetupCtrls::THelpForm")
            << QByteArray("calibration circles") << QByteArray() << QString()
            << u"Kreise zur Kalibrierung"_qs;
        QTest::newRow("German photograph's description, two keys in the plural")
            << program + u"de"_qs << QByteArray("TMainForm")
            << QByteArray("Coloured rings mark the spots to set or to read about. Tab moves from "
                          "ring to ring; Space or Return keeps a ring's instructions open.")
            << QByteArray("BoardImage1.accessibleDescription") << QString()
            << u"Farbige Ringe markieren die Stellen, die Sie einstellen oder über die Sie sich "
               "informieren können. Die Tabulatortaste geht von Ring zu Ring; die Leertaste oder "
               "die Eingabetaste halten die Anleitung eines Rings geöffnet."_qs;
    }

    void shouldWordTextsAsMended()
    {
        QFETCH(QString, catalogue);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, argument);
        QFETCH(QString, wording);
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        // Asking the translator itself, without installing it, means a missing entry gives a null
        // string instead of falling back to the English source.
        QString text = translator.translate(
            context, source, disambiguation.isEmpty() ? nullptr : disambiguation.constData());
        // Rows without a place marker carry a null QString, and arg() is skipped for them, since
        // it would warn about the missing marker. An empty but non-null argument would still be
        // filled in.
        if (!argument.isNull())
            text = text.arg(argument);
        QCOMPARE(text, wording);
    }
};

OFFSCREEN_TEST_MAIN(tst_CataloguesWording)
#include "tst_catalogueswording.moc"
