// SPDX-License-Identifier: MIT
#include "FormRules.h"

#include <QTest>

using namespace SetupCtrls;

// The nearest known name offered for a misspelled one, by the reader and the build-time check.
class tst_FormRules : public QObject
{
    Q_OBJECT

private slots:
    void shouldSuggestOnlyANearUniqueName_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QList<QByteArray>>("candidates");
        QTest::addColumn<QString>("suggestion");
        const QList<QByteArray> properties{"Stretch", "Scale", "Center", "AutoSize", "Picture"};
        QTest::newRow("a letter left out")
            << QByteArray("Strech") << properties << QStringLiteral(" (did you mean 'Stretch'?)");
        QTest::newRow("two letters swapped")
            << QByteArray("Cetner") << properties << QStringLiteral(" (did you mean 'Center'?)");
        QTest::newRow("another case") << QByteArray("autosize") << properties
                                      << QStringLiteral(" (did you mean 'AutoSize'?)");
        QTest::newRow("two slips in a long word")
            << QByteArray("htSetings") << QList<QByteArray>{"htSettings", "htOptions"}
            << QStringLiteral(" (did you mean 'htSettings'?)");
        QTest::newRow("too far from every name") << QByteArray("Bogus") << properties << QString();
        QTest::newRow("a letter left out of a short word")
            << QByteArray("Scle") << properties << QStringLiteral(" (did you mean 'Scale'?)");
        QTest::newRow("as near to two names")
            << QByteArray("alTip") << QList<QByteArray>{"alTop", "alTips"} << QString();
        QTest::newRow("no names") << QByteArray("Strech") << QList<QByteArray>() << QString();
    }
    void shouldSuggestOnlyANearUniqueName()
    {
        QFETCH(QByteArray, word);
        QFETCH(QList<QByteArray>, candidates);
        QFETCH(QString, suggestion);
        QCOMPARE(FormRules::suggestion(word, candidates), suggestion);
    }
};

QTEST_GUILESS_MAIN(tst_FormRules)
#include "tst_formrules.moc"
