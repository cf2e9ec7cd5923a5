// SPDX-License-Identifier: MIT
#include "MessageBoxService.h"
#include "SetupCtrls.h"
#include "TMenuItem.h"
#include "TestMain.h"
#include "support/THelpForm.h"
#include "support/TSetupMainForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace SetupCtrls;

namespace {

// The main window of another card's program: its own description and a handler of its own.
class TCardForm : public TSetupMainForm
{
    Q_OBJECT

public:
    // The description is read in this constructor, not in the base's, because Qt's meta-object of
    // a window under construction is that of the class whose constructor is running: slots
    // declared here, such as Exit1Click, can be looked up by name from now on. What
    // readDescription throws leaves the constructor, so no window exists with a refused
    // description.
    explicit TCardForm(const QString &path) { readDescription(path); }

    int exitClicks = 0;

public slots:
    void Exit1Click(QObject *) { ++exitClicks; }
};

// Exit1Click is the one handler named here that TCardForm declares; FormActivate and the two Help
// handlers have to come from TSetupMainForm. The tests look entries up by these object names, and
// the incomplete-description test cuts the SetSup block out by its exact text, so a change here
// must be repeated there.
const QByteArray CardDescription = "object CardForm: TCardForm\n"
                                   "  Caption = 'Card Setup'\n"
                                   "  Menu = MainMenu1\n"
                                   "  OnActivate = FormActivate\n"
                                   "  object MainMenu1: TMainMenu\n"
                                   "    object File1: TMenuItem\n"
                                   "      Caption = '&File'\n"
                                   "      object Exit1: TMenuItem\n"
                                   "        Caption = '&Exit'\n"
                                   "        OnClick = Exit1Click\n"
                                   "      end\n"
                                   "    end\n"
                                   "    object Help1: TMenuItem\n"
                                   "      Caption = '&Help'\n"
                                   "      object Howtousethisprogram1: TMenuItem\n"
                                   "        Caption = 'H&ow to use this program'\n"
                                   "        OnClick = Howtousethisprogram1Click\n"
                                   "      end\n"
                                   "      object TechnicalSupport1: TMenuItem\n"
                                   "        Caption = '&Technical Support'\n"
                                   "        OnClick = TechnicalSupport1Click\n"
                                   "      end\n"
                                   "    end\n"
                                   "  end\n"
                                   "  object SetSup: TSetupSupporter\n"
                                   "    CompanyName = 'VORTA'\n"
                                   "    CardNameA = 'TRN-48'\n"
                                   "  end\n"
                                   "end\n";

// A FIFO that a thread writes a description into once a reader opens it; at its end it opens the
// FIFO itself when no reader did, so that the thread finishes.
class FifoWriter
{
public:
    // The FIFO is made before the thread starts and before the constructor returns, so neither
    // side can find the path missing. The thread holds this object's address and its own copy of
    // the content: the caller's array may go at once, but the object must stay where it is.
    FifoWriter(const QString &path, const QByteArray &content) : m_path(QFile::encodeName(path))
    {
        if (::mkfifo(m_path.constData(), 0600) != 0)
            qFatal("cannot make the FIFO");
        m_thread = std::thread([this, content] {
            // Opening a FIFO for writing blocks until a reader opens it, so the thread rests here
            // while the form looks at the path.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            // Within the FIFO's buffer, so written whole without waiting for the reader.
            [[maybe_unused]] const ssize_t written =
                ::write(fd, content.constData(), size_t(content.size()));
            ::close(fd);
        });
    }
    ~FifoWriter()
    {
        // O_NONBLOCK lets this open return at once even without a writer, and the new reader
        // releases a thread still blocked in its own open. Were join called first, a FIFO that the
        // form had refused unopened would hang the test.
        const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // The reader is closed after the join, not before: a write into a FIFO whose last reader
        // has gone raises SIGPIPE, which by default ends the process.
        m_thread.join();
        ::close(reader);
        ::unlink(m_path.constData());
    }
    FifoWriter(const FifoWriter &) = delete;
    FifoWriter &operator=(const FifoWriter &) = delete;

private:
    QByteArray m_path;
    // Assigned in the constructor's body once the FIFO is there, and joined in the destructor: a
    // std::thread destroyed while joinable ends the program.
    std::thread m_thread;
};

void activate(QWidget *form)
{
    // sendEvent delivers at once, so a bound OnActivate handler has run when this returns. The
    // form need not be shown, and QApplication's active window does not change.
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &event);
}

} // namespace

