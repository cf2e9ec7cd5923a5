// SPDX-License-Identifier: MIT
#include "SubWindows.h"
#include "TForm.h"
#include "TTitleStrip.h"
#include "TestMain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <functional>

using namespace SetupCtrls;

// Forms as sub-windows of their owner's window, as on a platform that cannot place windows.
namespace {

// Delivers the event directly and at once, without the window system choosing the widget. Qt still
// passes a mouse event that the widget ignores on to its parent, which the tests on clicks rely
// on. On release the set of buttons held down is already empty, though the left one caused the
// event.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local)
{
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, const QPoint &local)
{
    sendMouse(widget, QEvent::MouseButtonPress, local);
    sendMouse(widget, QEvent::MouseButtonRelease, local);
}

// Counts the events of one type that reach the watched objects.
struct EventCounter : QObject
{
    explicit EventCounter(QEvent::Type type) : type(type) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type && counting)
            ++count;
        // Returning false lets the event go on to its receiver, so counting does not change what
        // happens.
        return false;
    }
    QEvent::Type type;
    // Can be switched off to leave out events before the moment of interest.
    bool counting = true;
    int count = 0;
};

// A form that counts its activations and tells when it is being destroyed.
class TCountingForm : public TForm
{
public:
    TCountingForm()
    {
        setOnActivate([this](QObject *) { ++activations; });
    }
    // This body runs before the base class takes down the child widgets, so onDestroy marks the
    // very start of the destruction, while the fields still exist.
    ~TCountingForm() override
    {
        if (onDestroy)
            onDestroy();
    }
    int activations = 0;
    std::function<void()> onDestroy;
};

// An active main window with a control of its own, and sub-windows of two fields each.
struct MainWindow
{
    MainWindow()
    {
        form.setClientWidth(400);
        form.setClientHeight(300);
        field->setGeometry(10, 260, 80, 20);
    }

    // A window becomes active some time after the request, so this waits and returns false if it
    // does not happen. Tests must check the result, since keyboard focus depends on the active
    // window.
    bool showActive()
    {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // The new form gets the main form's client area as its parent and is destroyed with it, so
    // tests need not delete it. It is returned hidden. Without a place given, each one lands on
    // the same spot, which the tests on stacking use.
    TCountingForm *subWindow(const QPoint &place = QPoint(20, 20))
    {
        auto *sub = new TCountingForm;
        sub->setPlacedToolWindowOf(&form);
        sub->setClientWidth(150);
        sub->setClientHeight(100);
        for (int i = 0; i < 2; ++i) {
            auto *edit = new QLineEdit(sub->clientArea());
            edit->setObjectName(QStringLiteral("Field%1").arg(i));
            // The fields lie at heights 10 and 40, clear of each other.
            edit->setGeometry(10, 10 + 30 * i, 100, 20);
        }
        sub->setLeft(place.x());
        sub->setTop(place.y());
        return sub;
    }

    static QWidget *fieldOf(const QWidget *sub, int i)
    {
        return sub->findChild<QLineEdit *>(QStringLiteral("Field%1").arg(i));
    }

    TForm form;
    // Must stay below form: members are initialized in the order of declaration, and this one
    // needs the client area. The client area owns it.
    QLineEdit *field = new QLineEdit(form.clientArea());
};

} // namespace

