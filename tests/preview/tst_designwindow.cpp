// SPDX-License-Identifier: MIT
#include "ComponentOutline.h"
#include "ComponentState.h"
#include "DesignFactories.h"
#include "DesignFixture.h"
#include "DesignSurface.h"
#include "DesignWindow.h"
#include "FormTextParser.h"
#include "PropertyEditor.h"
#include "SetupCtrls.h"
#include "TestMain.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TPopupForm.h"
#include "board/TRadioPanel.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace SetupCtrls;

using namespace MessageBoxFlags;

using Act = std::function<void(DesignWindow &)>;
// Lets a data row carry the edit itself as a function, which the test then runs on the window it
// has opened. It has to stand outside the namespace below.
Q_DECLARE_METATYPE(Act)

namespace {

// Pairs of a text and what it becomes: the expected description after an edit.
using Replacements = QList<std::pair<QByteArray, QByteArray>>;

// The replacements are made in order, each on the result of the one before and at every place
// where its text occurs. A text to replace therefore has to be long enough to match just what is
// meant.
QByteArray replaced(QByteArray text, const Replacements &replacements)
{
    for (const auto &[from, to] : replacements) {
        // A text that is not there would leave the form as it was, and the expectation would be
        // wrong without a word. qFatal stops the run instead.
        if (!text.contains(from))
            qFatal("no %s in the form", from.constData());
        text.replace(from, to);
    }
    return text;
}

// Finds a control by its object name, or null. An edit reads the form again and makes its controls
// anew, so look the control up after an edit and do not hold a pointer across it.
QWidget *control(DesignWindow &window, const char *name)
{
    return window.form()->findChild<QWidget *>(QString::fromLatin1(name));
}

// A palette entry dragged onto the surface and dropped there.
void dropEntry(DesignSurface *surface, const QByteArray &entry, const QPoint &point)
{
    // The events hold a pointer to this data and do not own it, so it has to live until the drop
    // has been handled.
    QMimeData data;
    data.setData(DesignSurface::PaletteMimeType, entry);
    // The events are sent straight to the surface, as a real drag would need a pointer and a loop
    // of its own. The entry comes first, since a drop follows an entry that was accepted.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &enter);
    QVERIFY(enter.isAccepted());
    // Whether the drop was accepted is not looked at here: one test drops a marker where it has no
    // place and looks at the outcome itself.
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(surface, &drop);
}

// The form with a small photograph in BoardImage1, as setup-form-picture stores one.
QByteArray withPicture(const QByteArray &form)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // The data begins with the class name after a byte with its length: "TJPEGImage" has 10
    // letters.
    QByteArray data = char(10) + QByteArray("TJPEGImage");
    // The size of the JPEG follows as four bytes, the lowest first: 291, or 0x123, is written 23
    // 01 00 00.
    const quint32 count = quint32(jpeg.size());
    for (int shift = 0; shift < 32; shift += 8)
        data.append(char((count >> shift) & 0xFF));
    QByteArray picture = "    Picture.Data = {";
    const QByteArray hex = (data + jpeg).toHex().toUpper();
    // 64 hexadecimal digits to a line, which is 32 bytes; mid() gives a shorter last line where
    // fewer are left.
    for (qsizetype at = 0; at < hex.size(); at += 64)
        picture += "\n      " + hex.mid(at, 64);
    picture += " }\n";
    // The picture goes in after the photograph's last property and before its first marker, since
    // an object's properties stand ahead of the objects in it.
    return QByteArray(form).replace("    AutoSize = False\n", "    AutoSize = False\n" + picture);
}

// Edits a property as a user does: opens its row, replaces the text of the field and presses
// Return to commit it. Works for rows whose editor is a line edit; for another one the QVERIFY
// ends just this helper.
void editText(DesignWindow &window, const QByteArray &path, const QString &text)
{
    window.properties()->edit(path);
    auto *line = qobject_cast<QLineEdit *>(window.properties()->currentEditor());
    QVERIFY(line);
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

void choose(DesignWindow &window, const QByteArray &path, const QString &word)
{
    window.properties()->edit(path);
    auto *box = qobject_cast<QComboBox *>(window.properties()->currentEditor());
    QVERIFY(box);
    // findText gives -1 for a word the box does not offer, which catches a list that lacks the
    // wanted choice.
    const int index = box->findText(word);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // Qt emits activated when a user picks an entry, not when code sets the index, so the signal
    // is sent by hand to stand for the pick.
    emit box->activated(index);
}

} // namespace

// Drives the designer through its windows. init() gives a case a directory and message box answers
// of its own, open() writes a form there and shows it, and the case then acts by key, mouse or
// property editor. The outcome is mostly read from the description's text, because an edit changes
// that text and the form is made again from it.
class tst_DesignWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shouldStartWithTheFirstMarkerSelectedEverythingInDesignMode();
    void shouldSelectTheControlUnderThePointerMarkersFirst_data();
    void shouldSelectTheControlUnderThePointerMarkersFirst();
    void shouldWalkTheControlsFromTheKeyboard();
    void shouldSelectComponentsWithoutAPlaceInTheOutline();
    void shouldMoveAndResizeWithTheKeys_data();
    void shouldMoveAndResizeWithTheKeys();
    void shouldWriteTheSizeTheControlTakes();
    void shouldKeepTheFocusOnTheSurfaceAsTheFormIsReadAgain();
    void shouldMoveAndResizeByDragging_data();
    void shouldMoveAndResizeByDragging();
    void shouldActOnTheSelectedControlWhereAPanelLiesOverIt_data();
    void shouldActOnTheSelectedControlWhereAPanelLiesOverIt();
    void shouldEditEachKindOfProperty_data();
    void shouldEditEachKindOfProperty();
    void shouldCommitWhatWasTypedToTheRowItWasTypedFor();
    void shouldRefuseWhatTheSchemaOrTheReaderRejects_data();
    void shouldRefuseWhatTheSchemaOrTheReaderRejects();
    void shouldAskTheMarkerBeforeLinkedMarkersShareAPanel();
    void shouldAddMarkersAndPanelsFromThePalette();
    void shouldAddTheComponentDroppedWhereItIsDropped();
    void shouldDeleteAComponentWithTheReferencesToIt_data();
    void shouldDeleteAComponentWithTheReferencesToIt();
    void shouldRenameAComponentAndTheReferencesToIt();
    void shouldUndoAndRedoEveryEditByteForByte();
    void shouldSaveOnlyTheChangedLines();
    void shouldAskBeforeTakingAChangeOnDisk_data();
    void shouldAskBeforeTakingAChangeOnDisk();
    void shouldAskBeforeSavingOverAVersionNotSeen();
    void shouldAskToSaveBeforeClosing_data();
    void shouldAskToSaveBeforeClosing();
    void shouldShowTheMarkersPopupAsTheProgramDoes();
    void shouldLeaveTheFormsMarkersDarkUnderThePointer();
    void shouldNameTheSelectionForAScreenReader();
    void shouldListAPictureOnceAsItsDataIsWritten();
    void shouldKeepTheFormsWindowAsAnEditReadsItAgain_data();
    void shouldKeepTheFormsWindowAsAnEditReadsItAgain();

private:
    // Returns the window without keeping it: the test puts it into m_window, where the helpers
    // find it and cleanup() destroys it.
    std::unique_ptr<DesignWindow> open(const QByteArray &text = DesignForm);
    // The form's window active and the surface focused, as for a user at the keyboard, so that
    // the designer's shortcuts reach it.
    void focusSurface();
    // The description as the designer holds it, with edits not yet saved; readFile(m_path) gives
    // what is on disk.
    QByteArray text() const { return m_window->document()->text(); }

    // Members are destroyed from the last to the first, so the order here, directory, answers,
    // window, takes them down as cleanup() does.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<BoxAnswers> m_boxes;
    std::unique_ptr<DesignWindow> m_window;
};

