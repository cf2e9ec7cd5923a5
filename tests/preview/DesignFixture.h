// SPDX-License-Identifier: MIT
#pragma once

#include "DesignWindow.h"
#include "FormSchema.h"
#include "MessageBoxService.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// A card's form with a photograph, two markers, a panel, a menu and a supporter, for the
// designer's tests. Line numbers are the file's.
inline const QByteArray DesignForm = "object MainForm: TMainForm\n"
                                     "  Left = 10\n"
                                     "  Top = 10\n"
                                     "  ClientWidth = 520\n"
                                     "  ClientHeight = 300\n"
                                     "  Caption = 'Card'\n"
                                     "  Color = clWhite\n"
                                     "  OnActivate = FormActivate\n"
                                     "  object BoardImage1: TBoardImage\n"
                                     "    Left = 20\n"
                                     "    Top = 20\n"
                                     "    Width = 300\n"
                                     "    Height = 150\n"
                                     "    First = Base\n"
                                     "    Menu = MainMenu1\n"
                                     "    Scale = False\n"
                                     "    AutoSize = False\n"
                                     "    object Base: TBoardHighlight\n"
                                     "      Left = 40\n"
                                     "      Top = 30\n"
                                     "      Width = 40\n"
                                     "      Height = 20\n"
                                     "      RadioPanel = BasePanel\n"
                                     "      Title = 'Base &Address'\n"
                                     "    end\n"
                                     "    object Jumper: TBoardHighlight\n"
                                     "      Left = 120\n"
                                     "      Top = 60\n"
                                     "      Width = 30\n"
                                     "      Height = 30\n"
                                     "      HighlightType = htOptions\n"
                                     "      Title = 'Jumper'\n"
                                     "    end\n"
                                     "  end\n"
                                     "  object BasePanel: TRadioPanel\n"
                                     "    Left = 340\n"
                                     "    Top = 20\n"
                                     "    Width = 150\n"
                                     "    Height = 100\n"
                                     "    Lines.Strings = (\n"
                                     "      'Set the switch.')\n"
                                     "    object BaseEdit: TEdit\n"
                                     "      Left = 8\n"
                                     "      Top = 8\n"
                                     "      Width = 60\n"
                                     "      Height = 21\n"
                                     "      Text = '200'\n"
                                     "    end\n"
                                     "    object BaseBA: TBaseAddress\n"
                                     "      Left = 8\n"
                                     "      Top = 40\n"
                                     "    end\n"
                                     "  end\n"
                                     "  object MainMenu1: TMainMenu\n"
                                     "  end\n"
                                     "  object SetSup: TSetupSupporter\n"
                                     "    CardNameA = 'AIO-8'\n"
                                     "  end\n"
                                     "end\n";

// The schema the build writes, read once.
inline const SetupCtrls::FormSchema::Schema &designSchema()
{
    // The lambda runs at the first call and its result is kept for later ones. Without a readable
    // schema no test here means anything, so qFatal ends the whole program.
    static const SetupCtrls::FormSchema::Schema schema = [] {
        QFile file(QStringLiteral(SETUP_SCHEMA));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no schema");
        return SetupCtrls::FormSchema::read(file.readAll());
    }();
    return schema;
}

// Answers every message box with the next of the answers given (IDNO when none is left) and
// keeps what was asked.
class BoxAnswers
{
public:
    // The answerer installed here captures this object's address. The object has to stay where it
    // is and outlive the message boxes it is to answer.
    explicit BoxAnswers(QList<int> answers = {}) : m_answers(std::move(answers))
    {
        SetupCtrls::MessageBoxService::setAnswerer(
            [this](const SetupCtrls::MessageBoxService::Request &request) {
                // The request is kept before an answer is looked for, so a box nobody expected is
                // found in asked too. With {IDYES} given, the first box gets IDYES and a second
                // one IDNO.
                asked.append(request);
                return m_answers.isEmpty() ? SetupCtrls::MessageBoxFlags::IDNO
                                           : m_answers.takeFirst();
            });
    }
    // An empty answerer takes the place of the lambda, which would otherwise be left with a
    // pointer to a destroyed object.
    ~BoxAnswers() { SetupCtrls::MessageBoxService::setAnswerer({}); }
    // A copy would have answers of its own that no box ever takes, as the lambda stays bound to
    // the first object.
    BoxAnswers(const BoxAnswers &) = delete;
    BoxAnswers &operator=(const BoxAnswers &) = delete;

    // Replaces the answers still left and does not add to them. The requests in asked stay, so a
    // test counts them over the object's whole life.
    void answer(QList<int> answers) { m_answers = std::move(answers); }

    QList<SetupCtrls::MessageBoxService::Request> asked;

private:
    // The answers still to give, the next one in front.
    QList<int> m_answers;
};

// QVERIFY and QCOMPARE leave just this function when they fail: the failure is recorded, but the
// calling test goes on. The file is closed on return, so a reader then finds the whole text.
inline void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// A file that cannot be opened reads as empty, which a comparison with the expected text then
// shows.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of after that differ from before, trimmed; both must have as many lines.
inline QByteArrayList changedLines(const QByteArray &before, const QByteArray &after)
{
    const QByteArrayList a = before.split('\n');
    const QByteArrayList b = after.split('\n');
    // Lines are paired by their index, so one line more or less would make those after it look
    // changed. The message is returned as the list's single entry, for the caller's QCOMPARE to
    // print.
    if (a.size() != b.size())
        return {"(the number of lines changed)"};
    QByteArrayList changed;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // The comparison is of the untrimmed lines, so a change of indentation counts as well. "
        // Left = 40" against "      Left = 41" gives "Left = 41".
        if (a.at(i) != b.at(i))
            changed.append(b.at(i).trimmed());
    }
    return changed;
}

// Where two texts first differ, for a failure message.
inline QByteArray firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QByteArrayList a = actual.split('\n');
    const QByteArrayList b = expected.split('\n');
    // Runs to the end of the longer text. value() gives an empty line past the end of the shorter
    // one, where at() would be out of range.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return "line " + QByteArray::number(i + 1) + ": actual '" + a.value(i) +
                   "', expected '" + b.value(i) + "'";
    }
    return {};
}

// A macro, so that QVERIFY2 returns from the test itself and reports the test's line. Each
// argument is evaluated once, and the do-while makes the whole a single statement, which fits
// after an if without braces.
#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        const QByteArray actualText = (actual);                                                    \
        const QByteArray expectedText = (expected);                                                \
        QVERIFY2(actualText == expectedText, firstDifference(actualText, expectedText));           \
    } while (false)
