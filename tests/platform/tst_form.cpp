// SPDX-License-Identifier: MIT
#include "ScreenAccess.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TestMain.h"

#include <QLabel>
#include <QTest>

using namespace SetupCtrls;

// Shows real TForm windows on the offscreen platform and checks where they land, who owns what is
// inserted into them, and how menus and the activate handler behave when replaced. Tests that
// depend on geometry wait until the window is exposed, because position and frame are settled only
// by showing it. The faked screen rectangle is state shared by the tests, so cleanup() takes it
// back.
class tst_Form : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after each test function and data row, even a failed one, so a faked screen
    // cannot reach the next test.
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
        // Setting the position must not move anything yet; centring waits for show().
        QCOMPARE(form.Left(), 268);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Integer division rounds down: 193 / 2 gives 96 and 123 / 2 gives 61.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((1024 - 831) / 2, (768 - 645) / 2));
    }

    void shouldPlaceOwnedWindowByPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("centred");
        QTest::newRow("over the owner") << int(Controls::poMainFormCenter) << true;
        QTest::newRow("left to the window manager") << int(Controls::poDefaultPosOnly) << false;
    }

    void shouldPlaceOwnedWindowByPosition()
    {
        QFETCH(int, position);
        QFETCH(bool, centred);
        TForm owner;
        owner.setLeft(100);
        owner.setTop(100);
        owner.setWidth(400);
        owner.setHeight(300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        TForm form(&owner);
        // Without this flag a widget with a parent would be embedded in the owner instead of being
        // a window of its own.
        form.setWindowFlag(Qt::Window);
        form.setWidth(200);
        form.setHeight(100);
        form.setPosition(Controls::TPosition(position));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Qt sets WA_Moved once a widget has been given a position, so it tells whether the form
        // chose its own place.
        QCOMPARE(form.testAttribute(Qt::WA_Moved), centred);
        if (centred) {
            const QPoint offset = form.frameGeometry().center() - owner.frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString::number(offset.x())));
        }
    }

    void shouldPutControlsInClientAreaAndMenuInMenuBar()
    {
        TForm form;
        // Created without parents; insertComponent() gives them one, and with it an owner.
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
        // A menu given up with deleteLater() would survive until an event loop ran, so pending
        // deletions are forced before the guard is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(first->parent(), &form);
        QCOMPARE(form.menuBar(), second);
    }

    void shouldRunActivateHandlerThatDetachesItself()
    {
        TForm form;
        int runs = 0;
        // The handler clears the property it is being called from, so the callable has to outlive
        // its own replacement. The second event must then find no handler, which keeps runs at 1.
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
        // The child sits in the client area, yet the size is that of the whole window with its
        // frame. Below an ordinary widget, the parent's own size is the answer.
        QCOMPARE(TForm::containerOuterSize(child), form.frameGeometry().size());

        QWidget plain;
        plain.resize(300, 200);
        auto *inner = new QWidget(&plain);
        QCOMPARE(TForm::containerOuterSize(inner), QSize(300, 200));
    }
};

OFFSCREEN_TEST_MAIN(tst_Form)
#include "tst_form.moc"
