// SPDX-License-Identifier: MIT
#include "ComponentState.h"
#include "ComponentTree.h"
#include "PreviewWindow.h"
#include "SetupCtrls.h"
#include "TPreviewForm.h"
#include "TestMain.h"
#include "address/TBaseAddress.h"
#include "board/TBoardImage.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace SetupCtrls;

namespace {

const QByteArray GoodForm = "object MainForm: TMainForm\n"
                            "  Caption = 'First'\n"
                            "  OnActivate = FormActivate\n"
                            "  object BoardImage1: TBoardImage\n"
                            "    Left = 8\n"
                            "    Width = 200\n"
                            "    Height = 100\n"
                            "    Scale = True\n"
                            "  end\n"
                            "  object BaseBA: TBaseAddress\n"
                            "    OnIsOne = False\n"
                            "  end\n"
                            "  object SetSup: TSetupSupporter\n"
                            "    CardNameA = 'AIO-8'\n"
                            "    OnGetCardString = SetSupGetCardString\n"
                            "  end\n"
                            "end\n";

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// As editors save: a new file renamed over the old one.
void replace(const QString &path, const QByteArray &text)
{
    // QFile::rename() does not overwrite, so the old file has to go first, and the path is missing
    // for a moment between the two calls.
    write(path + QStringLiteral(".new"), text);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
}

QByteArray withCaption(const char *caption)
{
    // Works on a copy, so GoodForm stays as it is. The quotes are part of the search text, and the
    // caption goes in unescaped, so it must hold no quote of its own.
    QByteArray text = GoodForm;
    return text.replace("'First'", QByteArray("'") + caption + "'");
}

} // namespace

class tst_PreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldShowDescriptionWithoutItsProgram();
    void shouldShowNewVersionWhenFileChanges_data();
    void shouldShowNewVersionWhenFileChanges();
    void shouldKeepLastGoodFormAndShowLineOfBrokenVersion();
    void shouldShowErrorWhenFirstVersionIsBroken();
    void shouldListComponentsWithPublishedProperties();

private:
    // One directory serves all the tests, so each test, and each data row, needs a file name of
    // its own.
    QTemporaryDir m_dir;
};

void tst_PreviewWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The descriptions name the kit's classes, so these are registered before any test reads one.
    SetupCtrls::registerClasses();
}

void tst_PreviewWindow::shouldShowDescriptionWithoutItsProgram()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.form"));
    write(path, GoodForm);
    PreviewWindow window(path);
    // No event loop has run yet, so the constructor itself must have read the file.
    QVERIFY(window.form());
    QVERIFY(window.error().isEmpty());
    QCOMPARE(window.form()->Caption(), QStringLiteral("First"));
    // The test calls show() on nothing; the form has to be on screen by the window's own doing.
    QVERIFY(window.form()->isVisible());
    QVERIFY(window.form()->findChild<TBoardImage *>(QStringLiteral("BoardImage1")));
    QVERIFY(!ComponentState::isDesigning(window.form()->findChild<TBoardImage *>()));
}

void tst_PreviewWindow::shouldShowNewVersionWhenFileChanges_data()
{
    QTest::addColumn<bool>("renamedOver");
    QTest::newRow("written in place") << false;
    QTest::newRow("renamed over the old file") << true;
}

void tst_PreviewWindow::shouldShowNewVersionWhenFileChanges()
{
    QFETCH(bool, renamedOver);
    // renamedOver becomes 0 or 1 in the name, which gives each row its own file.
    const QString path = m_dir.filePath(QStringLiteral("changing%1.form").arg(renamedOver));
    write(path, GoodForm);
    PreviewWindow window(path);
    const auto save = [&](const QByteArray &text) {
        if (renamedOver)
            replace(path, text);
        else
            write(path, text);
    };
    // Twice, so that a watch lost at the first rename would show.
    save(withCaption("Second"));
    // window.form() is asked again at each try, because a reload may bring another form object.
    // Waiting here also keeps the second save from merging with the first.
    QTRY_COMPARE(window.form()->Caption(), QStringLiteral("Second"));
    save(withCaption("Third"));
    QTRY_COMPARE(window.form()->Caption(), QStringLiteral("Third"));
}

