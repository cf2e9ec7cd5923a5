// SPDX-License-Identifier: MIT
#include "PreviewText.h"

#include <QTest>

namespace {
// Every property beginning with "On" is an event, except TBaseAddress's OnIsOne.
bool startsWithOn(const QByteArray &className, const QByteArray &property)
{
    return property.startsWith("On") && !(className == "TBaseAddress" && property == "OnIsOne");
}
} // namespace

// Calls PreviewText::prepare() on literal descriptions with startsWithOn() as the judge of what is
// an event, so no component classes have to be registered. The tests check the three results in
// turn: the rewritten text, the root's former class and the list of handlers taken out.
class tst_PreviewText : public QObject
{
    Q_OBJECT

private slots:
    void shouldGiveRootThePreviewClass_data();
    void shouldGiveRootThePreviewClass();
    void shouldLeaveOutEventAssignmentsLineForLine_data();
    void shouldLeaveOutEventAssignmentsLineForLine();
    void shouldRecordWhichComponentAssignsWhichHandler();
};

void tst_PreviewText::shouldGiveRootThePreviewClass_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("rootClass");
    QTest::newRow("plain") << QByteArray("object MainForm: TMainForm\nend\n")
                           << QByteArray("object MainForm: TPreviewForm\nend\n")
                           << QByteArray("TMainForm");
    // Only the class name may change. The uneven spaces, the blank after the class and the
    // carriage returns have to come through untouched.
    QTest::newRow("spaces and CRLF")
        << QByteArray("  object  F :TCardForm \r\nend\r\n")
        << QByteArray("  object  F :TPreviewForm \r\nend\r\n") << QByteArray("TCardForm");
    // Only the outermost object is renamed; B keeps TBoardImage. The missing line end after the
    // last "end" isn't added either.
    QTest::newRow("nested keep their class")
        << QByteArray("object F: TMainForm\n  object B: TBoardImage\n  end\nend")
        << QByteArray("object F: TPreviewForm\n  object B: TBoardImage\n  end\nend")
        << QByteArray("TMainForm");
    // Without an object line there is no root: the text comes back as it was and rootClass is
    // empty.
    QTest::newRow("no object") << QByteArray("Caption = 'x'\n") << QByteArray("Caption = 'x'\n")
                               << QByteArray();
}

void tst_PreviewText::shouldGiveRootThePreviewClass()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, rootClass);
    const PreviewText text = PreviewText::prepare(description, "TPreviewForm", startsWithOn);
    QCOMPARE(text.text, expected);
    QCOMPARE(text.rootClass, rootClass);
}

void tst_PreviewText::shouldLeaveOutEventAssignmentsLineForLine_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("handler")
        << QByteArray("object F: T\n  OnActivate = FormActivate\n  Caption = 'a'\nend")
        << QByteArray("object F: TPreviewForm\n\n  Caption = 'a'\nend");
    // A handler is a bare name. A quoted value stays in the text even though the property's name
    // passes startsWithOn().
    QTest::newRow("quoted value is not a handler")
        << QByteArray("object F: T\n  OnClick = 'x'\nend")
        << QByteArray("object F: TPreviewForm\n  OnClick = 'x'\nend");
    // The line inside the list reads like an assignment but starts with a quote, so it has to be
    // kept as string data.
    QTest::newRow("string list line")
        << QByteArray("object F: T\n  Lines.Strings = (\n    'OnClick = Foo')\nend")
        << QByteArray("object F: TPreviewForm\n  Lines.Strings = (\n    'OnClick = Foo')\nend");
    // Before the first object line there is no component that the assignment could belong to, so
    // the line stays.
    QTest::newRow("property named like an event outside any object")
        << QByteArray("OnClick = Foo\nobject F: T\nend")
        << QByteArray("OnClick = Foo\nobject F: TPreviewForm\nend");
    QTest::newRow("property beginning with On that is no event")
        << QByteArray("object F: T\n  object S: TBaseAddress\n    OnIsOne = False\n  end\nend")
        << QByteArray(
               "object F: TPreviewForm\n  object S: TBaseAddress\n    OnIsOne = False\n  end\nend");
    // startsWithOn() says that OnIsOne is no event of TBaseAddress, yet the line is taken out.
    // That happens only if the judge is asked about TPreviewForm, the class the root gets, and not
    // about the class written in the description.
    QTest::newRow("root event judged by the preview class")
        << QByteArray("object F: TBaseAddress\n  OnIsOne = Foo\nend")
        << QByteArray("object F: TPreviewForm\n\nend");
}

void tst_PreviewText::shouldLeaveOutEventAssignmentsLineForLine()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, expected);
    const PreviewText text = PreviewText::prepare(description, "TPreviewForm", startsWithOn);
    QCOMPARE(text.text, expected);
    // States the line-for-line rule on its own: whatever is left out, the number of line ends
    // stays that of the input.
    QCOMPARE(text.text.count('\n'), description.count('\n'));
}

void tst_PreviewText::shouldRecordWhichComponentAssignsWhichHandler()
{
    // Both children are closed before the next line that matters, so the handler of Button is
    // credited correctly only if "end" leads back to the parent.
    const QByteArray description = "object F: TMainForm\n"
                                   "  OnActivate = FormActivate\n"
                                   "  object Edit: TEdit\n"
                                   "    OnKeyPress = EditKeyPress\n"
                                   "  end\n"
                                   "  object Button: TButton\n"
                                   "    OnClick = ButtonClick\n"
                                   "  end\n"
                                   "end\n";
    const PreviewText text = PreviewText::prepare(description, "TPreviewForm", startsWithOn);
    // Has to come before the loop: on a mismatch QCOMPARE returns, and at(i) is then never called
    // beyond the end of the list.
    QCOMPARE(text.handlers.size(), 3);
    const QList<QByteArray> expected[] = {{"F", "OnActivate", "FormActivate"},
                                          {"Edit", "OnKeyPress", "EditKeyPress"},
                                          {"Button", "OnClick", "ButtonClick"}};
    const int lines[] = {2, 4, 7};
    for (int i = 0; i < 3; ++i) {
        const PreviewText::Handler &handler = text.handlers.at(i);
        QCOMPARE(handler.line, lines[i]);
        QCOMPARE(handler.component, expected[i].at(0));
        QCOMPARE(handler.event, expected[i].at(1));
        QCOMPARE(handler.handler, expected[i].at(2));
    }
}

QTEST_GUILESS_MAIN(tst_PreviewText)
#include "tst_previewtext.moc"
