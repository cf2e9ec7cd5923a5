// SPDX-License-Identifier: MIT

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The language comes from the environment a program starts in, which Qt reads once: each case
// runs translations_probe in an environment of its own.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the variables the probe starts with and the line it must print. The expected
    // lines are shared, so rows that end in one language are compared with the very same text.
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
        // No line of its own is expected for Austria: the country is dropped, and de_AT gets what
        // de_DE gets.
        QTest::newRow("another country") << QStringList{"LANG=de_AT.UTF-8"} << german;
        QTest::newRow("unknown language in English") << QStringList{"LANG=fr_FR.UTF-8"} << english;
        QTest::newRow("C locale") << QStringList{"LANG=C"} << english;
        QTest::newRow("nothing set") << QStringList{} << english;
        // From here on a row sets two variables to different languages, so that the answer shows
        // which of them won.
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << german;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LC_ALL=ja_JP.UTF-8"} << japanese;
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANGUAGE=de", "LANG=ja_JP.UTF-8"} << german;
        // The list is tried from left to right: fr has no built-in texts, so ja is taken before
        // LANG's German is looked at.
        QTest::newRow("LANGUAGE list past an unknown language")
            << QStringList{"LANGUAGE=fr:ja", "LANG=de_DE.UTF-8"} << japanese;
        // English must count as a match in the list. Were it merely the last resort, the search
        // would pass over en and answer in German.
        QTest::newRow("LANGUAGE list with English first")
            << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << english;
    }
    void shouldChooseLanguageFromEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, answer);
        QCOMPARE(run(QCoreApplication::applicationDirPath() + QStringLiteral("/translations_probe"),
                     environment),
                 answer);
    }

    // Installed as a package installs it, in <prefix>/bin with its catalogues in
    // <prefix>/share/probe/translations, the probe speaks the languages found there: "Jawohl" is
    // the installed German, "Ja" the built-in one.
    void shouldTakeLanguagesFromInstalledCatalogues_data()
    {
        // An entry is a catalogue's file name; with "broken:" before it, a file of that name is
        // written whose content is no catalogue.
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a language added") << QStringList{"probe_fr.qm"} << "fr_FR"
                                          << "fr|1036|Oui|Annuler";
        QTest::newRow("installed over built in")
            << QStringList{"probe_de.qm", "probe_fr.qm"} << "de_DE"
            << "de|1031|Jawohl|Abbrechen";
        // German is built in, yet the answer is English: one loadable installed catalogue is
        // enough for the installed set to replace the built-in languages.
        QTest::newRow("a language dropped") << QStringList{"probe_fr.qm"} << "de_DE"
                                            << "en|1033|Yes|Cancel";
        QTest::newRow("an installed catalogue that does not load")
            << QStringList{"broken:probe_de.qm"} << "de_DE"
            << "de|1031|Ja|Abbrechen";
    }
    void shouldTakeLanguagesFromInstalledCatalogues()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, language);
        QFETCH(QString, answer);
        QTemporaryDir prefix;
        // QFile::copy makes no directories, so both have to exist before anything is copied into
        // them.
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
        const QString catalogues = prefix.filePath(QStringLiteral("share/probe/translations"));
        QVERIFY(QDir().mkpath(catalogues));
        const QString program = prefix.filePath(QStringLiteral("bin/translations_probe"));
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/translations_probe"),
                            program));
        for (const QString &file : std::as_const(installed)) {
            if (file.startsWith(QStringLiteral("broken:"))) {
                // The part after the first colon is the name: "broken:probe_de.qm" gives
                // "probe_de.qm". The file is closed at the end of this block, before the probe
                // starts.
                QFile broken(catalogues + u'/' + file.section(u':', 1));
                QVERIFY(broken.open(QIODevice::WriteOnly));
                broken.write("not a catalogue");
            } else {
                QVERIFY(QFile::copy(QStringLiteral(SETUP_INSTALLED_PROBES "/") + file,
                                    catalogues + u'/' + file));
            }
        }
        QCOMPARE(run(program, {QStringLiteral("LANG=") + language + QStringLiteral(".UTF-8")}),
                 answer);
    }

private:
    // The probe's answer in an environment of its own, with none of the user's language settings.
    static QString run(const QString &program, const QStringList &environment)
    {
        // The rest of the system's environment is kept, as a program may need it to start. The
        // four language variables go first, since the case may set some of them again.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        // The value is whatever follows the first '=', so a value with a '=' of its own stays
        // whole.
        for (const QString &variable : environment)
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(program, {});
        // A probe that does not start, runs past 30 seconds or exits with an error gives a text no
        // row expects, so the caller's comparison fails and shows it.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return QStringLiteral("the probe failed: ") +
                   QString::fromUtf8(probe.readAllStandardError());
        return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    }
};

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