void tst_DesignWindow::initTestCase()
{
    SetupCtrls::registerClasses();
    DesignFactories::wrapAll();
}

// Runs before each row of each test, so no file, answer or window is carried over from one to the
// next. When it fails, Qt Test does not run the test function.
void tst_DesignWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("card.form"));
    // No answers yet: a box a test did not foresee gets IDNO and is kept in asked, where a real
    // box would hold up the run.
    m_boxes = std::make_unique<BoxAnswers>();
}

void tst_DesignWindow::cleanup()
{
    // The window goes first, while there is still somebody to answer its message boxes and while
    // the file it has open still has its directory.
    m_window.reset();
    m_boxes.reset();
    m_dir.reset();
}

// Hands back the designer with its form loaded and on screen. The file is written first, as the
// window is given just its path and reads it from there.
std::unique_ptr<DesignWindow> tst_DesignWindow::open(const QByteArray &text)
{
    writeFile(m_path, text);
    auto window = std::make_unique<DesignWindow>(m_path, designSchema());
    window->show();
    // QVERIFY returns without a value and cannot be used in a function that has one to return,
    // hence qFatal here and below.
    if (!window->form())
        qFatal("the form did not load: %s", qPrintable(window->error()));
    // Showing a window takes a while. Mouse and key events sent before it is exposed could come
    // ahead of its layout.
    if (!QTest::qWaitForWindowExposed(window->form()))
        qFatal("the form's window did not show");
    return window;
}

void tst_DesignWindow::focusSurface()
{
    // The form's window is asked for and also set as the active one, because the request alone
    // depends on the window system.
    m_window->form()->activateWindow();
    QApplication::setActiveWindow(m_window->form());
    m_window->surface()->setFocus();
    // Focus arrives through the event loop, so this waits for it. A key sent earlier might miss
    // the shortcuts.
    QTRY_VERIFY(m_window->surface()->hasFocus());
}

void tst_DesignWindow::shouldStartWithTheFirstMarkerSelectedEverythingInDesignMode()
{
    m_window = open();
    QCOMPARE(m_window->selection(), QByteArray("Base"));
    QCOMPARE(m_window->surface()->selected(), control(*m_window, "Base"));
    QVERIFY(ComponentState::isDesigning(m_window->form()));
    // Looked up as QObject and not as QWidget, because SetSup is a component without a place on
    // the form. The name is the failure message.
    for (const char *name : {"BoardImage1", "Base", "BasePanel", "BaseEdit", "SetSup"})
        QVERIFY2(ComponentState::isDesigning(m_window->form()->findChild<QObject *>(name)), name);
    // The panel its program hides until a popup takes it in is on view here.
    QVERIFY(control(*m_window, "BasePanel")->isVisible());
    // The supporter in design mode builds nothing.
    QVERIFY(!m_window->form()->findChild<QWidget *>(QStringLiteral("HeaderLabel")));
    QCOMPARE(m_window->outline()->currentItem()->text(0), QStringLiteral("Base"));
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("Form Designer - card.form")));
}

// The panel's edit covers 348,28 to 408,49, being 8,8 in from the panel at 340,20. So 353,33 lies
// on the edit, while 345,115 is still on the panel, left of what it holds.
void tst_DesignWindow::shouldSelectTheControlUnderThePointerMarkersFirst_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QByteArray>("selected");
    // The client area: photograph at 20,20; Base on it at 40,30, 40 x 20; the panel at 340,20.
    QTest::newRow("a marker, not the photograph under it") << QPoint(80, 60) << QByteArray("Base");
    QTest::newRow("the photograph beside its markers")
        << QPoint(25, 160) << QByteArray("BoardImage1");
    QTest::newRow("an edit on a panel") << QPoint(353, 33) << QByteArray("BaseEdit");
    QTest::newRow("the panel around it") << QPoint(345, 115) << QByteArray("BasePanel");
    QTest::newRow("beside every control: the form") << QPoint(10, 290) << QByteArray("MainForm");
}

void tst_DesignWindow::shouldSelectTheControlUnderThePointerMarkersFirst()
{
    QFETCH(QPoint, point);
    QFETCH(QByteArray, selected);
    m_window = open();
    // Base is selected when the form opens. Starting from Jumper makes the row that clicks Base
    // show a real change.
    m_window->select("Jumper");
    QTest::mouseClick(m_window->surface(), Qt::LeftButton, {}, point);
    QCOMPARE(m_window->selection(), selected);
    QCOMPARE(m_window->outline()->currentItem()->text(0), QString::fromLatin1(selected));
    // The first row of the list holds the component's name, so this tells that the property list
    // has followed the selection.
    QCOMPARE(m_window->properties()->list()->topLevelItem(0)->text(1),
             QString::fromLatin1(selected));
    // A click is no move.
    COMPARE_TEXT(text(), DesignForm);
}

void tst_DesignWindow::shouldWalkTheControlsFromTheKeyboard()
{
    m_window = open();
    DesignSurface *surface = m_window->surface();
    QByteArrayList walked;
    // Seven steps for six controls, so the last one shows the walk starting over at Jumper.
    // MainMenu1, SetSup and the form itself are not stops on the way.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(surface, Qt::Key_Tab);
        walked.append(m_window->selection());
    }
    // Starting after Base, the markers come before the photograph they lie on, while the panel
    // comes before the controls in it.
    QCOMPARE(walked, (QByteArrayList{"Jumper", "BoardImage1", "BasePanel", "BaseEdit", "BaseBA",
                                     "Base", "Jumper"}));
    // Two steps back from Jumper: over Base to BaseBA.
    QTest::keyClick(surface, Qt::Key_Backtab);
    QTest::keyClick(surface, Qt::Key_Backtab);
    QCOMPARE(m_window->selection(), QByteArray("BaseBA"));
    // Escape goes out to what the control lies in, up to the form.
    QTest::keyClick(surface, Qt::Key_Escape);
    QCOMPARE(m_window->selection(), QByteArray("BasePanel"));
    QTest::keyClick(surface, Qt::Key_Escape);
    QCOMPARE(m_window->selection(), QByteArray("MainForm"));
    // There is nothing further out than the form, so one more Escape leaves the selection where it
    // is.
    QTest::keyClick(surface, Qt::Key_Escape);
    QCOMPARE(m_window->selection(), QByteArray("MainForm"));
    // With the form selected, the surface has no selected control: selected() is null, though
    // selection() has a name.
    QVERIFY(!surface->selected());
}

