// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "StandardClasses.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"
#include "TestMain.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace SetupCtrls;

// Checks memos and buttons on a form: what a description sets, how a memo's text and its Lines
// stay in step, and which button a key presses. The keyboard tests build their form in code, give
// one control the focus, send it a key and count the calls of the click handlers. A key must reach
// a default or cancel button from another control, yet a focused button comes first.
class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StandardClasses::registerAll(); }

    // The two strings become one text with a line break between them and none at the end.
    // ssVertical must show the bar even though two lines need no scrolling, and Default, which the
    // description leaves out, stays false.
    void shouldReadMemoAndButtonFromDescription()
    {
        TForm form;
        FormReader::read(&form, "object Form: TForm\n"
                                "  object Memo1: TMemo\n"
                                "    Lines.Strings = (\n"
                                "      'one'\n"
                                "      'two')\n"
                                "    ReadOnly = True\n"
                                "    ScrollBars = ssVertical\n"
                                "  end\n"
                                "  object Button1: TButton\n"
                                "    Caption = 'Start'\n"
                                "    Cancel = True\n"
                                "  end\n"
                                "end\n");
        auto *memo = form.findChild<TMemo *>("Memo1");
        QVERIFY(memo);
        QCOMPARE(memo->toPlainText(), QStringLiteral("one\ntwo"));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        auto *button = form.findChild<TButton *>("Button1");
        QVERIFY(button);
        QCOMPARE(button->Caption(), QStringLiteral("Start"));
        QVERIFY(button->Cancel());
        QVERIFY(!button->Default());
    }

    void shouldKeepMemoTextAndLinesTogether()
    {
        TMemo memo;
        memo.Lines()->setString(2, QStringLiteral("Channel 2\tok"));
        QCOMPARE(memo.Lines()->Strings(), QStringList({"", "", "Channel 2\tok"}));
        QCOMPARE(memo.toPlainText(), QStringLiteral("\n\nChannel 2\tok"));
        memo.setPlainText(QStringLiteral("a\nb"));
        QCOMPARE(memo.Lines()->Strings(), QStringList({"a", "b"}));
        memo.Lines()->setString(-1, QStringLiteral("ignored"));
        QCOMPARE(memo.Lines()->count(), 2);
    }

    // Return and the keypad's Enter are different keys in Qt, hence a row for each. The rows
    // expecting 0 clicks make sure that a default button does not answer to Esc nor a cancel
    // button to Enter.
    void shouldPressDefaultAndCancelButtonsFromAnywhereInWindow_data()
    {
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("isCancel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("default by Enter") << true << false << int(Qt::Key_Return) << 1;
        QTest::newRow("default by keypad Enter") << true << false << int(Qt::Key_Enter) << 1;
        QTest::newRow("default not by Esc") << true << false << int(Qt::Key_Escape) << 0;
        QTest::newRow("cancel by Esc") << false << true << int(Qt::Key_Escape) << 1;
        QTest::newRow("cancel not by Enter") << false << true << int(Qt::Key_Return) << 0;
        QTest::newRow("both by Esc") << true << true << int(Qt::Key_Escape) << 1;
    }

    // The key is sent to a line edit that has the focus, so the button is pressed only if the key
    // finds its way from there to the button.
    void shouldPressDefaultAndCancelButtonsFromAnywhereInWindow()
    {
        QFETCH(bool, isDefault);
        QFETCH(bool, isCancel);
        QFETCH(int, key);
        QFETCH(int, clicks);
        TForm form;
        auto *button = new TButton;
        auto *other = new QLineEdit;
        form.insertComponent(button);
        form.insertComponent(other);
        other->move(0, 40);
        button->setDefault(isDefault);
        button->setCancel(isCancel);
        int clicked = 0;
        QObject *sender = nullptr;
        button->setOnClick([&](QObject *s) {
            ++clicked;
            sender = s;
        });
        form.show();
        // setFocus takes effect only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        other->setFocus();
        QTest::keyClick(other, Qt::Key(key));
        QCOMPARE(clicked, clicks);
        // Without a click the handler never ran and sender is still null, so there is nothing to
        // compare.
        if (clicks)
            QCOMPARE(sender, button);
    }

    void shouldPressFocusedButtonByReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("otherIsDefault");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Return beside a default button") << int(Qt::Key_Return) << true;
    }
    // Both buttons write to the same list, and the list must hold "focused" just once. That rules
    // out a second press by the same key as well as a press of the default button beside it.
    void shouldPressFocusedButtonByReturn()
    {
        QFETCH(int, key);
        QFETCH(bool, otherIsDefault);
        TForm form;
        auto *focused = new TButton;
        auto *other = new TButton;
        form.insertComponent(focused);
        form.insertComponent(other);
        other->move(0, 40);
        other->setDefault(otherIsDefault);
        QStringList pressed;
        focused->setOnClick([&](QObject *) { pressed << QStringLiteral("focused"); });
        other->setOnClick([&](QObject *) { pressed << QStringLiteral("other"); });
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key));
        QCOMPARE(pressed, QStringList{QStringLiteral("focused")});
    }
};

OFFSCREEN_TEST_MAIN(tst_Controls)
#include "tst_controls.moc"
