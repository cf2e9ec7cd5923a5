// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "ProgramIdentity.h"

#include <QList>

#include <cstdio>
#include <cstdlib>

namespace SetupCtrls {

namespace {

// The options QGuiApplication, QApplication and Qt's X11 platform take from argv, besides
// -platform and -display, which the display check reads.
constexpr const char *QtOptionsWithValue[] = {"platformpluginpath",
                                              "platformtheme",
                                              "plugin",
                                              "qwindowgeometry",
                                              "geometry",
                                              "qwindowicon",
                                              "icon",
                                              "qwindowtitle",
                                              "title",
                                              "name",
                                              "session",
                                              "style",
                                              "stylesheet",
                                              "qmljsdebugger"};
constexpr const char *QtFlags[] = {"reverse", "sync",   "widgetcount",
                                   "nograb",  "dograb", "testability"};

// An option of Qt's that this program's help leaves out.
QCommandLineOption hidden(const QString &name, const QString &valueName = QString())
{
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// Qt's platform start-up reports why it failed in warnings of the qt.qpa categories and then ends
// the process with a fatal message that suggests reinstalling the program. While QApplication is
// made, those warnings are held back: a failure becomes one line naming the first of them, and a
// success passes them on.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    const char *category;
    QString text;
};
QtMessageHandler g_previousHandler = nullptr;
QList<HeldMessage> g_held;

void platformStartHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString reason =
            g_held.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : g_held.constFirst().text;
        const QString line = QCoreApplication::applicationName() + QLatin1String(": ") +
                             CommandLine::tr("cannot open a window: %1").arg(reason) +
                             QLatin1Char('\n');
        std::fputs(qPrintable(line), stderr);
        std::_Exit(1);
    }
    if (context.category && qstrncmp(context.category, "qt.qpa", 6) == 0) {
        g_held.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    g_previousHandler(type, context, text);
}

void endPlatformStart()
{
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage &held : std::as_const(g_held)) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category);
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
}

} // namespace

CommandLine::CommandLine(const QString &description, Kind kind, int arguments)
    : m_kind(kind), m_arguments(arguments),
      m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and ends.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")},
                tr("Shows the version and the licence and ends.")),
      m_platform(hidden(QStringLiteral("platform"), QStringLiteral("name"))),
      m_display(hidden(QStringLiteral("display"), QStringLiteral("display")))
{
    // Qt's own options are single words after one dash, as X11 programs have always had them.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    if (kind == Windows) {
        m_parser.addOption(m_platform);
        m_parser.addOption(m_display);
        for (const char *name : QtOptionsWithValue)
            m_parser.addOption(hidden(QString::fromLatin1(name), QStringLiteral("value")));
        for (const char *name : QtFlags)
            m_parser.addOption(hidden(QString::fromLatin1(name)));
    }
}

std::optional<CommandLine::Answer> CommandLine::check(const QStringList &arguments)
{
    const QString program = QCoreApplication::applicationName() + QLatin1String(": ");
    if (!m_parser.parse(arguments))
        return Answer{2, program + m_parser.errorText() + QLatin1Char('\n') + usage()};
    if (m_parser.isSet(m_help))
        return Answer{0, helpText()};
    if (m_parser.isSet(m_version))
        return Answer{0, versionText()};
    if (m_parser.positionalArguments().size() != m_arguments)
        return Answer{2, program + tr("wrong number of arguments") + QLatin1Char('\n') + usage()};
    if (m_kind == Windows) {
        const QString platform = m_parser.isSet(m_platform)
                                     ? m_parser.value(m_platform)
                                     : qEnvironmentVariable("QT_QPA_PLATFORM");
        if (const QString missing = missingDisplay(platform, m_parser.isSet(m_display));
            !missing.isEmpty())
            return Answer{1, program + tr("cannot open a window: %1").arg(missing) +
                                 QLatin1Char('\n')};
    }
    return std::nullopt;
}

std::optional<int> CommandLine::read(int argc, char **argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<Answer> answer = check(arguments)) {
        std::fputs(qPrintable(answer->text), answer->status == 0 ? stdout : stderr);
        return answer->status;
    }
    if (m_kind == Windows) {
        g_previousHandler = qInstallMessageHandler(platformStartHandler);
        // Runs once QApplication has its platform, before its constructor returns.
        qAddPreRoutine(endPlatformStart);
    }
    return std::nullopt;
}

QString CommandLine::missingDisplay(const QString &platform, bool displayArgument)
{
    const bool x11 = displayArgument || !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    // Qt tries the platforms of a list in turn, each name followed by its options after a colon;
    // without one it chooses X11 or Wayland by the session.
    QStringList candidates = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (candidates.isEmpty())
        candidates = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    bool wantsX11 = false;
    bool wantsWayland = false;
    for (const QString &candidate : candidates) {
        const QString name = candidate.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb"))
            wantsX11 = true;
        else if (name.startsWith(QLatin1String("wayland")))
            wantsWayland = true;
        else
            return QString(); // offscreen, minimal, vnc and the like need no display
    }
    if ((wantsX11 && x11) || (wantsWayland && wayland))
        return QString();
    if (wantsX11 && wantsWayland)
        return tr("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (wantsX11)
        return tr("no X display (DISPLAY is not set)");
    return tr("no Wayland display (WAYLAND_DISPLAY is not set)");
}

QString CommandLine::helpText() const
{
    QString text = m_parser.helpText();
    // The usage line names the program as it is installed, not the path it was started by.
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    text.replace(start, text.indexOf(QLatin1Char(' '), start) - start,
                 QCoreApplication::applicationName());
    // Where the kit's own programs' bugs go; a card's program has its maker's, or none.
    const ProgramIdentity *identity = ProgramIdentity::current();
    const QString bugs = identity ? identity->bugReports : QStringLiteral(SETUPCTRLS_BUG_TRACKER);
    if (!bugs.isEmpty())
        text += u'\n' + tr("Report bugs to: %1").arg(bugs) + u'\n';
    return text;
}

QString CommandLine::versionText()
{
    const QString heading = QCoreApplication::applicationName() + QLatin1Char(' ') +
                            QCoreApplication::applicationVersion() + QLatin1Char('\n');
    if (const ProgramIdentity *identity = ProgramIdentity::current()) {
        return heading + tr("Copyright (C) %1").arg(identity->copyright) + QLatin1String("\n\n") +
               identity->translatedLicence() + QLatin1String("\n\n") + ProgramIdentity::builtOn() +
               QLatin1Char('\n');
    }
    return heading +
           tr("Copyright (C) %1 %2")
               .arg(QStringLiteral(SETUPCTRLS_RELEASE_YEAR), QCoreApplication::organizationName()) +
           QLatin1String("\n\n") +
           tr("Licensed under the MIT License: free to use, copy, change and pass on, without "
              "warranty.") +
           QLatin1Char('\n');
}

QString CommandLine::usage() const
{
    return helpText().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') +
           tr("Try '%1 --help' for more information.").arg(QCoreApplication::applicationName()) +
           QLatin1Char('\n');
}

} // namespace SetupCtrls
