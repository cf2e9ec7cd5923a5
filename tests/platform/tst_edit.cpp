// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "MessageBoxService.h"
#include "StandardClasses.h"
#include "TEdit.h"
#include "TForm.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace SetupCtrls;

// Checks how a TEdit passes typed characters to a key handler and acts on what the handler leaves
// in its QChar reference. Most tests set a lambda as the handler on a bare edit, send it a key or
// an input event, and compare the text with the calls recorded. The last one reads a form
// description instead, and this form supplies the slot that the description names.
class TEditForm : public TForm
{
    Q_OBJECT

public:
    QObject *sender = nullptr;
    QString typed;

public slots:
    void EditKeyPress(QObject *Sender, QChar &Key)
    {
        sender = Sender;
        // Key is only recorded and not changed, so the edit goes on to type it.
        typed += Key;
    }
};

namespace {
// Puts text on the clipboard, replacing what was there, and reads it back; false means that the
// platform did not keep it.
bool haveClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    return QGuiApplication::clipboard()->text() == text;
}
} // namespace

// The rules checked here: the handler is called once for each character, a null QChar drops the
// character, another value takes its place, and keys without a character as well as chords go past
// the handler.
class tst_Edit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StandardClasses::registerAll(); }
    // Takes the answerer away after each test. The one set in
    // shouldReportHandlerExceptionAndDropTheKey holds a reference to a local list that is gone
    // once the test returns.
    void cleanup() { MessageBoxService::setAnswerer({}); }

    // Keys that print nothing but have a character code are passed on too: 8 for Backspace, 27 for
    // Escape, and 13 for both Enter keys, which Qt tells apart.
    void shouldGiveHandlerClassicCharacterCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << int('a');
        QTest::newRow("blank") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << int(' ');
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << 8;
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 13;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 27;
    }
    void shouldGiveHandlerClassicCharacterCodes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, code);
        TEdit edit;
        QList<int> seen;
        QObject *sender = nullptr;
        edit.setOnKeyPress([&](QObject *s, QChar &k) {
            sender = s;
            seen << k.unicode();
        });
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
        // One entry in the list also shows that a press and its release make a single call.
        QCOMPARE(seen, QList<int>{code});
        QCOMPARE(sender, &edit);
    }

    // Each row starts from "abc" with the cursor at 1, behind the a. Delete therefore removes the
    // b and leaves the cursor where it was, and F2 changes nothing.
    void shouldLeaveKeysWithoutCharacterToTheEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::newRow("Left") << int(Qt::Key_Left) << "abc" << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << "abc" << 2;
        QTest::newRow("Home") << int(Qt::Key_Home) << "abc" << 0;
        QTest::newRow("End") << int(Qt::Key_End) << "abc" << 3;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "ac" << 1;
        QTest::newRow("F2") << int(Qt::Key_F2) << "abc" << 1;
    }
    void shouldLeaveKeysWithoutCharacterToTheEdit()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        TEdit edit;
        edit.setText(QStringLiteral("abc"));
        edit.setCursorPosition(1);
        int calls = 0;
        // Would swallow the key if it were called, so a wrong call shows in the text or the cursor
        // as well as in the count.
        edit.setOnKeyPress([&](QObject *, QChar &k) {
            ++calls;
            k = QChar();
        });
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(calls, 0);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.cursorPosition(), cursor);
    }

    void shouldTypeNothingForChords_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+3")
            << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Alt+Shift+G")
            << int(Qt::Key_G) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Meta+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("Ctrl+Alt+C")
            << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    }
    void shouldTypeNothingForChords()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // The event carries the character as its text, for example "g" with Ctrl held down. Only
        // the modifiers tell the edit not to type it.
        const QString text =
            QTest::keyToAscii(Qt::Key(key)) ? QString(QTest::keyToAscii(Qt::Key(key))) : QString();
        // Chords must type nothing with and without a handler, so the edit itself has to turn them
        // down.
        for (const bool withHandler : {false, true}) {
            TEdit edit;
            edit.setText(QStringLiteral("200"));
            int calls = 0;
            if (withHandler)
                edit.setOnKeyPress([&](QObject *, QChar &) { ++calls; });
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
            QApplication::sendEvent(&edit, &press);
            QCOMPARE(edit.text(), QStringLiteral("200"));
            QCOMPARE(calls, 0);
            // The event starts out accepted, so the edit must have ignored it. Qt then offers the
            // key to the parent widgets, which an accepted key would never reach.
            QVERIFY(!press.isAccepted());
        }
    }

    void shouldPassEachCharacterOfLongerInputThroughHandler_data()
    {
        QTest::addColumn<bool>("inputMethod");
        QTest::newRow("key with text of three characters") << false;
        QTest::newRow("input-method commit") << true;
    }
    // One event brings three characters, and each goes through the handler by itself. From "2",
    // the c becomes C, the second character is neither c nor a digit and is dropped, and the 3
    // passes: "2C3". A dropped character must not take the rest of the input with it.
    void shouldPassEachCharacterOfLongerInputThroughHandler()
    {
        QFETCH(bool, inputMethod);
        TEdit edit;
        edit.setText(QStringLiteral("2"));
        QString seen;
        edit.setOnKeyPress([&](QObject *, QChar &k) {
            seen += k;
            k = k == u'c' ? QChar(u'C') : k.isDigit() ? k : QChar();
        });
        const QString input = QStringLiteral("c\u00e73");
        if (inputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(&edit, &commit);
        } else {
            // The key code names no key, so the edit can go by the text only.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input);
            QApplication::sendEvent(&edit, &press);
        }
        QCOMPARE(seen, input);
        QCOMPARE(edit.text(), QStringLiteral("2C3"));
    }

    void shouldSwallowKeySetToNull_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The text after the key when no handler interferes.
        QTest::addColumn<QString>("unfiltered");
        QTest::newRow("letter") << int(Qt::Key_D) << Qt::KeyboardModifiers() << "abcd";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "ab";
    }
    void shouldSwallowKeySetToNull()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, unfiltered);
        if (!haveClipboard(QStringLiteral("xyz")))
            QSKIP("This platform has no clipboard");
        TEdit edit;
        edit.setText(QStringLiteral("abc"));
        // First without a handler, to prove that the key does change the text; otherwise the
        // unchanged "abc" further down would say nothing about the handler.
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
        QCOMPARE(edit.text(), unfiltered);

        // Restores the text and puts the cursor at its end again, so both presses start from the
        // same state.
        edit.setText(QStringLiteral("abc"));
        edit.setOnKeyPress([](QObject *, QChar &k) { k = QChar(); });
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
        QCOMPARE(edit.text(), QStringLiteral("abc"));
    }

    // A swallowed Enter must not only type nothing but also keep QLineEdit from sending
    // returnPressed. The first press shows that the signal does come without a handler, so the
    // count has to stay at 1.
    void shouldNotReportSwallowedEnter()
    {
        TEdit edit;
        QSignalSpy returnPressed(&edit, &QLineEdit::returnPressed);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(returnPressed.count(), 1);
        edit.setOnKeyPress([](QObject *, QChar &k) { k = QChar(); });
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(returnPressed.count(), 1);
    }

    // The replacement is treated like a key of its own, control codes included. From "ab", x
    // turned into code 8 removes the b and gives "a", while code 1 selects the text and leaves it
    // as it is.
    void shouldActOnChangedKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QChar>("replacement");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case to upper case") << int(Qt::Key_C) << QChar(u'C') << "abC";
        QTest::newRow("letter to Backspace") << int(Qt::Key_X) << QChar(8) << "a";
        QTest::newRow("Escape to a letter") << int(Qt::Key_Escape) << QChar(u'e') << "abe";
        QTest::newRow("letter to Ctrl+A, selecting all") << int(Qt::Key_Q) << QChar(1) << "ab";
    }
    void shouldActOnChangedKey()
    {
        QFETCH(int, key);
        QFETCH(QChar, replacement);
        QFETCH(QString, text);
        TEdit edit;
        edit.setText(QStringLiteral("ab"));
        edit.setOnKeyPress([&](QObject *, QChar &k) { k = replacement; });
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), text);
        // Only the row with code 1 may leave a selection.
        QCOMPARE(edit.hasSelectedText(), replacement == QChar(1));
    }

    // An exception must not travel on into Qt's event loop, which cannot pass it through. The edit
    // catches it, shows its text in a stop box and leaves its own text alone.
    void shouldReportHandlerExceptionAndDropTheKey()
    {
        QList<MessageBoxService::Request> shown;
        // Keeps the request for the checks below and answers it, so that no box waits for a click.
        MessageBoxService::setAnswerer([&](const MessageBoxService::Request &request) {
            shown << request;
            return int(MessageBoxFlags::IDOK);
        });
        TEdit edit;
        edit.setText(QStringLiteral("ab"));
        edit.setOnKeyPress([](QObject *, QChar &) {
            throw std::runtime_error("'$123456789' is not a valid integer value");
        });
        QTest::keyClick(&edit, Qt::Key_C);
        QCOMPARE(edit.text(), QStringLiteral("ab"));
        QCOMPARE(shown.size(), 1);
        // The exception's text has no full stop; the box adds one.
        QCOMPARE(shown.first().text, QStringLiteral("'$123456789' is not a valid integer value."));
        QVERIFY(shown.first().flags & MessageBoxFlags::MB_ICONSTOP);
    }

    // OnKeyPress is given by name and must be bound to the form's slot of that name. The 5 lands
    // behind "200" because the cursor stands at the end of the text that was read.
    void shouldReadFromFormDescription()
    {
        TEditForm form;
        FormReader::read(&form, "object Form: TEditForm\n"
                                "  object BaseEdit: TEdit\n"
                                "    Left = 56\n"
                                "    Top = 8\n"
                                "    Width = 41\n"
                                "    Height = 21\n"
                                "    TabOrder = 0\n"
                                "    Text = '200'\n"
                                "    OnKeyPress = EditKeyPress\n"
                                "  end\n"
                                "end\n");
        auto *edit = form.findChild<TEdit *>(QStringLiteral("BaseEdit"));
        QVERIFY(edit);
        QCOMPARE(edit->geometry(), QRect(56, 8, 41, 21));
        QCOMPARE(edit->Text(), QStringLiteral("200"));
        QTest::keyClick(edit, Qt::Key_5);
        QCOMPARE(form.sender, edit);
        QCOMPARE(form.typed, QStringLiteral("5"));
        QCOMPARE(edit->Text(), QStringLiteral("2005"));
    }
};

OFFSCREEN_TEST_MAIN(tst_Edit)
#include "tst_edit.moc"