void tst_DesignWindow::shouldSelectComponentsWithoutAPlaceInTheOutline()
{
    m_window = open();
    const QList<QTreeWidgetItem *> found =
        m_window->outline()->findItems(QStringLiteral("SetSup"), Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Choosing a line in the outline is the way to components like this one, which the pointer
    // cannot reach. The surface then has nothing to frame, so selected() is null.
    m_window->outline()->setCurrentItem(found.front());
    QCOMPARE(m_window->selection(), QByteArray("SetSup"));
    QVERIFY(!m_window->surface()->selected());
    const QList<QTreeWidgetItem *> rows =
        m_window->properties()->list()->findItems(QStringLiteral("CardNameA"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    // The value is shown as the description writes it, with its quotes.
    QCOMPARE(rows.front()->text(1), QStringLiteral("'AIO-8'"));
    // Where the description sets it.
    const qsizetype line = DesignForm.split('\n').indexOf("    CardNameA = 'AIO-8'") + 1;
    // The line is worked out from DesignForm, counting from 1, so the form can grow without a
    // number to correct here.
    QCOMPARE(rows.front()->toolTip(0), QStringLiteral("Line %1 of the description").arg(line));
}

// Base is the control acted on, at 40,30 on the photograph and 40 by 20 in size. The geometry is
// relative to the photograph, as Left and Top in the text are.
void tst_DesignWindow::shouldMoveAndResizeWithTheKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QByteArrayList>("changed");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("right by a pixel") << int(Qt::Key_Right) << Qt::KeyboardModifiers()
                                      << QByteArrayList{"Left = 41"} << QRect(41, 30, 40, 20);
    QTest::newRow("up by eight with Shift")
        << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QByteArrayList{"Top = 22"}
        << QRect(40, 22, 40, 20);
    QTest::newRow("wider by a pixel with Ctrl")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QByteArrayList{"Width = 41"} << QRect(40, 30, 41, 20);
    // Ctrl sizes and Shift makes the step eight, so Up takes 8 from the height of 20 and leaves
    // Top alone.
    QTest::newRow("lower by eight with Ctrl and Shift")
        << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << QByteArrayList{"Height = 12"} << QRect(40, 30, 40, 12);
}

void tst_DesignWindow::shouldMoveAndResizeWithTheKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QByteArrayList, changed);
    QFETCH(QRect, geometry);
    m_window = open();
    // Base is selected as the form opens, so the key acts on it without a click first.
    QTest::keyClick(m_window->surface(), Qt::Key(key), modifiers);
    QCOMPARE(changedLines(DesignForm, text()), changed);
    // Read again from the text: the control stands where the text says.
    QCOMPARE(control(*m_window, "Base")->geometry(), geometry);
    // The control was made anew, so the surface has to hold the new Base and not the one selected
    // before the key.
    QCOMPARE(m_window->surface()->selected(), control(*m_window, "Base"));
    QVERIFY(m_window->isWindowModified());
}

void tst_DesignWindow::shouldWriteTheSizeTheControlTakes()
{
    // In design mode a photograph that scales takes the height of its picture's proportion,
    // 1.0 without a picture.
    const QByteArray form = QByteArray(DesignForm).replace("Scale = False", "Scale = True");
    m_window = open(form);
    m_window->select("BoardImage1");
    QTest::keyClick(m_window->surface(), Qt::Key_Right, Qt::ControlModifier);
    // Ctrl and Right ask for a width of 301 alone. The control then sets its height to 301 x 1.0,
    // and the text gets both, since it is written from the size the control took and not from the
    // one asked for.
    QCOMPARE(changedLines(form, text()), (QByteArrayList{"Width = 301", "Height = 301"}));
}

void tst_DesignWindow::shouldKeepTheFocusOnTheSurfaceAsTheFormIsReadAgain()
{
    m_window = open();
    focusSurface();
    // Two moves with a change of selection between them: each move reads the form again, and the
    // surface has to keep the focus for the next key to reach it.
    QTest::keyClick(m_window->surface(), Qt::Key_Right);
    QTest::keyClick(m_window->surface(), Qt::Key_Tab);
    QTest::keyClick(m_window->surface(), Qt::Key_Right);
    QVERIFY(m_window->surface()->hasFocus());
    QCOMPARE(QApplication::activeWindow(), m_window->form());
    // No control of the form being designed opened a window of its own.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible() || window == m_window.get() || window == m_window->form(),
                 qPrintable(window->windowTitle()));
}

void tst_DesignWindow::shouldMoveAndResizeByDragging_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QByteArrayList>("changed");
    // Base's frame on the surface: 60,50 to 100,70.
    QTest::newRow("moved by its middle")
        << QPoint(80, 60) << QPoint(15, 5) << QByteArrayList{"Left = 55", "Top = 35"};
    // Two pixels inside the left edge at half its height, where a side handle could be expected.
    // On a control 20 pixels high the press moves, or it could hardly be grabbed.
    QTest::newRow("a thin control moved by its middle, not sized")
        << QPoint(62, 60) << QPoint(-10, 0) << QByteArrayList{"Left = 30"};
    QTest::newRow("sized by the bottom right handle")
        << QPoint(100, 70) << QPoint(10, 4) << QByteArrayList{"Width = 50", "Height = 24"};
    // The bottom right corner stays put: as the left edge goes out by 5 the width grows by 5, and
    // as the top goes up by 6 the height grows by 6.
    QTest::newRow("sized by the top left handle")
        << QPoint(60, 50) << QPoint(-5, -6)
        << QByteArrayList{"Left = 35", "Top = 24", "Width = 45", "Height = 26"};
    // 40 less 60 would be negative; the width stops at 1 and Left is not touched.
    QTest::newRow("sized by the right handle, no narrower than a pixel")
        << QPoint(100, 60) << QPoint(-60, 0) << QByteArrayList{"Width = 1"};
    // The same two pixels are an edit on a handle and none on the control's middle, as the next
    // row shows. A press there has to travel further before it counts as a drag, or clicks would
    // shift controls.
    QTest::newRow("a grabbed handle follows from the first pixel")
        << QPoint(100, 70) << QPoint(2, 1) << QByteArrayList{"Width = 42", "Height = 21"};
    QTest::newRow("a press on the middle that hardly moves is a click")
        << QPoint(80, 60) << QPoint(2, 1) << QByteArrayList{};
    // The photograph: 300 x 150.
    QTest::newRow("moved past the photograph's edges, stopped there")
        << QPoint(80, 60) << QPoint(-70, 200) << QByteArrayList{"Left = 0", "Top = 130"};
    // Base starts at 40 on a photograph 300 wide, so 260 is the widest it can get.
    QTest::newRow("sized past the photograph's edge, stopped there")
        << QPoint(100, 60) << QPoint(400, 0) << QByteArrayList{"Width = 260"};
}

void tst_DesignWindow::shouldMoveAndResizeByDragging()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    QFETCH(QByteArrayList, changed);
    m_window = open();
    DesignSurface *surface = m_window->surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    // A stop halfway shows that the distance is taken from the press. If the moves were added up,
    // the control would end too far.
    QTest::mouseMove(surface, from + by / 2);
    QTest::mouseMove(surface, from + by);
    // While dragging, the control follows; the text changes at the release only.
    COMPARE_TEXT(text(), DesignForm);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, from + by);
    QCOMPARE(changedLines(DesignForm, text()), changed);
    // A drag is one undo step however many moves it had, and a click leaves none.
    QCOMPARE(m_window->document()->undoStack()->count(), changed.isEmpty() ? 0 : 1);
}

