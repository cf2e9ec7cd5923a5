#include "ScreenAccess.h"
#include "TForm.h"
#include "TMainMenu.h"

#include <QLabel>
#include <QTest>

class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ScreenAccess::setScreenRectOverride(std::nullopt); }

    void shouldCentreRestoredBoundsOnScreen()
    {
        ScreenAccess::setScreenRectOverride(QRect(0, 0, 1024, 768));
        TForm form;
        form.setLeft(268);
        form.setTop(218);
        form.setWidth(831);
        form.setHeight(645);
        form.setPosition(Controls::poScreenCenter);
        QCOMPARE(form.Left(), 268);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((1024 - 831) / 2, (768 - 645) / 2));
    }

    void shouldPutControlsInClientAreaAndMenuInMenuBar()
    {
        TForm form;
        auto *label = new QLabel;
        auto *menu = new TMainMenu;
        form.insertComponent(label);
        form.insertComponent(menu);
        QCOMPARE(label->parentWidget(), form.clientArea());
        QCOMPARE(menu->parent(), &form);
        form.setMenu(menu);
        QCOMPARE(form.menuBar(), menu);
    }

    void shouldKeepMenuWhenAnotherReplacesIt()
    {
        TForm form;
        auto *first = new TMainMenu;
        auto *second = new TMainMenu;
        form.insertComponent(first);
        form.insertComponent(second);
        QPointer<TMainMenu> guard(first);
        form.setMenu(first);
        form.setMenu(second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(first->parent(), &form);
        QCOMPARE(form.menuBar(), second);
    }

    void shouldRunActivateHandlerThatDetachesItself()
    {
        TForm form;
        int runs = 0;
        form.setOnActivate([&](QObject *sender) {
            QCOMPARE(sender, &form);
            ++runs;
            form.setOnActivate({});
        });
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        QCoreApplication::sendEvent(&form, &activate);
        QCOMPARE(runs, 1);
        QVERIFY(!form.OnActivate());
    }

    void shouldGiveWholeWindowAsOuterSizeOfClientArea()
    {
        TForm form;
        auto *child = new QWidget;
        form.insertComponent(child);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(TForm::containerOuterSize(child), form.frameGeometry().size());

        QWidget plain;
        plain.resize(300, 200);
        auto *inner = new QWidget(&plain);
        QCOMPARE(TForm::containerOuterSize(inner), QSize(300, 200));
    }
};

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