// The tests show sub-windows within a main window, move the keyboard focus about and then ask the
// title strips which form is active and childAt which one lies on top. Activation follows the
// focus here, not the window system. Where it may arrive through the event loop the checks wait
// with QTRY_VERIFY; where it has to be settled on return they compare at once.
class tst_SubWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    // Has to be in force before a test creates its forms, since those are placed in their owner as
    // they are set up.
    void initTestCase() { SubWindows::setOverride(true); }
    void cleanupTestCase() { SubWindows::setOverride(std::nullopt); }

    void shouldStandInOwnersAreaFramedByStrip()
    {
        MainWindow main;
        TForm *sub = main.subWindow(QPoint(30, 40));
        QVERIFY(sub->isSubWindow());
        QVERIFY(!sub->isWindow());
        QCOMPARE(sub->parentWidget(), main.form.clientArea());
        QVERIFY(main.showActive());
        sub->show();
        const int strip = sub->titleStrip()->height();
        // Guards the geometry below, which would also hold for a strip without height.
        QVERIFY(strip > 10);
        QVERIFY(sub->titleStrip()->isVisible());
        // A border of one pixel surrounds strip and client area, so the strip starts at (1, 1) and
        // the client area right below it. In all the width is 1 + 150 + 1 = 152, and the height is
        // 100 plus the strip plus 2.
        QCOMPARE(sub->titleStrip()->geometry(), QRect(1, 1, 150, strip));
        QCOMPARE(sub->clientArea()->geometry(), QRect(1, 1 + strip, 150, 100));
        QCOMPARE(QSize(sub->Width(), sub->Height()), QSize(152, 100 + strip + 2));
        QCOMPARE(sub->screenFrame(),
                 QRect(main.form.clientArea()->mapToGlobal(QPoint(30, 40)), sub->size()));

        // A plain widget as owner holds the sub-window itself.
        QWidget plain;
        // Declared after its owner so that it is destroyed first. The other way round, the owner
        // would delete a child that lives on the stack.
        TForm other;
        other.setPlacedToolWindowOf(&plain);
        QCOMPARE(other.parentWidget(), &plain);
        QCOMPARE(other.windowType(), Qt::SubWindow);
    }

    void shouldBeActiveAndAboveWhileFocusIsWithin()
    {
        MainWindow main;
        TCountingForm *a = main.subWindow();
        TForm *b = main.subWindow();
        QVERIFY(main.showActive());
        a->show();
        b->show();
        QTRY_VERIFY(b->titleStrip()->isActive());
        QVERIFY(!a->titleStrip()->isActive());
        // Both forms stand at (20, 20), so this point lies in either of them, and childAt finds
        // the one on top.
        const QPoint overlap(30, 30);
        QVERIFY(b->isAncestorOf(main.form.clientArea()->childAt(overlap)));

        // The form was activated when it was shown, so the test counts from here instead of from
        // zero.
        const int before = a->activations;
        MainWindow::fieldOf(a, 1)->setFocus();
        QTRY_VERIFY(a->titleStrip()->isActive());
        QVERIFY(!b->titleStrip()->isActive());
        QCOMPARE(a->activations, before + 1);
        QVERIFY(a->isAncestorOf(main.form.clientArea()->childAt(overlap)));

        main.field->setFocus();
        QTRY_VERIFY(!a->titleStrip()->isActive());
        // The main window passes its own activation on to its children; that is not a
        // sub-window's.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&main.form, &activate);
        QCOMPARE(a->activations, before + 1);
        QVERIFY(!a->titleStrip()->isActive());
    }

    void shouldTakeFocusBackWhenClicked_data()
    {
        QTest::addColumn<bool>("onStrip");
        QTest::newRow("on the bare form") << false;
        QTest::newRow("on the title strip") << true;
    }
    void shouldTakeFocusBackWhenClicked()
    {
        QFETCH(bool, onStrip);
        MainWindow main;
        TForm *sub = main.subWindow();
        QVERIFY(main.showActive());
        sub->show();
        // The second field is chosen on purpose: a form that merely focused its first control
        // would fail the comparison after the click.
        MainWindow::fieldOf(sub, 1)->setFocus();
        main.field->setFocus();
        QTRY_VERIFY(!sub->titleStrip()->isActive());

        EventCounter presses(QEvent::MouseButtonPress);
        main.form.clientArea()->installEventFilter(&presses);
        // The border around the client area is the bare form.
        click(onStrip ? static_cast<QWidget *>(sub->titleStrip()) : sub, QPoint(0, 0));
        QTRY_VERIFY(sub->titleStrip()->isActive());
        QCOMPARE(QApplication::focusWidget(), MainWindow::fieldOf(sub, 1));
        // A press that the sub-window left unhandled would travel on to the client area as its
        // parent and count as a click on the main window, taking the focus away again.
        QCOMPARE(presses.count, 0);

        // A click on the main window beside it takes the activation away.
        click(main.form.clientArea(), QPoint(350, 250));
        // The point (350, 250) lies outside both the sub-window and the main window's field, so
        // the client area itself gets the click and the focus.
        QTRY_VERIFY(!sub->titleStrip()->isActive());
        QCOMPARE(QApplication::focusWidget(), main.form.clientArea());
    }

    void shouldFocusFirstControlWhenActivatedAfresh()
    {
        MainWindow main;
        TForm *sub = main.subWindow();
        // The first field cannot take the focus, so the second is the first one that can.
        MainWindow::fieldOf(sub, 0)->setEnabled(false);
        QVERIFY(main.showActive());
        main.field->setFocus();
        sub->show();
        // Compared without waiting: the focus must have moved by the time show() returns.
        QCOMPARE(QApplication::focusWidget(), MainWindow::fieldOf(sub, 1));
        QVERIFY(sub->titleStrip()->isActive());
    }

    void shouldLeaveKeysWhereTheyAreWhenShownQuietlyOrShownAgain_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("shown without activating") << true << false;
        QTest::newRow("already on view") << false << true;
    }
    void shouldLeaveKeysWhereTheyAreWhenShownQuietlyOrShownAgain()
    {
        QFETCH(bool, quiet);
        QFETCH(bool, shownBefore);
        MainWindow main;
        TCountingForm *sub = main.subWindow();
        // Created and shown later at the same place, so it covers the other form and reveals any
        // change in the order.
        TForm *above = main.subWindow();
        QVERIFY(main.showActive());
        if (shownBefore)
            sub->show();
        above->show();
        main.field->setFocus();
        QTRY_VERIFY(!above->titleStrip()->isActive());
        // In the second row the form has already been activated once, so only the difference
        // counts.
        const int before = sub->activations;

        sub->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        // In the first row this shows the form for the first time; in the second it is visible
        // already and the call must have no effect.
        sub->setVisible(true);
        QVERIFY(sub->isVisible());
        QCOMPARE(QApplication::focusWidget(), main.field);
        QVERIFY(!sub->titleStrip()->isActive());
        QCOMPARE(sub->activations, before);
        // The form shown must also stay beneath the one that was on top.
        QVERIFY(above->isAncestorOf(main.form.clientArea()->childAt(QPoint(30, 30))));
    }

    void shouldCarryCaptionAsAccessibleName()
    {
        MainWindow main;
        TForm *sub = main.subWindow();
        sub->setCaption(QStringLiteral("Base Address"));
        QVERIFY(main.showActive());
        sub->show();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(sub);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Base Address"));
        QCOMPARE(accessible->role(), QAccessible::Window);
        // The interface was obtained before this change, so it must look the caption up anew and
        // not hold the old one.
        sub->setCaption(QStringLiteral("Jumper J1"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Jumper J1"));
    }

    // The focus goes from the main field to b and on to a. Hiding a has to lead back one step, to
    // the field of b that had the keys, and not straight to the main window.
    void shouldGiveKeysBackWhereTheyWereWhenHidden()
    {
        MainWindow main;
        TForm *a = main.subWindow();
        TForm *b = main.subWindow(QPoint(200, 20));
        QVERIFY(main.showActive());
        main.field->setFocus();
        b->show();
        QTRY_VERIFY(b->titleStrip()->isActive());
        a->show();
        QTRY_VERIFY(a->titleStrip()->isActive());
        a->hide();
        QCOMPARE(QApplication::focusWidget(), MainWindow::fieldOf(b, 0));
        QVERIFY(b->titleStrip()->isActive());
        QVERIFY(!a->titleStrip()->isActive());

        // Where the keys were is gone meanwhile: they go where they were before that.
        a->show();
        QTRY_VERIFY(a->titleStrip()->isActive());
        // Hidden while a has the focus, so the place a would go back to is no longer on view.
        // Hiding a must then fall back to the main field, one step further.
        b->hide();
        a->hide();
        QCOMPARE(QApplication::focusWidget(), main.field);
        QVERIFY(!a->titleStrip()->isActive());
        QVERIFY(!b->titleStrip()->isActive());
    }

    void shouldReportNothingToAFormBeingDestroyed()
    {
        MainWindow main;
        TCountingForm *sub = main.subWindow();
        QVERIFY(main.showActive());
        sub->show();
        QTRY_VERIFY(sub->titleStrip()->isActive());
        EventCounter deactivations(QEvent::WindowDeactivate);
        // Off until the destructor starts, so that a deactivation while the form is still whole
        // would not spoil the count.
        deactivations.counting = false;
        sub->installEventFilter(&deactivations);
        // Its focused field goes with it, and the focus with the field.
        sub->onDestroy = [&deactivations] { deactivations.counting = true; };
        // The focused field is destroyed by the base class after the hook has run. The form is no
        // longer a complete TCountingForm then and must not be told that it lost the activation.
        // The counter is still alive, as the test deletes the form itself.
        delete sub;
        QCOMPARE(deactivations.count, 0);
    }

    void shouldCloseWithCtrlF4OnlyWhenFocusIsWithin()
    {
        MainWindow main;
        TForm *sub = main.subWindow();
        QVERIFY(main.showActive());
        sub->show();
        main.field->setFocus();
        // The sub-window is open but the keys are in the main window, so the shortcut must not
        // reach it.
        QTest::keyClick(main.field, Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(sub->isVisible());
        MainWindow::fieldOf(sub, 0)->setFocus();
        QTest::keyClick(MainWindow::fieldOf(sub, 0), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(sub->isHidden());
    }

    void shouldKeepStripWithinArea_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("subWindow");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QPoint>("kept");
        // The height of 120 does not enter into any expected place. If the whole form had to fit,
        // the lowest position would be 300 - 120 = 180 and not 280.
        const QSize sub(150, 120);
        const QSize area(400, 300);
        QTest::newRow("inside") << QPoint(30, 40) << sub << area << QPoint(30, 40);
        QTest::newRow("past the top left") << QPoint(-10, -5) << sub << area << QPoint(0, 0);
        // Below, only the strip needs to stay in the area.
        QTest::newRow("past the bottom right")
            << QPoint(500, 500) << sub << area << QPoint(400 - 150, 300 - 20);
        // With 500 pixels in an area of 400, the left edge may lie between 400 - 500 = -100 and 0,
        // so that the area stays covered. -300 is raised to -100, and in the next row 50 is
        // lowered to 0.
        QTest::newRow("wider than the area, left")
            << QPoint(-300, 10) << QSize(500, 120) << area << QPoint(-100, 10);
        QTest::newRow("wider than the area, right")
            << QPoint(50, 10) << QSize(500, 120) << area << QPoint(0, 10);
        // The lowest position would be 15 - 20 = -5. The top edge takes precedence, so the result
        // is 0.
        QTest::newRow("area lower than the strip")
            << QPoint(10, 10) << sub << QSize(400, 15) << QPoint(10, 0);
    }
    void shouldKeepStripWithinArea()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, subWindow);
        QFETCH(QSize, area);
        QFETCH(QPoint, kept);
        // The 20 is the height of the strip that the expected places assume.
        QCOMPARE(TTitleStrip::keptInArea(wanted, subWindow, 20, area), kept);
    }
};

OFFSCREEN_TEST_MAIN(tst_SubWindowFrame)
#include "tst_subwindowframe.moc"
