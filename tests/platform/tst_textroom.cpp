// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "TextRoom.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <cmath>

using namespace SetupCtrls;

// Checks two halves of one job: fit() chooses a size from a function that gives the height for a
// width, and editorHeight() measures such a height for a real editor. The first is tested with
// plain arithmetic, the second against the scroll bar of a shown widget.
class tst_TextRoom : public QObject
{
    Q_OBJECT

private slots:
    void shouldGrowTallerThenWiderAsFarAsRoomAllows_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("fitted");
        // A text of 20000 square pixels, however it is wrapped.
        QTest::newRow("fits as it is") << QSize(200, 120) << QSize(400, 300) << QSize(200, 120);
        // At a width of 200 the text needs 20000 / 200 = 100, and height is tried before width.
        QTest::newRow("taller") << QSize(200, 50) << QSize(400, 300) << QSize(200, 100);
        // Height stops at 150, and 20000 / 150 = 133.3. At 133 wide the text needs 151, one too
        // many; at 134 it needs 150.
        QTest::newRow("as tall as the room, then just wide enough")
            << QSize(100, 50) << QSize(400, 150) << QSize(134, 150);
        // At 100 wide the text would need 200, so it gets the whole room and will have to scroll.
        QTest::newRow("no room enough: all of it")
            << QSize(50, 50) << QSize(100, 100) << QSize(100, 100);
        // The room only limits growth; it does not shrink the area that is there.
        QTest::newRow("room smaller than the area: as it is")
            << QSize(200, 50) << QSize(100, 40) << QSize(200, 50);
        // Area and room are equally wide, so only the height can grow: 20000 / 178 = 112.4,
        // rounded up to 113.
        QTest::newRow("a memo's fixed width, room enough")
            << QSize(178, 58) << QSize(178, 400) << QSize(178, 113);
        QTest::newRow("a memo's fixed width, little room")
            << QSize(178, 58) << QSize(178, 80) << QSize(178, 80);
    }
    void shouldGrowTallerThenWiderAsFarAsRoomAllows()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, room);
        QFETCH(QSize, fitted);
        // Rounds up, since a height cut down to whole pixels would be too small for the text.
        const auto heightFor = [](int width) { return int(std::ceil(20000.0 / width)); };
        QCOMPARE(TextRoom::fit(area, room, heightFor), fitted);
    }

    void shouldMeasureWhatAnEditorShowsWithoutScrolling_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("text");
        const QString english = QStringLiteral(
            "Each of the ports on the TRN-36 can be accessed through these 50 pin headers. For "
            "the pin out information please consult your manual.");
        // Drawn from a fallback font with taller lines.
        const QString japanese =
            QStringLiteral("TRN-36 の各ポートには、これらの 50 ピンヘッダからアクセスできます。"
                           "ピン配置については、マニュアルを参照してください。");
        QTest::newRow("memo") << true << english;
        QTest::newRow("memo in Japanese") << true << japanese;
        QTest::newRow("rich text") << false << english;
        QTest::newRow("rich text in Japanese") << false << japanese;
    }
    void shouldMeasureWhatAnEditorShowsWithoutScrolling()
    {
        QFETCH(bool, plain);
        QFETCH(QString, text);
        std::unique_ptr<QAbstractScrollArea> editor;
        // Belongs to the editor, so it is valid as long as the editor is and must not be deleted.
        QTextDocument *document = nullptr;
        if (plain) {
            auto *memo = new QPlainTextEdit(text);
            document = memo->document();
            editor.reset(memo);
        } else {
            auto *rich = new QTextEdit(text);
            document = rich->document();
            editor.reset(rich);
        }
        // With the bar always there, the text has the same width whether it scrolls or not. A bar
        // that came and went would wrap the lines anew and change the height being checked.
        editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int width = 178;
        const int height = TextRoom::editorHeight(*editor, *document, width);
        editor->resize(width, height);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // A maximum of 0 means that there is nothing to scroll. A height far too large would pass
        // as well, so the smaller size below has to fail to hold the text.
        QCOMPARE(editor->verticalScrollBar()->maximum(), 0);
        // A few pixels less, and there is something to scroll.
        editor->resize(width, height - 4);
        QTRY_VERIFY(editor->verticalScrollBar()->maximum() > 0);
    }
};

OFFSCREEN_TEST_MAIN(tst_TextRoom)
#include "tst_textroom.moc"