// Drives a card program's main window, built from a textual description, through binding of
// handlers, first activation, the Help menu and the end of the program. A usual case writes
// CardDescription into the shared temporary folder, builds a TCardForm from it and activates it,
// which makes the supporter build its two windows; before that the supporter has none to hand out.
// The refusal cases expect a std::runtime_error from the constructor, the cases that run the
// program an exit code.
class tst_SetupMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        QVERIFY(m_dir.isValid());
    }

    void shouldBindSharedAndOwnHandlersFromDescription()
    {
        const auto form = cardForm(CardDescription);
        QCOMPARE(form->SetSup->CardNameA(), u"TRN-48"_qs);
        QVERIFY(form->OnActivate());
        QVERIFY(item(*form, "Howtousethisprogram1")->OnClick());
        QVERIFY(item(*form, "TechnicalSupport1")->OnClick());
        item(*form, "Exit1")->trigger();
        QCOMPARE(form->exitClicks, 1);
    }

    void shouldStartSupporterOnceAtFirstActivation()
    {
        const auto form = cardForm(CardDescription);
        activate(form.get());
        // OnActivate is cleared by the first activation, so the second finds nothing to call; the
        // counts of one below show that no label or window was built twice.
        QVERIFY(!form->OnActivate());
        activate(form.get());
        const auto labels = form->findChildren<QLabel *>(u"HeaderLabel"_qs);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), u"TRN-48 Series Settings Program"_qs);
        QCOMPARE(form->findChildren<THelpForm *>().size(), 1);
        QCOMPARE(form->findChildren<TTechForm *>().size(), 1);
    }

    void shouldShowSupportWindowsFromHelpMenu()
    {
        const auto form = cardForm(CardDescription);
        activate(form.get());
        THelpForm *help = form->SetSup->HelpForm();
        TTechForm *tech = form->SetSup->TechForm();
        // Help comes up by the supporter's timer, so its showing has to be waited for. It is
        // closed again so that the menu entry has a hidden window to open.
        QTRY_VERIFY(help->isVisible());
        help->close();
        item(*form, "Howtousethisprogram1")->trigger();
        QVERIFY(help->isVisible());
        QVERIFY(tech->isHidden());
        item(*form, "TechnicalSupport1")->trigger();
        QVERIFY(tech->isVisible());
    }

    // A window already on view gets the keys from its Help menu entry, with the focus where it
    // was in it and the window where it was. (A hidden one gets them as it is shown: this
    // platform activates every window it shows; the real-window tests cover a window manager.)
    void shouldGiveShownHelpWindowTheKeysFromMenu()
    {
        const auto form = cardForm(CardDescription);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        THelpForm *help = form->SetSup->HelpForm();
        QTRY_VERIFY(help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(help));
        help->HelpRich->setFocus(Qt::TabFocusReason);
        const QRect place = help->geometry();
        // Waiting for the window to be active would not do: a window counts as active while one
        // of its tool windows is.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        item(*form, "Howtousethisprogram1")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QCOMPARE(QApplication::focusWidget(), help->HelpRich);
        QCOMPARE(help->geometry(), place);
    }

    void shouldRefuseMissingOrIncompleteDescription_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("message");
        // An empty description stands for a file that is not there: the test then passes a path
        // that is not written.
        QTest::newRow("no file") << QByteArray() << "is missing";
        QByteArray withoutSupporter = CardDescription;
        withoutSupporter.replace("  object SetSup: TSetupSupporter\n"
                                 "    CompanyName = 'VORTA'\n"
                                 "    CardNameA = 'TRN-48'\n"
                                 "  end\n",
                                 "");
        QTest::newRow("no supporter") << withoutSupporter << "no component 'SetSup'";
    }
    void shouldRefuseMissingOrIncompleteDescription()
    {
        QFETCH(QByteArray, description);
        QFETCH(QString, message);
        const QString path =
            description.isEmpty() ? m_dir.filePath(u"absent.form"_qs) : write(description);
        try {
            TCardForm form(path);
            QFAIL("the window was built");
        } catch (const std::runtime_error &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
        }
    }

    // Read as a plain file, a FIFO would be waited on until something wrote to it, and a device
    // such as /dev/zero read until memory ran out.
    void shouldRefuseDescriptionThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("a FIFO a description is written into")
            << u"fifo"_qs << u"is not a regular file"_qs;
        QTest::newRow("a device without end") << u"/dev/zero"_qs << u"is not a regular file"_qs;
        QTest::newRow("a folder") << u"."_qs << u"is a folder, not a file"_qs;
    }
    void shouldRefuseDescriptionThatIsNoRegularFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        // absoluteFilePath puts relative names under the temporary folder and leaves absolute ones
        // alone: 'fifo' lands inside it, '.' is the folder itself and /dev/zero stays as it is.
        const QString place = QDir(m_dir.path()).absoluteFilePath(path);
        // Declared outside the try block, so it outlives the form; its destructor frees the
        // waiting thread also when the form refuses the path without opening it.
        std::optional<FifoWriter> writer;
        if (path == u"fifo"_qs)
            writer.emplace(place, CardDescription);
        try {
            TCardForm form(place);
            QFAIL("the window was built");
        } catch (const std::runtime_error &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
        }
    }

    // With a tool window open the program would otherwise keep running.
    void shouldQuitWhenClosedWhileToolWindowsAreOpen()
    {
        const auto form = cardForm(CardDescription);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        activate(form.get());
        QTRY_VERIFY(form->SetSup->HelpForm()->isVisible());
        item(*form, "TechnicalSupport1")->trigger();
        QVERIFY(form->SetSup->TechForm()->isVisible());
        // The window quits by itself, not by Qt's rule for the last window.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Queued with zero delay so that the close happens inside exec: a quit asked for before
        // the loop runs has no effect.
        QTimer::singleShot(0, form.get(), &QWidget::close);
        // Only guards against waiting for good: a loop that does not quit ends with 1.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        const int exitCode = QCoreApplication::exec();
        // Restored ahead of the comparisons, since a failing QCOMPARE returns from the test and
        // the setting would stay for those that follow.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(exitCode, 0);
        QVERIFY(!form->isVisible());
    }

    void shouldRunUntilMainWindowCloses()
    {
        const QString path = write(CardDescription);
        QPointer<TCardForm> shown;
        // run makes the window itself and returns just the exit code, so this callback, fired from
        // its event loop, picks the window from the top-level ones. The QPointer turns null when
        // the window is destroyed, which the last check relies on.
        QTimer::singleShot(0, [&shown] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *form = qobject_cast<TCardForm *>(window); form && form->isVisible())
                    shown = form;
            }
            QVERIFY(shown);
            shown->close();
        });
        // Only guards against waiting for good: a loop that does not quit ends with 1.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(10000);
        QCOMPARE(TSetupMainForm::run<TCardForm>(path), 0);
        // The window went when the loop ended.
        QVERIFY(!shown);
    }

    void shouldReportMainWindowThatCannotBeMade()
    {
        QStringList reported;
        // Stands in for the user: the message is recorded and answered with OK. The lambda refers
        // to a local list, so it is taken out again before the comparisons, which may return
        // early.
        MessageBoxService::setAnswerer([&reported](const MessageBoxService::Request &request) {
            reported << request.text;
            return int(MessageBoxFlags::IDOK);
        });
        const int result = TSetupMainForm::run<TCardForm>(m_dir.filePath(u"absent.form"_qs));
        MessageBoxService::setAnswerer({});
        QCOMPARE(result, 1);
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains(u"is missing"_qs), qPrintable(reported.first()));
    }

private:
    QString write(const QByteArray &description)
    {
        const QString path = m_dir.filePath(u"CardForm.form"_qs);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size())
            qFatal("cannot write the form description");
        return path;
    }

    std::unique_ptr<TCardForm> cardForm(const QByteArray &description)
    {
        return std::make_unique<TCardForm>(write(description));
    }

    // Searches at every depth below the form, as the menu entries are nested in the description.
    // An unknown name gives null, and the callers dereference the result unchecked.
    static TMenuItem *item(const TCardForm &form, const char *name)
    {
        return form.findChild<TMenuItem *>(QString::fromLatin1(name));
    }

    QTemporaryDir m_dir;
};

OFFSCREEN_TEST_MAIN(tst_SetupMainForm)
#include "tst_setupmainform.moc"
