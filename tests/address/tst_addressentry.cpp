// SPDX-License-Identifier: MIT
#include "ScreenAccess.h"
#include "TEdit.h"
#include "TStringList.h"
#include "TestMain.h"
#include "address/AddressEntry.h"
#include "address/AddressRanges.h"
#include "address/BaseAddressEntry.h"
#include "address/SpokenNotice.h"
#include "address/TBaseAddress.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace SetupCtrls;

using AddressRanges::Range;

// Tests how an address typed into a field is corrected, applied to the drawing of the address
// switch and told to the user. The first tests drive a real Window with keys and focus changes;
// the later ones call the wording and the ioports reader directly with tables of input.
// initTestCase replaces the system's ranges with an empty list, so the results do not depend on
// the machine. The metatype declared here lets lists of ranges be columns of those tables.
Q_DECLARE_METATYPE(QList<Range>)

namespace {

// Counts the Show events of the widget it watches.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a Show event and 0 for any other.
        shows += event->type() == QEvent::Show;
        // False lets the event go on to the widget, so counting does not change what it does.
        return false;
    }
};

// A window with the field, the drawing, a second field to leave for, and a status bar that shows
// status tips as the instructions window does.
class Window : public QWidget
{
public:
    // The window is the parent of all four and deletes them. The order they are created in is also
    // Qt's default tab order, so Tab leads away from the field.
    TEdit *field = new TEdit(this);
    TBaseAddress *drawing = new TBaseAddress(this);
    QLineEdit *other = new QLineEdit(this);
    QStatusBar *status = new QStatusBar(this);

    Window()
    {
        auto *layout = new QVBoxLayout(this);
        // The list names its type because the pointers are of different classes, from which no
        // common type could be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{field, drawing, other, status})
            layout->addWidget(w);
        field->setText(QStringLiteral("200"));
        drawing->setBaseAddressStr(QStringLiteral("200"));
        // The key is passed on by reference, so keyPress can change it before the field takes it.
        field->setOnKeyPress(
            [this](QObject *, QChar &key) { BaseAddressEntry::keyPress(*field, *drawing, key); });
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::StatusTip) {
            status->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
            // True marks the tip as handled here.
            return true;
        }
        return QWidget::event(event);
    }
};

// Indentation shows nesting: ata_piix lies inside a PCI device, which lies inside a bus window.
// The reader is expected to keep the innermost entries, so 0170-0177 counts once, as ata_piix,
// while e000-e01f has nothing inside it and keeps its device number.
const QByteArray RootIoports = "0000-0cf7 : PCI Bus 0000:00\n"
                               "  0000-001f : dma1\n"
                               "  0170-0177 : 0000:00:01.1\n"
                               "    0170-0177 : ata_piix\n"
                               "  02f8-02ff : serial\n"
                               "  03c0-03df : vga+\n"
                               "0d00-ffff : PCI Bus 0000:00\n"
                               "  e000-e01f : 0000:00:03.0\n";

} // namespace

