// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QTest>

// The language comes from the environment a program starts in, which Qt reads once: each case
// runs translations_probe in an environment of its own.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the variables to set as NAME=value strings and the whole line
    // translations_probe must print. A variable that a row doesn't name is unset in the probe's
    // environment.
    void shouldChooseLanguageFromEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("answer");
        const QString german = QStringLiteral("de|1031|Ja|Abbrechen");
        const QString japanese = QStringLiteral("ja|1041|はい|キャンセル");
        const QString english = QStringLiteral("en|1033|Yes|Cancel");
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << german;
        QTest::newRow("LANG Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << japanese;
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << english;
        QTest::newRow("another country") << QStringList{"LANG=de_AT.UTF-8"} << german;
        QTest::newRow("unknown language in English") << QStringList{"LANG=fr_FR.UTF-8"} << english;
        QTest::newRow("C locale") << QStringList{"LANG=C"} << english;
        QTest::newRow("nothing set") << QStringList{} << english;
        // From here on the rows set two variables to different languages, so the answer shows
        // which one wins. A row whose variables agreed would prove nothing about precedence.
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << german;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=ja_JP.UTF-8"} << japanese;
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANGUAGE=de", "LANG=ja_JP.UTF-8"} << german;
        QTest::newRow("LANGUAGE list past an unknown language")
            << QStringList{"LANGUAGE=fr:ja", "LANG=de_DE.UTF-8"} << japanese;
        // English counts as a known language in the list: if it were passed over like fr in the
        // row above, the answer would be the German one.
        QTest::newRow("LANGUAGE list with English first")
            << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << english;
    }
    void shouldChooseLanguageFromEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, answer);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These four are removed first, since a value inherited from the shell that runs the test
        // would decide rows such as "nothing set".
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // The text is cut at the first equals sign only: "LANG=de_DE.UTF-8" gives the name LANG
        // and the value de_DE.UTF-8, and a further equals sign would stay in the value.
        for (const QString &variable : std::as_const(environment))
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        // The probe has to lie in the same directory as this test's executable. If it can't be
        // started, waitForFinished() returns false and the case fails there.
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/translations_probe"),
                    {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // The output is decoded as UTF-8 for the sake of the Japanese answer, and trimmed so that
        // the line end doesn't count.
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), answer);
    }
};

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
