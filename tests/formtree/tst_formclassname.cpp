// SPDX-License-Identifier: MIT
#include "FormClassName.h"

#include <QTest>

using namespace SetupCtrls;

// The name a form description knows a class by: the kit's own without its namespace, every other
// as C++ names it.
class tst_FormClassName : public QObject
{
    Q_OBJECT

private slots:
    void shouldDropOnlyTheKitsOwnNamespace_data()
    {
        QTest::addColumn<QByteArray>("cppName");
        QTest::addColumn<QByteArray>("formName");
        QTest::newRow("a kit class")
            << QByteArray("SetupCtrls::TBoardImage") << QByteArray("TBoardImage");
        QTest::newRow("from the global scope")
            << QByteArray("::SetupCtrls::TSetupMainForm") << QByteArray("TSetupMainForm");
        QTest::newRow("a namespace within the kit's")
            << QByteArray("SetupCtrls::Controls::TAlign") << QByteArray("Controls::TAlign");
        QTest::newRow("a program's class") << QByteArray("TCardForm") << QByteArray("TCardForm");
        QTest::newRow("in a program's namespace")
            << QByteArray("card::TCardForm") << QByteArray("card::TCardForm");
        QTest::newRow("a namespace that starts alike")
            << QByteArray("SetupCtrlsExtra::TForm") << QByteArray("SetupCtrlsExtra::TForm");
        QTest::newRow("the kit's name within a program's")
            << QByteArray("card::SetupCtrls::TForm") << QByteArray("card::SetupCtrls::TForm");
    }
    void shouldDropOnlyTheKitsOwnNamespace()
    {
        QFETCH(QByteArray, cppName);
        QFETCH(QByteArray, formName);
        QCOMPARE(formClassName(cppName), formName);
    }
};

QTEST_GUILESS_MAIN(tst_FormClassName)
#include "tst_formclassname.moc"
