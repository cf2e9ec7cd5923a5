// SPDX-License-Identifier: MIT
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#else
#include <QGuiApplication>
#endif

namespace TestMain {

#ifdef QT_WIDGETS_LIB
using Application = QApplication;
#else
using Application = QGuiApplication;
#endif

// Tests need no display: offscreen, unless the caller chose a platform (QT_QPA_PLATFORM=xcb or
// -platform xcb to watch them).
inline void chooseOffscreenPlatform(int argc, char *argv[])
{
    // Starts at 1 to skip the program name. Finding either spelling of the option is enough to
    // leave the environment alone; its value stays in argv for the application object to read.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    // Unset and empty count alike here, so an empty variable is also replaced by offscreen. This
    // has to happen before the application object is constructed, because Qt loads its platform
    // plugin there; the macro below calls this function first for that reason.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// What a test's programs keep (QSettings) goes to a folder of the test's own, empty at its start
// and gone at its end: never the user's, and nothing one run leaves for the next.
class OwnSettings
{
public:
    OwnSettings() { qputenv("XDG_CONFIG_HOME", m_folder.path().toLocal8Bit()); }

private:
    QTemporaryDir m_folder;
};

} // namespace TestMain

// QTEST_MAIN on the offscreen platform.
#define OFFSCREEN_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestMain::chooseOffscreenPlatform(argc, argv);                                             \
        const TestMain::OwnSettings settings;                                                      \
        TestMain::Application app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