void tst_DesignWindow::shouldActOnTheSelectedControlWhereAPanelLiesOverIt_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QByteArray>("selectedAfter");
    QTest::addColumn<QByteArrayList>("changed");
    // The panel moved to 70,55 of the surface, over the right half of Base (60,50 to 100,70),
    // and over all of Jumper (140,80 to 170,110).
    QTest::newRow("the selected marker moved by its middle")
        << QByteArray("Base") << QPoint(85, 62) << QPoint(10, 5) << QByteArray("Base")
        << QByteArrayList{"Left = 50", "Top = 35"};
    // The handle at 100,70 lies under the panel, too. The selected control's handles come before
    // whatever covers them.
    QTest::newRow("the selected marker sized by its handle")
        << QByteArray("Base") << QPoint(100, 70) << QPoint(6, 4) << QByteArray("Base")
        << QByteArrayList{"Width = 46", "Height = 24"};
    // The point is the middle of Jumper, which the panel hides entirely. The photograph is
    // selected at first, so the marker is found by its place and not by being selected already.
    QTest::newRow("a marker under the panel selected by a click")
        << QByteArray("BoardImage1") << QPoint(155, 95) << QPoint() << QByteArray("Jumper")
        << QByteArrayList{};
    // One press both selects and drags: Jumper goes from 120 to 100 without a click before it.
    QTest::newRow("a marker under the panel moved at once")
        << QByteArray("MainForm") << QPoint(155, 95) << QPoint(-20, 0) << QByteArray("Jumper")
        << QByteArrayList{"Left = 100"};
    // The same point as in the two rows before, but with the panel selected: the selected control
    // comes before the marker under the pointer.
    QTest::newRow("the selected panel moved where it covers a marker")
        << QByteArray("BasePanel") << QPoint(155, 95) << QPoint(10, 0) << QByteArray("BasePanel")
        << QByteArrayList{"Left = 80"};
    // Inside the panel and on no marker, so the panel is taken although Base was selected.
    QTest::newRow("the panel beside the markers")
        << QByteArray("Base") << QPoint(200, 140) << QPoint() << QByteArray("BasePanel")
        << QByteArrayList{};
}

void tst_DesignWindow::shouldActOnTheSelectedControlWhereAPanelLiesOverIt()
{
    QFETCH(QByteArray, selected);
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    QFETCH(QByteArray, selectedAfter);
    QFETCH(QByteArrayList, changed);
    // The two lines are replaced together because "Top = 20" alone also stands in the photograph.
    const QByteArray form =
        replaced(DesignForm, {{"    Left = 340\n    Top = 20\n", "    Left = 70\n    Top = 55\n"}});
    m_window = open(form);
    m_window->select(selected);
    DesignSurface *surface = m_window->surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, from + by / 2);
    QTest::mouseMove(surface, from + by);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, from + by);
    QCOMPARE(m_window->selection(), selectedAfter);
    QCOMPARE(changedLines(form, text()), changed);
}

// A row names the component to select, the edit to make and the places where the text must differ.
// A property not yet in the text appears as a new line after the component's last one, ahead of
// the objects inside it.
void tst_DesignWindow::shouldEditEachKindOfProperty_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Replacements>("expected");

    // A quote within a string is written twice, so Address's becomes 'Base Address''s'.
    QTest::newRow("a string") << QByteArray("Base") << Act([](DesignWindow &w) {
        editText(w, "Title", QStringLiteral("Base Address's"));
    }) << Replacements{{"Title = 'Base &Address'", "Title = 'Base Address''s'"}};
    QTest::newRow("an enumeration from its words")
        << QByteArray("Jumper")
        << Act([](DesignWindow &w) { choose(w, "HighlightType", QStringLiteral("htCalibration")); })
        << Replacements{{"htOptions", "htCalibration"}};
    QTest::newRow("a reference from the objects of its class")
        << QByteArray("BoardImage1")
        << Act([](DesignWindow &w) { choose(w, "First", QStringLiteral("Jumper")); })
        << Replacements{{"First = Base", "First = Jumper"}};
    // Space flips the flag as a user would. It was not in the text, so the editor showed its
    // default, and the False that comes of it needs a line.
    QTest::newRow("a flag") << QByteArray("Base") << Act([](DesignWindow &w) {
        w.properties()->edit("CreatePopup");
        QTest::keyClick(w.properties()->currentEditor(), Qt::Key_Space);
    })
                            << Replacements{{"      Title = 'Base &Address'\n",
                                             "      Title = 'Base &Address'\n"
                                             "      CreatePopup = False\n"}};
    // The property starts from its default, left and top. The whole set is written, not just the
    // word added, and the tick commits without a Return.
    QTest::newRow("a set by its words")
        << QByteArray("Jumper") << Act([](DesignWindow &w) {
               w.properties()->edit("Anchors");
               auto *list = qobject_cast<QListWidget *>(w.properties()->currentEditor());
               // In a lambda QVERIFY leaves just the lambda. The failure is still recorded for the
               // test that called it.
               QVERIFY(list);
               list->findItems(QStringLiteral("akRight"), Qt::MatchExactly)
                   .front()
                   ->setCheckState(Qt::Checked);
           })
        << Replacements{{"      Title = 'Jumper'\n",
                         "      Title = 'Jumper'\n      Anchors = [akLeft, akTop, akRight]\n"}};
    QTest::newRow("Lines as text")
        << QByteArray("BasePanel") << Act([](DesignWindow &w) {
               w.properties()->edit("Lines.Strings");
               auto *lines = qobject_cast<QPlainTextEdit *>(w.properties()->currentEditor());
               QVERIFY(lines);
               lines->setPlainText(QStringLiteral("Set the switch.\nThen press Enter."));
               // Return alone makes a new line in this editor, so Ctrl and Return commit it.
               QTest::keyClick(lines, Qt::Key_Return, Qt::ControlModifier);
           })
        << Replacements{
               {"      'Set the switch.')", "      'Set the switch.'\n      'Then press Enter.')"}};
    QTest::newRow("a colour by its word") << QByteArray("MainForm") << Act([](DesignWindow &w) {
        editText(w, "Color", QStringLiteral("clBtnFace"));
    }) << Replacements{{"Color = clWhite", "Color = clBtnFace"}};
    // The description has blue first: red 10, green 80 and blue F0 are written $00F08010.
    QTest::newRow("a colour from the picker")
        << QByteArray("BasePanel") << Act([](DesignWindow &w) {
               w.properties()->edit("Color");
               QTest::mouseClick(
                   w.properties()->findChild<QPushButton *>(QStringLiteral("ChooseColour")),
                   Qt::LeftButton);
               // The dialog is looked for right after the click, so the click has to return while
               // the dialog is open; one that ran its own loop would hold the test up here.
               auto *dialog = w.properties()->findChild<QColorDialog *>();
               QVERIFY(dialog);
               dialog->setCurrentColor(QColor(0x10, 0x80, 0xF0));
               dialog->accept();
           })
        << Replacements{
               {"      'Set the switch.')\n", "      'Set the switch.')\n    Color = $00F08010\n"}};
    QTest::newRow("an event handler")
        << QByteArray("Base")
        << Act([](DesignWindow &w) { editText(w, "OnClick", QStringLiteral("BaseClick")); })
        << Replacements{{"      Title = 'Base &Address'\n",
                         "      Title = 'Base &Address'\n      OnClick = BaseClick\n"}};
    QTest::newRow("a number") << QByteArray("BasePanel") << Act([](DesignWindow &w) {
        w.properties()->edit("MemoHeight");
        auto *box = qobject_cast<QAbstractSpinBox *>(w.properties()->currentEditor());
        QVERIFY(box);
        // The box shows the present value. Without selecting it, the typed 80 would be added to
        // those digits.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("80"));
        QTest::keyClick(box, Qt::Key_Return);
    })
                              << Replacements{{"      'Set the switch.')\n",
                                               "      'Set the switch.')\n    MemoHeight = 80\n"}};
    // A property within a property is edited by its dotted path and written under that path on a
    // line of its own.
    QTest::newRow("a font's name under the font")
        << QByteArray("MainForm")
        << Act([](DesignWindow &w) { editText(w, "Font.Name", QStringLiteral("Tahoma")); })
        << Replacements{{"  OnActivate = FormActivate\n",
                         "  OnActivate = FormActivate\n  Font.Name = 'Tahoma'\n"}};
    // Resetting removes the line and does not write the default out, so the text stays as short as
    // one in which the property was never set.
    QTest::newRow("reset to the default") << QByteArray("Jumper") << Act([](DesignWindow &w) {
        w.properties()->edit("HighlightType");
        QTest::mouseClick(w.properties()->findChild<QPushButton *>(QStringLiteral("ResetProperty")),
                          Qt::LeftButton);
    }) << Replacements{{"      HighlightType = htOptions\n", ""}};
}