class tst_AddressEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the pixel density, so the layout does not follow the screen the tests run on.
        ScreenAccess::setPixelsPerInchOverride(96);
        AddressEntry::setSystemRanges([] { return QList<Range>(); });
    }

    // Each row is one way to leave the field; the test runs once for each, with the same result
    // expected.
    void shouldApplyTypedAddressWhenLeavingTheField_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("a click elsewhere") << "focus";
        QTest::newRow("the window hides") << "hide";
    }
    void shouldApplyTypedAddressWhenLeavingTheField()
    {
        QFETCH(QString, leave);
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.field->setFocus();
        // Focus may arrive only after some events are handled, so this waits for it before typing.
        QTRY_VERIFY(window.field->hasFocus());
        // The spy is set up before any typing, so the count below covers each signal the edit
        // causes.
        QSignalSpy applied(&AddressEntry::of(*window.field, *window.drawing),
                           &AddressEntry::applied);
        // Selecting the text first makes the typed characters replace 200 instead of adding to it.
        window.field->selectAll();
        QTest::keyClicks(window.field, QStringLiteral("3e"));
        // Typing alone must leave the drawing as it was; the address is applied on leaving.
        QCOMPARE(window.drawing->BaseAddressStr(), QStringLiteral("200"));
        if (leave == QLatin1String("tab"))
            QTest::keyClick(window.field, Qt::Key_Tab);
        else if (leave == QLatin1String("focus"))
            window.other->setFocus(Qt::MouseFocusReason);
        else
            window.hide();
        // 3E lies below 100, and 100 is expected in the field, the drawing and the signal alike,
        // with a single signal however the field was left.
        QCOMPARE(window.field->text(), QStringLiteral("100"));
        QCOMPARE(window.drawing->BaseAddressStr(), QStringLiteral("100"));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.first().first().toString(), QStringLiteral("100"));
    }

    // Return applies the edit, so Tab and hiding the window afterwards find nothing left to apply,
    // and the count stays at 1.
    void shouldApplyNothingWhenLeavingUnedited()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.field->setFocus();
        QSignalSpy applied(&AddressEntry::of(*window.field, *window.drawing),
                           &AddressEntry::applied);
        window.field->selectAll();
        // 2C3 is not a multiple of 8; it goes down by 3 to 2C0, the text checked at the end.
        QTest::keyClicks(window.field, QStringLiteral("2c3"));
        QTest::keyClick(window.field, Qt::Key_Return);
        QCOMPARE(applied.count(), 1);
        // Applied already: leaving changes nothing more.
        QTest::keyClick(window.field, Qt::Key_Tab);
        window.hide();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(window.field->text(), QStringLiteral("2C0"));
    }

    void shouldKeepTypedAddressWhileTheContextMenuIsOpen()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.field->setFocus();
        // Called for its effect, not its result: the entry has to be attached to the field before
        // the typing starts.
        AddressEntry::of(*window.field, *window.drawing);
        window.field->selectAll();
        QTest::keyClicks(window.field, QStringLiteral("3e"));
        // The event is sent by hand with the reason Qt gives when a popup takes the focus, so no
        // real menu has to open. The text is expected to stay 3E, in capitals but not yet
        // corrected to 100.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(window.field, &popup);
        QCOMPARE(window.field->text(), QStringLiteral("3E"));
    }

    void shouldTellTheWordsInTheStatusBarAndDescription()
    {
        Window window;
        // Set before the entry is made, to check that a description the field already has is kept
        // among the added lines.
        window.field->setAccessibleDescription(QStringLiteral("Own."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AddressEntry &entry = AddressEntry::of(*window.field, *window.drawing);
        window.field->setFocus();
        window.field->selectAll();
        QTest::keyClicks(window.field, QStringLiteral("2f8"));
        QTest::keyClick(window.field, Qt::Key_Return);
        // With 8 ports, 2F8 reaches to 2FF, exactly the range of COM2.
        const QString words = QStringLiteral(
            "The card takes 2F8h–2FFh. A PC usually has COM2 (2F8h–2FFh) there. The nearest "
            "free addresses are 2F0 and 320.");
        QCOMPARE(entry.words(), words);
        // The status bar gets the short wording; the tool tip and the description get the full
        // sentences.
        QCOMPARE(window.status->currentMessage(),
                 QStringLiteral("Clashes with COM2; free: 2F0, 320"));
        QCOMPARE(window.field->toolTip(), words);
        // Three lines in a fixed order: the switch positions from the drawing, the field's own
        // description, then the words on the address.
        QCOMPARE(window.field->accessibleDescription(),
                 QStringLiteral("Address switch: %1\nOwn.\n%2")
                     .arg(window.drawing->accessibleDescription(), words));
    }

    void shouldTellTheWordsOfTheRestoredAddressWhenShown()
    {
        Window window;
        AddressEntry &entry = AddressEntry::of(*window.field, *window.drawing);
        QSignalSpy applied(&entry, &AddressEntry::applied);
        // Restoring before the window is shown sets the field and the drawing at once, in
        // capitals. The status bar has the words once the window shows, and no applied signal is
        // sent, since the user changed nothing.
        entry.restore(QStringLiteral("2c0"));
        QCOMPARE(window.field->text(), QStringLiteral("2C0"));
        QCOMPARE(window.drawing->BaseAddressStr(), QStringLiteral("2C0"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.status->currentMessage(), QStringLiteral("The card takes 2C0h–2C7h."));
        QCOMPARE(applied.count(), 0);
    }

    void shouldAnnounceThePositionsAtEveryEnter()
    {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.field->setFocus();
        window.field->selectAll();
        QTest::keyClicks(window.field, QStringLiteral("2c3"));
        QTest::keyClick(window.field, Qt::Key_Return);
        auto *notice = window.findChild<SpokenNotice *>();
        QVERIFY(notice);
        // A reader speaks a notification each time it comes to show.
        ShowCounter shows(notice);
        // The text has not changed since the first Enter, and the positions must still be
        // announced again.
        QTest::keyClick(window.field, Qt::Key_Return);
        QCOMPARE(shows.shows, 1);
        QVERIFY(notice->isVisible());
        // The notice counts as visible, which a screen reader needs, but its empty size takes no
        // room in the window.
        QVERIFY(notice->size().isEmpty());
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Notification);
        QCOMPARE(spoken->text(QAccessible::Name),
                 QStringLiteral("Address switch: ") + window.drawing->accessibleDescription());
        // 2C0 is 200 + 80 + 40 in hexadecimal. The 40 is address line A6, and a line that is set
        // is expected as a switch that is OFF.
        QVERIFY(spoken->text(QAccessible::Name).contains(QStringLiteral("switch 4 (A6) OFF")));
        QVERIFY(window.field->hasFocus());
        // Leaving the field after an edit applies it without a word: the user is elsewhere.
        window.field->selectAll();
        QTest::keyClicks(window.field, QStringLiteral("300"));
        QTest::keyClick(window.field, Qt::Key_Tab);
        QCOMPARE(window.drawing->BaseAddressStr(), QStringLiteral("300"));
        // Still 1: the Tab applied 300 to the drawing without showing the notice.
        QCOMPARE(shows.shows, 1);
    }

    void shouldTakePortCountAndOwnRangesFromTheDrawing()
    {
        Window window;
        // With 16 ports the card takes 2C0 to 2CF, so it reaches the other card's 2C8; with 8 it
        // would end at 2C7, just below.
        window.drawing->setPortCount(16);
        TStringList own;
        // The second line is no range, and the words below are expected to pass over it.
        own.setStrings({QStringLiteral("2C8-2CF our other card"), QStringLiteral("not a range")});
        window.drawing->setKnownRanges(&own);
        AddressEntry &entry = AddressEntry::of(*window.field, *window.drawing);
        entry.restore(QStringLiteral("2C0"));
        // The free addresses hold all 16 ports: 2B8 ends at 2C7, one below the other card, and 2D0
        // starts right after its end at 2CF.
        QCOMPARE(entry.words(),
                 QStringLiteral("The card takes 2C0h–2CFh. A PC usually has our other card "
                                "(2C8h–2CFh) there. The nearest free addresses are 2B8 and 2D0."));
    }

    void shouldWordEveryAddress_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QList<Range>>("system");
        QTest::addColumn<QString>("words");
        QTest::newRow("clashes with nothing")
            << 0x2C0 << "" << QList<Range>() << "The card takes 2C0h–2C7h.";
        // The correction is a sentence of its own and stands before the range.
        QTest::newRow("what Enter changed comes first")
            << 0x2C0 << "2C3 → 2C0: addresses are multiples of 8." << QList<Range>()
            << "2C3 → 2C0: addresses are multiples of 8. The card takes 2C0h–2C7h.";
        QTest::newRow("the default is the game port's")
            << 0x200 << "" << QList<Range>()
            << "The card takes 200h–207h. A PC usually has the game port (200h–207h) there. "
               "The nearest free addresses are 1F8 and 208.";
        // Only a lower address is offered, so the sentence changes to the singular.
        QTest::newRow("the highest is the floppy's, nothing free above")
            << 0x3F0 << "" << QList<Range>()
            << "The card takes 3F0h–3F7h. A PC usually has the floppy controller (3F0h–3F7h) "
               "there. The nearest free address is 3E0.";
        // A range from the system is worded as a fact about this PC, not as what a PC usually has.
        // The addresses on both sides, 2B8 and 2C8, are free.
        QTest::newRow("the system's own ranges, free ones avoid them")
            << 0x2C0 << "" << QList<Range>{{0x2C0, 0x2C7, QStringLiteral("parport1")}}
            << "The card takes 2C0h–2C7h. This PC has parport1 (2C0h–2C7h) there. The nearest "
               "free addresses are 2B8 and 2C8.";
        // 3D8 to 3DF is the end of the video card's range, so the free addresses lie outside the
        // whole of it: 3A8 ends at 3AF, just below 3B0, and 3E0 follows 3DF.
        QTest::newRow("two ranges met")
            << 0x3D8 << "" << QList<Range>()
            << "The card takes 3D8h–3DFh. A PC usually has the video card (3B0h–3DFh) there. "
               "The nearest free addresses are 3A8 and 3E0.";
    }
    void shouldWordEveryAddress()
    {
        QFETCH(int, base);
        QFETCH(QString, correction);
        QFETCH(QList<Range>, system);
        QFETCH(QString, words);
        // wordsFor gives the sentences as a list; joining them with spaces gives the text the
        // table holds. The 8 is the number of ports.
        QCOMPARE(
            AddressEntry::wordsFor(base, 8, correction, AddressRanges::usual(), system).join(u' '),
            words);
    }

    // The rows set the order of importance for one line: a clash first, then a correction, and the
    // plain range when there is neither.
    void shouldSayTheMostInOneLine_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QList<Range>>("system");
        QTest::addColumn<QString>("brief");
        QTest::newRow("free: the range")
            << 0x2C0 << "" << QList<Range>() << "The card takes 2C0h–2C7h.";
        QTest::newRow("changed: why")
            << 0x2C0 << "2C3 → 2C0: addresses are multiples of 8." << QList<Range>()
            << "2C3 → 2C0: addresses are multiples of 8.";
        // The correction is given but must not appear, because the clash takes the line.
        QTest::newRow("a clash before the change")
            << 0x200 << "204 → 200: addresses are multiples of 8." << QList<Range>()
            << "Clashes with the game port; free: 1F8, 208";
        // The system's range and COM2 cover the same ports, 2F8 to 2FF, so both names are
        // expected, the system's first.
        QTest::newRow("the system's name first, once")
            << 0x2F8 << "" << QList<Range>{{0x2F8, 0x2FF, QStringLiteral("serial")}}
            << "Clashes with serial, COM2; free: 2F0, 320";
        QTest::newRow("nothing free above")
            << 0x3F0 << "" << QList<Range>() << "Clashes with the floppy controller; free: 3E0";
    }
    void shouldSayTheMostInOneLine()
    {
        QFETCH(int, base);
        QFETCH(QString, correction);
        QFETCH(QList<Range>, system);
        QFETCH(QString, brief);
        QCOMPARE(AddressEntry::briefFor(base, 8, correction, AddressRanges::usual(), system),
                 brief);
    }

    void shouldReadDevicesFromIoports_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<Range>>("ranges");
        // Neither of the two PCI Bus windows is expected in the result, although they cover all
        // the devices.
        QTest::newRow("as root: the devices, not the bus windows")
            << RootIoports
            << QList<Range>{{0x0, 0x1F, QStringLiteral("dma1")},
                            {0x170, 0x177, QStringLiteral("ata_piix")},
                            {0x2F8, 0x2FF, QStringLiteral("serial")},
                            {0x3C0, 0x3DF, QStringLiteral("vga+")},
                            {0xE000, 0xE01F, QStringLiteral("0000:00:03.0")}};
        // Sets each range to zeros but keeps the names and the indentation, so this input differs
        // from the root's in its numbers alone.
        const QByteArray zeros =
            QString::fromLatin1(RootIoports)
                .replace(QRegularExpression(QStringLiteral("[0-9a-f]{4}-[0-9a-f]{4}")),
                         QStringLiteral("0000-0000"))
                .toLatin1();
        QTest::newRow("as a user: all zeros say nothing") << zeros << QList<Range>();
        QTest::newRow("empty") << QByteArray() << QList<Range>();
        // The second line has the dash and the colon of a real entry but no numbers, so the
        // punctuation alone must not make a range.
        QTest::newRow("not the file's lines") << QByteArray("garbage\n-- : x\n") << QList<Range>();
    }
    void shouldReadDevicesFromIoports()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<Range>, ranges);
        // Lists compare item by item, so the order of the ranges is checked as well as their
        // limits and names.
        QCOMPARE(AddressRanges::fromIoports(text), ranges);
    }
};

// The macro chooses the platform before it builds the application, because Qt loads the platform
// plugin at that point.
OFFSCREEN_TEST_MAIN(tst_AddressEntry)
#include "tst_addressentry.moc"