void tst_PreviewWindow::shouldKeepLastGoodFormAndShowLineOfBrokenVersion()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.form"));
    write(path, GoodForm);
    PreviewWindow window(path);
    // The pointer turns null if the form is deleted, so the checks below can tell whether the same
    // object survived.
    const QPointer<TPreviewForm> good = window.form();
    // The caption changes as well, so that a half-applied version would show in the caption that
    // must still read First.
    QByteArray broken = withCaption("Broken");
    broken.replace("Width = 200", "Width = 'wide'");
    // Created after the first load, so it counts the reload alone. The signal is expected for a
    // rejected version too.
    QSignalSpy reloaded(&window, &PreviewWindow::reloaded);
    write(path, broken);
    QTRY_COMPARE(reloaded.size(), 1);
    QVERIFY(window.error().startsWith(QStringLiteral("Line 6: ")));
    QCOMPARE(window.form(), good.data());
    QCOMPARE(good->Caption(), QStringLiteral("First"));
    QVERIFY(good->isVisible());
    QVERIFY(window.windowTitle().contains(QStringLiteral("Line 6")));
    // Nothing of the rejected version is left as a window.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(top == &window || !top->isVisible() || top == good || top->parent() == good);

    write(path, withCaption("Mended"));
    QTRY_COMPARE(window.form()->Caption(), QStringLiteral("Mended"));
    QVERIFY(window.error().isEmpty());
    QVERIFY(!window.windowTitle().contains(QStringLiteral("Line")));
}

void tst_PreviewWindow::shouldShowErrorWhenFirstVersionIsBroken()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.form"));
    // The file does not exist yet. That counts as the broken first version, and the window must
    // still notice when the file appears.
    PreviewWindow window(path);
    QVERIFY(!window.form());
    QVERIFY(!window.error().isEmpty());
    write(path, GoodForm);
    QTRY_VERIFY(window.form());
    QCOMPARE(window.form()->Caption(), QStringLiteral("First"));
}

void tst_PreviewWindow::shouldListComponentsWithPublishedProperties()
{
    const QString path = m_dir.filePath(QStringLiteral("tree.form"));
    write(path, GoodForm);
    PreviewWindow window(path);
    const ComponentTree *tree = window.findChild<ComponentTree *>();
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("MainForm"));
    QCOMPARE(root->text(1), QStringLiteral("TMainForm"));
    // Looks at direct children only, by the name in column 0. The cast on the last return gives
    // both returns the same type, which a lambda without a stated return type needs.
    const auto row = [](const QTreeWidgetItem *item, const QString &name) {
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->child(i)->text(0) == name)
                return item->child(i);
        }
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    QVERIFY(row(root, QStringLiteral("Caption")));
    QCOMPARE(row(root, QStringLiteral("Caption"))->text(2), QStringLiteral("'First'"));
    QCOMPARE(row(root, QStringLiteral("OnActivate"))->text(2), QStringLiteral("FormActivate"));
    // Font is an object of its own, so its properties are rows one level deeper.
    QVERIFY(row(row(root, QStringLiteral("Font")), QStringLiteral("Name")));
    const QTreeWidgetItem *board = row(root, QStringLiteral("BoardImage1"));
    QVERIFY(board);
    QCOMPARE(board->text(1), QStringLiteral("TBoardImage"));
    QCOMPARE(row(board, QStringLiteral("Scale"))->text(2), QStringLiteral("True"));
    // The description does not set Align, so this row shows the value the component holds by
    // default.
    QCOMPARE(row(board, QStringLiteral("Align"))->text(2), QStringLiteral("alNone"));
    const QTreeWidgetItem *address = row(root, QStringLiteral("BaseBA"));
    QCOMPARE(row(address, QStringLiteral("OnIsOne"))->text(2), QStringLiteral("False"));
    const QTreeWidgetItem *supporter = row(root, QStringLiteral("SetSup"));
    QCOMPARE(row(supporter, QStringLiteral("OnGetCardString"))->text(2),
             QStringLiteral("SetSupGetCardString"));
    // An event without a handler still has a row, with an empty value.
    QCOMPARE(row(supporter, QStringLiteral("OnBeginCalib"))->text(2), QString());
}

OFFSCREEN_TEST_MAIN(tst_PreviewWindow)

#include "tst_previewwindow.moc"