void tst_DesignWindow::shouldEditEachKindOfProperty()
{
    QFETCH(QByteArray, component);
    QFETCH(Act, act);
    QFETCH(Replacements, expected);
    m_window = open();
    m_window->select(component);
    act(*m_window);
    // The whole text is compared, so a line changed by accident elsewhere fails the row as well.
    COMPARE_TEXT(text(), replaced(DesignForm, expected));
    QVERIFY(m_window->error().isEmpty());
    QCOMPARE(m_window->selection(), component);
    QVERIFY(m_boxes->asked.isEmpty());
}

// Both halves turn on the editor losing the focus to another row, so each edit() is followed by a
// wait until the new editor has it.
void tst_DesignWindow::shouldCommitWhatWasTypedToTheRowItWasTypedFor()
{
    m_window = open();
    m_window->activateWindow();
    // The property fields are in the designer's window, so this one has to be active here, where
    // focusSurface() activates the form's.
    QApplication::setActiveWindow(m_window.get());
    PropertyEditor *editor = m_window->properties();
    // Leaving a field unchanged for another row changes nothing.
    editor->edit("Title");
    QTRY_VERIFY(editor->currentEditor()->hasFocus());
    editor->edit("RadioPanel");
    QTRY_VERIFY(editor->currentEditor()->hasFocus());
    COMPARE_TEXT(text(), DesignForm);
    // What was typed and left goes to its own row, not to the one that came up.
    editor->edit("Title");
    QTRY_VERIFY(editor->currentEditor()->hasFocus());
    // No Return follows: what commits the text is the change to another row just after.
    qobject_cast<QLineEdit *>(editor->currentEditor())->setText(QStringLiteral("Typed"));
    editor->edit("HighlightType");
    QTRY_VERIFY(editor->currentEditor()->hasFocus());
    COMPARE_TEXT(text(), replaced(DesignForm, {{"Title = 'Base &Address'", "Title = 'Typed'"}}));
}

void tst_DesignWindow::shouldRefuseWhatTheSchemaOrTheReaderRejects_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<Act>("act");
    QTest::addColumn<QString>("message");

    QTest::newRow("a colour word nobody knows")
        << QByteArray("MainForm")
        << Act([](DesignWindow &w) { editText(w, "Color", QStringLiteral("clNoSuchColour")); })
        << QStringLiteral("Not changed: Line 7: invalid value for property 'Color'");
    QTest::newRow("a value the parser cannot read")
        << QByteArray("Base")
        << Act([](DesignWindow &w) { editText(w, "OnClick", QStringLiteral("1st")); })
        << QStringLiteral("Not changed: Line 25: invalid number");
    // Names are compared without regard to case, so jumper clashes with Jumper. The line is that
    // of the second object with the name, Jumper's own, since Base stands before it.
    QTest::newRow("a name taken") << QByteArray("Base") << Act([](DesignWindow &w) {
        editText(w, "Name", QStringLiteral("jumper"));
    }) << QStringLiteral("Not changed: Line 26: an object named 'jumper' exists already");
    // A name with a space is turned down before the text is tried, so the message has no line.
    QTest::newRow("no name") << QByteArray("Base") << Act([](DesignWindow &w) {
        editText(w, "Name", QStringLiteral("Base Address"));
    }) << QStringLiteral("Not changed: 'Base Address' is no name");
    // This value passes as a string and fails when the component is given it, so the message holds
    // the setter's own words.
    QTest::newRow("a value the component's setter refuses")
        << QByteArray("BaseBA")
        << Act([](DesignWindow &w) { editText(w, "BaseAddressStr", QStringLiteral("123456789")); })
        << QStringLiteral("Not changed: Line 52: cannot set property 'BaseAddressStr': "
                          "'$123456789' is not a valid integer value");
}

void tst_DesignWindow::shouldRefuseWhatTheSchemaOrTheReaderRejects()
{
    QFETCH(QByteArray, component);
    QFETCH(Act, act);
    QFETCH(QString, message);
    m_window = open();
    m_window->select(component);
    act(*m_window);
    // The message goes to two places: the status bar and the label in the property editor, near
    // the field it is about.
    QCOMPARE(m_window->statusBar()->currentMessage(), message);
    QCOMPARE(m_window->properties()->findChild<QLabel *>(QStringLiteral("PropertyMessage"))->text(),
             message);
    COMPARE_TEXT(text(), DesignForm);
    // Nothing to undo: a refused edit leaves no step behind.
    QCOMPARE(m_window->document()->undoStack()->count(), 0);
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(m_window->error().isEmpty());
    // The form on view is still complete after the edit was turned down, not left half read.
    QVERIFY(m_window->form()->findChild<QWidget *>(QStringLiteral("Jumper")));
}

void tst_DesignWindow::shouldAskTheMarkerBeforeLinkedMarkersShareAPanel()
{
    // Two markers of one title and type are linked: the marker itself asks whether the other
    // takes the new panel too.
    QByteArray form = DesignForm;
    // Gives Jumper the title of Base and takes its type away, so that both have the default type
    // and count as linked.
    form.replace("      HighlightType = htOptions\n      Title = 'Jumper'\n",
                 "      Title = 'Base &Address'\n");
    m_window = open(form);
    // One answer for one question: a second box would get IDNO and show up in the count below.
    m_boxes->answer({IDYES});
    m_window->select("Base");
    // Base has the panel already, and choosing it again would be no change. It is taken away
    // first, so that the choice after it raises the question.
    choose(*m_window, "RadioPanel", QStringLiteral("(none)"));
    const QByteArray withoutPanel = replaced(form, {{"      RadioPanel = BasePanel\n", ""}});
    COMPARE_TEXT(text(), withoutPanel);
    choose(*m_window, "RadioPanel", QStringLiteral("BasePanel"));
    QCOMPARE(m_boxes->asked.size(), 1);
    QVERIFY(m_boxes->asked.front().text.contains(
        QStringLiteral("Synchronize linked component Jumper")));
    // One replacement serves both markers: without the panel, each ends in the same title line
    // followed by its end.
    COMPARE_TEXT(text(), QByteArray(withoutPanel)
                             .replace("      Title = 'Base &Address'\n    end\n",
                                      "      Title = 'Base &Address'\n"
                                      "      RadioPanel = BasePanel\n    end\n"));
    // One step undoes both.
    m_window->document()->undoStack()->undo();
    COMPARE_TEXT(text(), withoutPanel);
}

