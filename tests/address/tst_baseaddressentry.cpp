// SPDX-License-Identifier: MIT
#include "ScreenAccess.h"
#include "TEdit.h"
#include "TestMain.h"
#include "address/AddressEntry.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace SetupCtrls;

namespace {
// The two character codes that keyPress treats apart from digits: 8 passes through unchanged so
// that the field can delete, and 13 makes it read the address.
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;

// The entry field and the switch drawing as the base-address panel holds them.
struct Panel
{
    // The window is declared first because the two initialisers below pass its address as parent.
    // It owns both widgets and deletes them with the panel, so neither needs a delete of its own.
    QWidget window;
    TEdit *field = new TEdit(&window);
    TBaseAddress *drawing = new TBaseAddress(&window);

    // Starts field and drawing on the same address, since a new TBaseAddress reads "0". The
    // handler captures this, so the panel must stay where it was built. It gets the key by
    // reference, and a key cleared by keyPress types nothing.
    Panel()
    {
        field->setText(QStringLiteral("200"));
        drawing->setBaseAddressStr(QStringLiteral("200"));
        field->setOnKeyPress(
            [this](QObject *, QChar &key) { BaseAddressEntry::keyPress(*field, *drawing, key); });
    }
};
} // namespace

// Checks the base address entry at three levels: normalised and correction as text functions,
// keyPress called directly with a key, and key events sent to a Panel whose handler forwards to
// keyPress. The expected values follow one rule: keep the hexadecimal digits, skip leading zeros,
// read the first eight as a signed 32-bit number, round to the nearest multiple of 8 with ties
// going to the even multiple, then limit the result to 100 through 3F0.
class tst_BaseAddressEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScreenAccess::setPixelsPerInchOverride(96);
        // Replaces the source of the system ranges with an empty list, so that the words checked
        // after Enter do not depend on the machine running the test.
        AddressEntry::setSystemRanges([] { return QList<AddressRanges::Range>(); });
    }

    // The texts are hexadecimal, while the row names give the quotient by 8 in decimal. 204 is
    // 516, and 516 / 8 = 64.5 goes to the even 64, which is 200. 20C is 524, and 65.5 goes to the
    // even 66, which is 210.
    void shouldNormaliseToMultipleOfEightInRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("200 stays") << "200"
                                   << "200";
        QTest::newRow("64.5 goes down to even") << "204"
                                                << "200";
        QTest::newRow("65.5 goes up to even") << "20C"
                                              << "210";
        QTest::newRow("66.5 goes down to even") << "214"
                                                << "210";
        QTest::newRow("88.375 goes to 88") << "2C3"
                                           << "2C0";
        QTest::newRow("lower-case digits") << "2c3"
                                           << "2C0";
        QTest::newRow("33.5 goes up just above the lowest") << "10C"
                                                            << "110";
        // Rounding comes before the limits. FF is 255, and 31.875 rounds to 32, which is exactly
        // 100. F4 in the next row is 244, and the tie 30.5 goes to 30, giving F0, which then has
        // to be raised.
        QTest::newRow("FF rounds up to the lowest") << "FF"
                                                    << "100";
        QTest::newRow("F4 rounds to 240, raised") << "F4"
                                                  << "100";
        QTest::newRow("0 raised") << "0"
                                  << "100";
        QTest::newRow("126.5 goes to 126") << "3F4"
                                           << "3F0";
        // 3F5 is 1013, and 126.625 rounds to 127. That gives 3F8, a multiple of 8 but above the
        // highest address, so the limit brings it down to 3F0.
        QTest::newRow("127 times 8 lowered") << "3F5"
                                             << "3F0";
        QTest::newRow("12345 lowered") << "12345"
                                       << "3F0";
        QTest::newRow("pasted 2x0 reads 20") << "2x0"
                                             << "100";
        // Other characters are skipped and do not end the number. Stopping at the first blank
        // would read A and give 100, whereas A1C lies above the highest address.
        QTest::newRow("pasted a 1 c reads A1C") << "a 1 c"
                                                << "3F0";
        QTest::newRow("only the first eight digits count") << "123456789"
                                                           << "3F0";
        // Shows which digit is lost. The first eight are 10000020, far too high, while keeping the
        // last eight would leave 00000200 and give 200.
        QTest::newRow("the ninth digit is the one dropped") << "100000200"
                                                            << "3F0";
        // Thirteen digits, ten of them leading zeros. If those zeros used up the limit of eight,
        // the value would be 0 and the result 100.
        QTest::newRow("leading zeros are not significant") << "0000000000208"
                                                           << "208";
        // As a signed 32-bit number this is -1, so it ends at the lowest address and not at the
        // highest, as an unsigned reading would.
        QTest::newRow("eight Fs read negative") << "FFFFFFFF"
                                                << "100";
        QTest::newRow("80000000 reads negative") << "80000000"
                                                 << "100";
        // 2147483647 / 8 rounds up to 268435456, and eight times that is one more than a signed
        // 32-bit number holds. The result must not wrap to a negative value, which would give 100.
        QTest::newRow("largest positive") << "7FFFFFFF"
                                          << "3F0";
        QTest::newRow("empty gives the lowest") << ""
                                                << "100";
        QTest::newRow("no digit gives the lowest") << "x-y z"
                                                   << "100";
    }
    void shouldNormaliseToMultipleOfEightInRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(BaseAddressEntry::normalised(text), shown);
    }

    // An empty string means that nothing needs saying. The comparison is by value and not by
    // spelling, so 0200 for 200 yields no message.
    void shouldSayWhatReadingChanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("a multiple of 8 in range") << "2C0"
                                                  << "";
        QTest::newRow("leading zeros only") << "0200"
                                            << "";
        QTest::newRow("rounded") << "2C3"
                                 << "2C3 → 2C0: addresses are multiples of 8.";
        QTest::newRow("negative") << "FFFFFFFF"
                                  << "FFFFFFFF → 100: the lowest address is 100.";
        // One reason is given even when two steps changed the value. F4 is first rounded to F0 and
        // then raised, and the limit is what the message names.
        QTest::newRow("rounded below the lowest") << "F4"
                                                  << "F4 → 100: the lowest address is 100.";
        QTest::newRow("rounded above the highest") << "3F5"
                                                   << "3F5 → 3F0: the highest address is 3F0.";
        QTest::newRow("too high") << "12345"
                                  << "12345 → 3F0: the highest address is 3F0.";
        // The message quotes the text as it was entered, x included, and not the digits read from
        // it.
        QTest::newRow("pasted letters") << "2x0"
                                        << "2x0 → 100: the lowest address is 100.";
    }
    void shouldSayWhatReadingChanged()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(BaseAddressEntry::correction(text), said);
    }

    // A null QChar as the result means that the key is swallowed.
    void shouldLetOnlyHexadecimalDigitsThrough_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QChar>("result");
        QTest::newRow("0") << QChar(u'0') << QChar(u'0');
        QTest::newRow("9") << QChar(u'9') << QChar(u'9');
        QTest::newRow("A") << QChar(u'A') << QChar(u'A');
        QTest::newRow("F") << QChar(u'F') << QChar(u'F');
        QTest::newRow("a to upper case") << QChar(u'a') << QChar(u'A');
        QTest::newRow("c to upper case") << QChar(u'c') << QChar(u'C');
        QTest::newRow("f to upper case") << QChar(u'f') << QChar(u'F');
        QTest::newRow("Backspace") << QChar(Backspace) << QChar(Backspace);
        QTest::newRow("g") << QChar(u'g') << QChar();
        QTest::newRow("G") << QChar(u'G') << QChar();
        QTest::newRow("x") << QChar(u'x') << QChar();
        QTest::newRow("blank") << QChar(u' ') << QChar();
        QTest::newRow("minus") << QChar(u'-') << QChar();
        QTest::newRow("dollar") << QChar(u'$') << QChar();
        QTest::newRow("Escape") << QChar(27) << QChar();
        // This character and the three below are what Ctrl+C, V, X and Z produce in ASCII. The
        // filter drops them, yet those chords are expected to work in the field, so they must not
        // depend on passing through here.
        QTest::newRow("control character 3") << QChar(3) << QChar();
        QTest::newRow("control character 22") << QChar(22) << QChar();
        QTest::newRow("control character 24") << QChar(24) << QChar();
        QTest::newRow("control character 26") << QChar(26) << QChar();
        // QChar::isDigit accepts this Arabic-Indic three and the next row's character is a letter,
        // so the filter has to test for the ASCII ranges.
        QTest::newRow("non-ASCII digit") << QChar(u'\u0663') << QChar();
        QTest::newRow("full-width A") << QChar(u'\uFF21') << QChar();
    }
    void shouldLetOnlyHexadecimalDigitsThrough()
    {
        QFETCH(QChar, key);
        QFETCH(QChar, result);
        TEdit field;
        field.setText(QStringLiteral("2c3"));
        TBaseAddress drawing;
        // QFETCH made key a local copy, which keyPress changes in place.
        BaseAddressEntry::keyPress(field, drawing, key);
        QCOMPARE(key, result);
        // A key other than Enter changes neither text nor drawing: 2c3 is not yet rounded to 2C0,
        // and the drawing keeps its initial "0".
        QCOMPARE(field.text(), QStringLiteral("2c3"));
        QCOMPARE(drawing.BaseAddressStr(), QStringLiteral("0"));
    }

    void shouldWriteAddressBackAndSetSwitchOnEnter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("200 stays") << "200"
                                   << "200";
        QTest::newRow("2C3 rounds to 2C0") << "2C3"
                                           << "2C0";
        QTest::newRow("empty gives the lowest") << ""
                                                << "100";
    }
    // No handler is installed on this field, so the new text and the switch setting come from
    // keyPress itself.
    void shouldWriteAddressBackAndSetSwitchOnEnter()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TEdit field;
        field.setText(text);
        TBaseAddress drawing;
        QChar key(Enter);
        BaseAddressEntry::keyPress(field, drawing, key);
        // Enter is consumed once it has been applied.
        QCOMPARE(key, QChar());
        QCOMPARE(field.text(), shown);
        QCOMPARE(drawing.BaseAddressStr(), shown);
        QCOMPARE(drawing.AddressBits(), shown.toInt(nullptr, 16));
    }

    void shouldFilterTypingAndApplyEnterInTheField()
    {
        Panel panel;
        QSignalSpy returnPressed(panel.field, &QLineEdit::returnPressed);
        panel.field->clear();
        // The g, the blank and the minus are dropped and c is raised to C, which leaves 2C3.
        QTest::keyClicks(panel.field, QStringLiteral("2g -c3"));
        QCOMPARE(panel.field->text(), QStringLiteral("2C3"));
        QTest::keyClick(panel.field, Qt::Key_Return);
        QCOMPARE(panel.field->text(), QStringLiteral("2C0"));
        QCOMPARE(panel.drawing->BaseAddressStr(), QStringLiteral("2C0"));
        // Because the handler clears the key, QLineEdit does not see Enter, and code connected to
        // returnPressed would not run.
        QCOMPARE(returnPressed.count(), 0);
    }

    void shouldTellSwitchPositionsInFieldDescriptionAfterEnter_data()
    {
        QTest::addColumn<QString>("own");
        QTest::newRow("after the field's own description") << "Type the address and press Enter.";
        QTest::newRow("without one") << "";
    }
    void shouldTellSwitchPositionsInFieldDescriptionAfterEnter()
    {
        QFETCH(QString, own);
        Panel panel;
        panel.field->setAccessibleName(QStringLiteral("Base address"));
        panel.field->setAccessibleDescription(own);
        // The second Enter replaces the first one's positions.
        for (const QString &typed : {QStringLiteral("2c3"), QStringLiteral("1f9")}) {
            // The second text, 1F9, is 505, and 63.125 rounds to 63, so the field ends at 1F8.
            panel.field->clear();
            QTest::keyClicks(panel.field, typed);
            QTest::keyClick(panel.field, Qt::Key_Return);
            const AddressEntry *entry = AddressEntry::find(*panel.field);
            QVERIFY(entry);
            QVERIFY(entry->words().startsWith(QStringLiteral("%1 → ").arg(typed.toUpper())));
            const QString shown =
                QStringLiteral("Address switch: ") + panel.drawing->accessibleDescription();
            // The order is switch positions, the field's own description, then the correction,
            // joined by line breaks. An empty own description leaves no blank line, and positions
            // left over from the first Enter would fail the second pass.
            QCOMPARE(panel.field->accessibleDescription(),
                     (own.isEmpty() ? shown : shown + u'\n' + own) + u'\n' + entry->words());
        }
        // 1F8 has address bits 3 and 4 set, and both switches read OFF, so a set bit corresponds
        // to OFF.
        QVERIFY(panel.drawing->accessibleDescription().startsWith(
            QStringLiteral("Switch 1 (A3) OFF, switch 2 (A4) OFF")));
        QCOMPARE(panel.field->accessibleName(), QStringLiteral("Base address"));
    }

    void shouldTypeNothingWithAltAndLeaveTabToFocus()
    {
        Panel panel;
        auto *after = new QLineEdit(panel.field->parentWidget());
        // A widget takes keyboard focus only in a visible window, and the Tab step below needs
        // focus.
        panel.field->parentWidget()->show();
        panel.field->setFocus();
        panel.field->setCursorPosition(3);
        // Without Alt, the 3 and the A would pass the filter and be typed, so the unchanged text
        // comes from the modifier.
        QTest::keyClick(panel.field, Qt::Key_3, Qt::AltModifier);
        QTest::keyClick(panel.field, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(panel.field, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(panel.field->text(), QStringLiteral("200"));
        QTest::keyClick(panel.field, Qt::Key_Tab);
        QCOMPARE(panel.field->text(), QStringLiteral("200"));
        QTRY_VERIFY(after->hasFocus());
    }

    void shouldPasteShiftInsertUnfiltered()
    {
        Panel panel;
        QGuiApplication::clipboard()->setText(QStringLiteral("x-g"));
        if (QGuiApplication::clipboard()->text() != QStringLiteral("x-g"))
            QSKIP("This platform has no clipboard");
        panel.field->setCursorPosition(3);
        QTest::keyClick(panel.field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(panel.field->text(), QStringLiteral("200x-g"));
        // Pasted text bypasses the key filter, so the cleaning happens at Enter: 200x-g still
        // holds the digits 200.
        QTest::keyClick(panel.field, Qt::Key_Return);
        QCOMPARE(panel.field->text(), QStringLiteral("200"));
    }

    // Text and clipboard are the states after the keys and before Enter. A clipboard of 2x0 means
    // that the keys left the initial content alone.
    void shouldGiveEditingKeysAndCtrlChordsTheirStandardMeaning_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("afterEnter");
        const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
        const QKeyCombination redo(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        const QKeyCombination backspace(Qt::Key_Backspace);
        QTest::newRow("select all, then a digit")
            << QList{ctrl(Qt::Key_A), QKeyCombination(Qt::Key_3)} << "3"
            << "2x0"
            << "100";
        QTest::newRow("copy") << QList{ctrl(Qt::Key_A), ctrl(Qt::Key_C)} << "200"
                              << "200"
                              << "200";
        QTest::newRow("cut") << QList{ctrl(Qt::Key_A), ctrl(Qt::Key_X)} << ""
                             << "200"
                             << "100";
        QTest::newRow("paste, cleaned on Enter") << QList{ctrl(Qt::Key_A), ctrl(Qt::Key_V)} << "2x0"
                                                 << "2x0"
                                                 << "100";
        QTest::newRow("undo") << QList{backspace, ctrl(Qt::Key_Z)} << "200"
                              << "2x0"
                              << "200";
        // Backspace leaves 20, undo restores 200 and redo returns to 20. That is 32 in decimal,
        // below the lowest address, hence 100 after Enter.
        QTest::newRow("redo") << QList{backspace, ctrl(Qt::Key_Z), redo} << "20"
                              << "2x0"
                              << "100";
        QTest::newRow("Home and Delete")
            << QList{QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_Delete)} << "00"
            << "2x0"
            << "100";
    }
    void shouldGiveEditingKeysAndCtrlChordsTheirStandardMeaning()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QFETCH(QString, afterEnter);
        // Set again for each row because copy and cut overwrite it. Reading it back finds
        // platforms where the clipboard does not keep text.
        QGuiApplication::clipboard()->setText(QStringLiteral("2x0"));
        if (QGuiApplication::clipboard()->text() != QStringLiteral("2x0"))
            QSKIP("This platform has no clipboard");
        Panel panel;
        // Puts the cursor behind 200, so that Backspace removes the last digit.
        panel.field->setCursorPosition(3);
        for (const QKeyCombination key : std::as_const(keys))
            QTest::keyClick(panel.field, key.key(), key.keyboardModifiers());
        QCOMPARE(panel.field->text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QTest::keyClick(panel.field, Qt::Key_Return);
        QCOMPARE(panel.field->text(), afterEnter);
        QCOMPARE(panel.drawing->BaseAddressStr(), afterEnter);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
OFFSCREEN_TEST_MAIN(tst_BaseAddressEntry)
#include "tst_baseaddressentry.moc"