void tst_DesignWindow::shouldAddMarkersAndPanelsFromThePalette()
{
    m_window = open();
    auto *palette = m_window->findChild<QWidget *>(QStringLiteral("ComponentPalette"));
    QVERIFY(palette);
    const QList<QToolButton *> buttons = palette->findChildren<QToolButton *>();
    // Finds a palette button by the text on it, or null. The cast at its end gives both returns
    // the same type, which a lambda without a declared one needs.
    const auto button = [&](const QString &text) {
        for (QToolButton *b : buttons) {
            if (b->text() == text)
                return b;
        }
        return static_cast<QToolButton *>(nullptr);
    };
    QTest::mouseClick(button(QStringLiteral("Settings Marker")), Qt::LeftButton);
    // The new component is selected at once. Its name is the class's without the T and a number
    // not yet taken.
    QCOMPARE(m_window->selection(), QByteArray("BoardHighlight1"));
    // Pressed from the keyboard: the same entry, by its shortcut.
    focusSurface();
    QTest::keyClick(m_window->surface(), Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_window->selection(), QByteArray("BoardHighlight2"));
    QTest::mouseClick(button(QStringLiteral("Panel")), Qt::LeftButton);
    QCOMPARE(m_window->selection(), QByteArray("RadioPanel1"));
    // The class's own size, in the middle of the photograph, the next one a step further.
    COMPARE_TEXT(
        text(),
        replaced(DesignForm,
                 {{"      Title = 'Jumper'\n    end\n",
                   "      Title = 'Jumper'\n    end\n"
                   "    object BoardHighlight1: TBoardHighlight\n"
                   "      Left = 117\n      Top = 42\n      Width = 65\n      Height = 65\n"
                   "      Title = 'BoardHighlight1'\n    end\n"
                   "    object BoardHighlight2: TBoardHighlight\n"
                   "      Left = 125\n      Top = 50\n      Width = 65\n      Height = 65\n"
                   "      HighlightType = htCalibration\n"
                   "      Title = 'BoardHighlight2'\n    end\n"},
                  {"    CardNameA = 'AIO-8'\n  end\n",
                   "    CardNameA = 'AIO-8'\n  end\n"
                   "  object RadioPanel1: TRadioPanel\n"
                   "    Left = 8\n    Top = 8\n    Width = 194\n    Height = 100\n  end\n"}}));
    auto *added = qobject_cast<TBoardHighlight *>(control(*m_window, "BoardHighlight2"));
    QVERIFY(added);
    // The type comes from the palette entry. It is written to the text and read back into the
    // component made from it.
    QCOMPARE(added->HighlightType(), Highlight::htCalibration);
    // A marker goes into the photograph, while the panel added last is a child of the form.
    QCOMPARE(added->parentWidget(), control(*m_window, "BoardImage1"));
    QCOMPARE(m_window->surface()->selected(), control(*m_window, "RadioPanel1"));
}

void tst_DesignWindow::shouldAddTheComponentDroppedWhereItIsDropped()
{
    m_window = open();
    // On the photograph, whose top left corner is at 20,20 of the surface.
    dropEntry(m_window->surface(), DesignWindow::OptionsMarker, QPoint(220, 120));
    QCOMPARE(m_window->selection(), QByteArray("BoardHighlight1"));
    // The pointer is the marker's middle: 220,120 is 200,100 on the photograph, and 32 less both
    // ways, half of 65, gives 168,68.
    QCOMPARE(control(*m_window, "BoardHighlight1")->geometry(), QRect(168, 68, 65, 65));
    // Near the photograph's corner: it stands within, as a moved marker stops at the edges.
    dropEntry(m_window->surface(), DesignWindow::OptionsMarker, QPoint(315, 165));
    QCOMPARE(m_window->selection(), QByteArray("BoardHighlight2"));
    // Centred it would stand at 263,113. The photograph is 300 by 150, so a marker of 65 goes no
    // further than 235,85.
    QCOMPARE(control(*m_window, "BoardHighlight2")->geometry(), QRect(235, 85, 65, 65));
    // Beside every photograph a marker has no place.
    dropEntry(m_window->surface(), DesignWindow::OptionsMarker, QPoint(10, 290));
    // Nothing was added, so the marker from the drop before is still the one selected.
    QCOMPARE(m_window->selection(), QByteArray("BoardHighlight2"));
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("photograph")));
    // A panel anywhere on the form.
    dropEntry(m_window->surface(), DesignWindow::Panel, QPoint(110, 240));
    // With an even size the middle is rounded down: of 194 pixels it is the one at 96 and of 100
    // the one at 49, so 110,240 gives 14,191.
    QCOMPARE(control(*m_window, "RadioPanel1")->geometry(), QRect(14, 191, 194, 100));
}

// A row holds the component to delete, the lines that go with it and what is selected afterwards,
// which is whatever it lay in.
void tst_DesignWindow::shouldDeleteAComponentWithTheReferencesToIt_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<Replacements>("expected");
    QTest::addColumn<QByteArray>("selectedAfter");

    // The photograph's First line goes altogether. It is not turned to the marker that is left,
    // and the panel Base used stays.
    QTest::newRow("a marker the photograph starts at")
        << QByteArray("Base")
        << Replacements{{"    First = Base\n", ""},
                        {"    object Base: TBoardHighlight\n      Left = 40\n      Top = 30\n"
                         "      Width = 40\n      Height = 20\n      RadioPanel = BasePanel\n"
                         "      Title = 'Base &Address'\n    end\n",
                         ""}}
        << QByteArray("BoardImage1");
    // The controls in the panel go with it. Base stays and loses just the line that names the
    // panel.
    QTest::newRow("a panel a marker shows, with its controls")
        << QByteArray("BasePanel")
        << Replacements{{"      RadioPanel = BasePanel\n", ""},
                        {"  object BasePanel: TRadioPanel\n    Left = 340\n    Top = 20\n"
                         "    Width = 150\n    Height = 100\n    Lines.Strings = (\n"
                         "      'Set the switch.')\n    object BaseEdit: TEdit\n      Left = 8\n"
                         "      Top = 8\n      Width = 60\n      Height = 21\n"
                         "      Text = '200'\n    end\n    object BaseBA: TBaseAddress\n"
                         "      Left = 8\n      Top = 40\n    end\n  end\n",
                         ""}}
        << QByteArray("MainForm");
}

void tst_DesignWindow::shouldDeleteAComponentWithTheReferencesToIt()
{
    QFETCH(QByteArray, component);
    QFETCH(Replacements, expected);
    QFETCH(QByteArray, selectedAfter);
    m_window = open();
    m_window->select(component);
    // Delete is a key for the form only while the surface has the focus; in a property field it
    // would belong to the text there.
    focusSurface();
    QTest::keyClick(m_window->surface(), Qt::Key_Delete);
    COMPARE_TEXT(text(), replaced(DesignForm, expected));
    QCOMPARE(m_window->selection(), selectedAfter);
    QVERIFY(!m_window->form()->findChild<QWidget *>(QString::fromLatin1(component)));
    QVERIFY(m_window->error().isEmpty());
}

void tst_DesignWindow::shouldRenameAComponentAndTheReferencesToIt()
{
    m_window = open();
    focusSurface();
    QTest::keyClick(m_window->surface(), Qt::Key_F2);
    // F2 leads to the row of the name, so a rename is an edit like the others and goes through the
    // same field.
    QCOMPARE(m_window->properties()->currentPath(), PropertyEditor::NamePath);
    editText(*m_window, PropertyEditor::NamePath, QStringLiteral("Address"));
    // References are matched by the whole name: First = Base changes, while BasePanel, BaseEdit
    // and the title that begins with Base stay.
    COMPARE_TEXT(text(), replaced(DesignForm, {{"First = Base", "First = Address"},
                                               {"object Base:", "object Address:"}}));
    QCOMPARE(m_window->selection(), QByteArray("Address"));
    auto *board = qobject_cast<TBoardImage *>(control(*m_window, "BoardImage1"));
    // The reference is followed in the component and not just in the text: the form read again has
    // found the marker under its new name.
    QCOMPARE(board->First()->objectName(), QStringLiteral("Address"));
}

void tst_DesignWindow::shouldUndoAndRedoEveryEditByteForByte()
{
    m_window = open();
    QUndoStack *stack = m_window->document()->undoStack();
    DesignSurface *surface = m_window->surface();
    // A run of keys is one step.
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Right);
    QTest::keyClick(surface, Qt::Key_Down, Qt::ShiftModifier);
    // Two pixels right and eight down, with and without Shift, make one step, so that a single
    // undo takes the control back to where it started.
    QCOMPARE(stack->count(), 1);
    m_window->insert(DesignWindow::SettingsMarker);
    m_window->select("Jumper");
    choose(*m_window, "HighlightType", QStringLiteral("htSettings"));
    m_window->select("BasePanel");
    m_window->deleteSelection();
    m_window->select("Base");
    editText(*m_window, PropertyEditor::NamePath, QStringLiteral("Address"));
    // The run of keys, the new marker, the type, the deleted panel and the new name make five;
    // selecting adds none.
    QCOMPARE(stack->count(), 5);
    const QByteArray edited = text();

    QByteArrayList selections;
    focusSurface();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        selections.append(m_window->selection());
    }
    QVERIFY(!stack->canUndo());
    COMPARE_TEXT(text(), DesignForm);
    // Undo goes back to what was selected when the step was made, the last step first: the rename
    // of Base, the deleted panel, Jumper's type, the marker added while Base was selected, then
    // the keys.
    QCOMPARE(selections, (QByteArrayList{"Base", "BasePanel", "Jumper", "Base", "Base"}));
    // Back at the text that was loaded, the window no longer counts as modified, although steps
    // remain to be redone.
    QVERIFY(!m_window->isWindowModified());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!stack->canRedo());
    COMPARE_TEXT(text(), edited);
    QCOMPARE(m_window->selection(), QByteArray("Address"));
    // The redone run of keys has 40 + 2 and 30 + 8, here under the name given in the last step.
    QCOMPARE(control(*m_window, "Address")->geometry(), QRect(42, 38, 40, 20));
}

void tst_DesignWindow::shouldSaveOnlyTheChangedLines()
{
    // Line ends of another system, a picture's data and spacing of its own: all kept.
    QByteArray form = withPicture(DesignForm);
    // Extra blanks around the '=' and at the line's end, which writing the form out afresh from
    // its components would lose.
    form.replace("  Caption = 'Card'", "  Caption  =  'Card'   ");
    // Comes last, so that the lines of the picture get the new line ends too and the replacements
    // above still find theirs.
    form.replace("\n", "\r\n");
    m_window = open(form);
    // The picture was really read, so keeping its data is not just a matter of passing over
    // something not understood.
    QVERIFY(qobject_cast<TBoardImage *>(control(*m_window, "BoardImage1"))->Picture()->graphic());

    QTest::keyClick(m_window->surface(), Qt::Key_Left, Qt::ShiftModifier);
    focusSurface();
    // Set up before the save, so that the check of the disk that follows it cannot come and go
    // unseen.
    QSignalSpy checked(m_window->document(), &DesignDocument::diskChecked);
    QTest::keyClick(m_window->surface(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = readFile(m_path);
    // Six blanks before Left and the value 40 occur at Base alone, so this replaces one line.
    COMPARE_TEXT(saved, QByteArray(form).replace("      Left = 40\r\n", "      Left = 32\r\n"));
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!m_window->document()->isModified());
    QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("Saved")));
    // The save seen on disk is this designer's own: nothing is asked, nothing read again.
    const QPointer<TPreviewForm> form1 = m_window->form();
    // Without this wait the next line would hold simply because the disk had not been looked at
    // yet.
    QTRY_VERIFY(checked.size() > 0);
    QVERIFY(m_boxes->asked.isEmpty());
    // form1 turns null if its form is deleted, so a new form that happened to get the same address
    // would not pass for the old one.
    QCOMPARE(m_window->form(), form1.data());
}

void tst_DesignWindow::shouldAskBeforeTakingAChangeOnDisk_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("taken");

    // No box comes up in this row, so its IDNO is not used. Were one to come after all, the change
    // would be refused and the row fail.
    QTest::newRow("nothing unsaved: taken at once") << false << int(IDNO) << false << true;
    QTest::newRow("unsaved, the disk's taken") << true << int(IDYES) << true << true;
    QTest::newRow("unsaved, kept") << true << int(IDNO) << true << false;
}

void tst_DesignWindow::shouldAskBeforeTakingAChangeOnDisk()
{
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, taken);
    m_window = open();
    if (unsaved)
        QTest::keyClick(m_window->surface(), Qt::Key_Right);
    const QByteArray mine = text();
    m_boxes->answer({answer});
    // Both the spy and the answer are in place before the file is written, since the change may be
    // noticed as soon as events run.
    QSignalSpy reloaded(m_window.get(), &DesignWindow::reloaded);
    const QByteArray theirs = QByteArray(DesignForm).replace("'Card'", "'Their card'");
    writeFile(m_path, theirs);
    // The change is seen through the event loop at some later moment. Each case waits for what
    // must come of it: a question, or the form loaded again.
    if (asked)
        QTRY_COMPARE(m_boxes->asked.size(), 1);
    else
        QTRY_COMPARE(reloaded.size(), 1);
    if (asked)
        QVERIFY(m_boxes->asked.front().text.contains(QStringLiteral("card.form")));
    COMPARE_TEXT(text(), taken ? theirs : mine);
    QCOMPARE(m_window->form()->Caption(),
             taken ? QStringLiteral("Their card") : QStringLiteral("Card"));
    // Taking the disk's version also drops the undo steps, which were made on a text that is no
    // longer there.
    QCOMPARE(m_window->isWindowModified(), !taken);
    QCOMPARE(m_window->document()->undoStack()->count(), taken ? 0 : 1);
    // The same version again asks nothing more.
    QSignalSpy checked(m_window->document(), &DesignDocument::diskChecked);
    writeFile(m_path, theirs);
    QTRY_VERIFY(checked.size() > 0);
    QCOMPARE(m_boxes->asked.size(), asked ? 1 : 0);
}

void tst_DesignWindow::shouldAskBeforeSavingOverAVersionNotSeen()
{
    m_window = open();
    QTest::keyClick(m_window->surface(), Qt::Key_Right);
    const QByteArray mine = text();
    m_boxes->answer({IDNO});
    writeFile(m_path, "object Theirs: TForm\nend\n");
    QTRY_COMPARE(m_boxes->asked.size(), 1);
    // Kept: the save asks again before it writes over theirs, and keeps theirs when told so.
    m_boxes->answer({IDNO, IDNO, IDYES});
    // The answers just given go in this order to this second change on disk, to the first save and
    // to the second save, which makes the count 2, 3 and 4. The text differs from the one before,
    // as a version seen already would not be asked about.
    writeFile(m_path, "object Theirs2: TForm\nend\n");
    QTRY_COMPARE(m_boxes->asked.size(), 2);
    // A save told not to write over the other version returns false and leaves the file alone.
    QVERIFY(!m_window->save());
    QCOMPARE(m_boxes->asked.size(), 3);
    QCOMPARE(readFile(m_path), QByteArray("object Theirs2: TForm\nend\n"));
    QVERIFY(m_window->save());
    QCOMPARE(m_boxes->asked.size(), 4);
    // The edit made at the start has lasted through both refusals and is now written whole.
    QCOMPARE(readFile(m_path), mine);
}

// Each answer is judged by two things: whether the designer has closed and whether the file was
// written. Cancel does neither, and the edit stays in the open window.
void tst_DesignWindow::shouldAskToSaveBeforeClosing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel") << int(IDCANCEL) << false << false;
    QTest::newRow("close without saving") << int(IDNO) << true << false;
    QTest::newRow("save and close") << int(IDYES) << true << true;
}

void tst_DesignWindow::shouldAskToSaveBeforeClosing()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    m_window = open();
    // An edit is needed first, as without one there would be nothing to ask about.
    QTest::keyClick(m_window->surface(), Qt::Key_Right);
    m_boxes->answer({answer});
    // Closing the form's window closes the designer.
    m_window->form()->close();
    QTRY_COMPARE(m_boxes->asked.size(), 1);
    // The window object lives on in m_window after it has closed, so it can still be asked whether
    // it is visible.
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(readFile(m_path) != DesignForm, saved);
}

void tst_DesignWindow::shouldShowTheMarkersPopupAsTheProgramDoes()
{
    m_window = open();
    // BaseEdit lies on BasePanel, which Base names as its RadioPanel. That is how an edit leads to
    // a marker to open.
    m_window->select("BaseEdit");
    m_window->showAsProgram();
    // Held through a QPointer because the program's window deletes itself when closed, which the
    // end of the test waits to see.
    QPointer<TPreviewForm> program = m_window->programView();
    QVERIFY(program);
    QVERIFY(!ComponentState::isDesigning(program));
    auto *marker = program->findChild<TBoardHighlight *>(QStringLiteral("Base"));
    QVERIFY(marker && !ComponentState::isDesigning(marker));
    // The marker of the panel the selected edit lies on, pinned as a click pins it.
    QTRY_VERIFY(marker->Popup() && marker->Popup()->isVisible());
    QVERIFY(marker->Pinned());
    // The popup has taken the panel in: it is now an ancestor of the program's own copy, not of
    // the one being designed.
    QVERIFY(marker->Popup()->isAncestorOf(program->findChild<TRadioPanel *>()));
    // Its status line tells of the address typed, as in the card's program.
    auto *status = marker->Popup()->findChild<QLabel *>(QStringLiteral("StatusLine"));
    QVERIFY(status);
    QTRY_VERIFY(!status->text().isEmpty());
    // The form being designed keeps its panel.
    QVERIFY(control(*m_window, "BasePanel")->parentWidget() == m_window->form()->clientArea());
    program->close();
    QTRY_VERIFY(!program);
}

// A marker made again under the pointer as the form is read gets the pointer's entry from Qt: in
// the form being designed it lights and opens nothing.
void tst_DesignWindow::shouldLeaveTheFormsMarkersDarkUnderThePointer()
{
    m_window = open();
    auto *marker = qobject_cast<TBoardHighlight *>(control(*m_window, "Base"));
    QVERIFY(marker);
    const QPointF at(5, 5);
    // The event is made by hand, so the test does not depend on where the pointer is. 5,5 is a
    // point within the marker.
    QEnterEvent enter(at, at, marker->mapToGlobal(at));
    QCoreApplication::sendEvent(marker, &enter);
    QVERIFY(!marker->Hot());
    QVERIFY(!marker->Popup());
    // A popup could be open without the marker knowing of it, so the application's windows are
    // searched as well.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<TPopupForm *>(window) || !window->isVisible(),
                 qPrintable(window->windowTitle()));
}

void tst_DesignWindow::shouldNameTheSelectionForAScreenReader()
{
    m_window = open();
    DesignSurface *surface = m_window->surface();
    QCOMPARE(surface->accessibleName(), QStringLiteral("Form designer"));
    QCOMPARE(surface->accessibleDescription(),
             QStringLiteral("Base, TBoardHighlight, left 40, top 30, 40 by 20 pixels"));
    // Eight pixels down takes Top from 30 to 38. The description has to follow the edit, not just
    // a change of selection.
    QTest::keyClick(surface, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(surface->accessibleDescription(),
             QStringLiteral("Base, TBoardHighlight, left 40, top 38, 40 by 20 pixels"));
    m_window->select("SetSup");
    // A component without a place is described by its name and class, as it has no position or
    // size to tell.
    QCOMPARE(surface->accessibleDescription(), QStringLiteral("SetSup, TSetupSupporter"));
    QCOMPARE(m_window->properties()->list()->accessibleName(), QStringLiteral("Properties"));
    QCOMPARE(m_window->outline()->accessibleName(), QStringLiteral("Components"));
    m_window->properties()->edit("CardNameA");
    QCOMPARE(m_window->properties()->currentEditor()->accessibleName(),
             QStringLiteral("Value of CardNameA"));
}

void tst_DesignWindow::shouldListAPictureOnceAsItsDataIsWritten()
{
    const QByteArray form = withPicture(DesignForm);
    m_window = open(form);
    m_window->select("BoardImage1");
    // The search goes through all levels, so a Picture listed a second time, on its own or under
    // another row, would be found.
    const QList<QTreeWidgetItem *> rows = m_window->properties()->list()->findItems(
        QStringLiteral("Picture"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.front()->childCount(), 1);
    const QTreeWidgetItem *data = rows.front()->child(0);
    QCOMPARE(data->text(0), QStringLiteral("Data"));
    // The list shows how many bytes there are in place of the digits themselves, and the count
    // depends on the JPEG written, so just the end of the text is compared.
    QVERIFY2(data->text(1).endsWith(QStringLiteral(" bytes }")), qPrintable(data->text(1)));
    // Found by the line that opens the data; the digits run on over the lines below it.
    const qsizetype line = form.split('\n').indexOf("    Picture.Data = {") + 1;
    QCOMPARE(data->toolTip(0), QStringLiteral("Line %1 of the description").arg(line));
}

void tst_DesignWindow::shouldKeepTheFormsWindowAsAnEditReadsItAgain_data()
{
    QTest::addColumn<Act>("act");
    // One edit changes a component that is there and the other adds one: both read the form again,
    // and neither may replace its window.
    QTest::newRow("a move by a key")
        << Act([](DesignWindow &w) { QTest::keyClick(w.surface(), Qt::Key_Right); });
    QTest::newRow("a marker from the palette") << Act([](DesignWindow &w) {
        dropEntry(w.surface(), DesignWindow::OptionsMarker, QPoint(220, 120));
    });
}

void tst_DesignWindow::shouldKeepTheFormsWindowAsAnEditReadsItAgain()
{
    QFETCH(Act, act);
    // A form with a menu bar, as a card's program has.
    m_window = open(
        replaced(DesignForm, {{"  Color = clWhite\n", "  Color = clWhite\n  Menu = MainMenu1\n"},
                              {"  object MainMenu1: TMainMenu\n",
                               "  object MainMenu1: TMainMenu\n    object Help1: TMenuItem\n"
                               "      Caption = '&Help'\n    end\n"}}));
    TPreviewForm *form = m_window->form();
    // The menu bar has to be on view for the sizes below to mean something, since it takes up
    // height beside the client area.
    QVERIFY(form->menuBar()->isVisible());
    // Where the window manager or the user put it, not where the description does.
    form->move(form->pos() + QPoint(30, 20));
    const QRect before = form->geometry();
    // ClientHeight is the area without the menu bar, so the window itself has to be that much
    // higher.
    QCOMPARE(form->clientArea()->height(), 300);
    const QByteArray was = text();
    act(*m_window);
    // The edit did take place, so what follows holds after the form was read again and not because
    // nothing happened.
    QVERIFY(text() != was);
    QCOMPARE(m_window->form(), form);
    // Had the position been taken from the description again, the window would have jumped back
    // from where it was moved.
    QCOMPARE(form->geometry(), before);
    QCOMPARE(form->clientArea()->size(), QSize(520, 300));
}

OFFSCREEN_TEST_MAIN(tst_DesignWindow)

#include "tst_designwindow.moc"
