// SPDX-License-Identifier: MIT
#include "VORDRV.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace SetupCtrls {

namespace VORDRV {

#define VORDRV_DEFINE_POINTER(name, result, parameters) result(*name) parameters = nullptr;
VORDRV_ENTRY_POINTS(VORDRV_DEFINE_POINTER)
#undef VORDRV_DEFINE_POINTER

bool DriverBound = false;

namespace {

#define BASE_NAME "VORDRV"

// The entry points as the library has them; the published ones lead through a guard that marks
// the call, so that a crash inside it can be told.
#define VORDRV_DEFINE_TARGET(name, result, parameters)                                             \
    result(*target_##name) parameters = nullptr;                                                   \
    constexpr char name_##name[] = #name;
VORDRV_ENTRY_POINTS(VORDRV_DEFINE_TARGET)
#undef VORDRV_DEFINE_TARGET

// The entry point the thread is in, if any; read by the fault handler on the faulting thread,
// where the guard has written it before.
thread_local const char *volatile t_call = nullptr;

class CallMark
{
public:
    explicit CallMark(const char *name) : m_outer(t_call) { t_call = name; }
    ~CallMark() { t_call = m_outer; }
    CallMark(const CallMark &) = delete;
    CallMark &operator=(const CallMark &) = delete;

private:
    const char *m_outer;
};

template <typename Function> struct Guard;
template <typename Result, typename... Arguments> struct Guard<Result (*)(Arguments...)>
{
    template <Result (**Target)(Arguments...), const char *Name>
    static Result call(Arguments... arguments)
    {
        const CallMark mark(Name);
        return (*Target)(arguments...);
    }
};

constexpr std::array<int, 5> FaultSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
std::array<struct sigaction, FaultSignals.size()> s_previous{};
// The last line of a process that dies inside a driver call, made when the library is bound:
// %3 stands for the entry point, %4 for the signal.
std::array<char, 4096> s_crashLine{};

void writeAll(const char *text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, size);
        if (written <= 0)
            return;
        text += written;
        size -= size_t(written);
    }
}

void writeNumber(int number)
{
    char digits[12];
    size_t at = sizeof digits;
    unsigned value = unsigned(number < 0 ? -number : number);
    do {
        digits[--at] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    if (number < 0)
        digits[--at] = '-';
    writeAll(digits + at, sizeof digits - at);
}

// Async-signal-safe: it writes and gives the signal back to whoever had it, so the process still
// dies of it (or the earlier handler, a sanitizer's, reports it).
void onFault(int signal, siginfo_t *info, void *)
{
    if (const char *call = t_call) {
        const char *text = s_crashLine.data();
        const char *run = text;
        for (; *text; ++text) {
            if (text[0] == '%' && (text[1] == '3' || text[1] == '4')) {
                writeAll(run, size_t(text - run));
                if (text[1] == '3')
                    writeAll(call, std::strlen(call));
                else
                    writeNumber(signal);
                run = ++text + 1;
            }
        }
        writeAll(run, size_t(text - run));
    }
    for (size_t i = 0; i < FaultSignals.size(); ++i) {
        if (FaultSignals[i] == signal)
            sigaction(signal, &s_previous[i], nullptr);
    }
    // A fault of the code comes again when the instruction runs again; a signal that was sent
    // is sent again.
    if (info->si_code <= 0)
        raise(signal);
}

void installFaultHandler()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action = {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < FaultSignals.size(); ++i)
        sigaction(FaultSignals[i], &action, &s_previous[i]);
}

// A failed binding is tried again at every call, ten times a second while calibrating: each
// reason is told once.
void report(const QString &text)
{
    static QString last;
    if (text == last)
        return;
    last = text;
    const QString program = QCoreApplication::applicationName();
    const QString line =
        (program.isEmpty() ? QString() : program + QLatin1String(": ")) + text + QLatin1Char('\n');
    std::fputs(qPrintable(line), stderr);
}

// QLibrary tries several names and keeps the reason of the last; the loader's reason for the
// library's own file name says why it could not be loaded (not found, no ELF file, of the other
// class, an unresolved symbol).
QString loaderReason(const QLibrary &library)
{
    if (void *handle = dlopen("lib" BASE_NAME ".so", RTLD_LAZY | RTLD_LOCAL)) {
        dlclose(handle);
        return library.errorString();
    }
    const char *reason = dlerror();
    return reason ? QString::fromLocal8Bit(reason) : library.errorString();
}

// Where the dynamic loader found the library: the file of one of its entry points.
QString whereLoaded(const QLibrary &library, const void *entryPoint)
{
    Dl_info info{};
    if (entryPoint && dladdr(entryPoint, &info) && info.dli_fname && *info.dli_fname)
        return QString::fromLocal8Bit(info.dli_fname);
    return library.fileName();
}

} // namespace

void BindDriverLibrary()
{
    if (DriverBound)
        return;
    // A bare base name: the dynamic loader looks on the system's library path only, so a library
    // planted in the working directory is never run.
    QLibrary library(QStringLiteral(BASE_NAME));
    if (!library.load()) {
        //: %1 is the dynamic loader's reason.
        report(QCoreApplication::translate("SetupCtrls::VORDRV",
                                           "card driver library VORDRV cannot be loaded: %1")
                   .arg(loaderReason(library)));
        return;
    }
    QStringList missing;
    const void *found = nullptr;
#define VORDRV_BIND_POINTER(name, result, parameters)                                              \
    target_##name = reinterpret_cast<result(*) parameters>(library.resolve(#name));                \
    name =                                                                                         \
        target_##name ? &Guard<result(*) parameters>::call<&target_##name, name_##name> : nullptr; \
    if (target_##name)                                                                             \
        found = found ? found : reinterpret_cast<const void *>(target_##name);                     \
    else                                                                                           \
        missing << QStringLiteral(#name);
    VORDRV_ENTRY_POINTS(VORDRV_BIND_POINTER)
#undef VORDRV_BIND_POINTER
    const QString where = whereLoaded(library, found);
    //: The last line of a program that dies in the card driver: %2 is the library's file, %3
    //: the entry point, %4 the signal's number.
    const QByteArray line =
        QCoreApplication::translate("SetupCtrls::VORDRV",
                                    "%1: card driver library %2 crashed in %3 (signal %4)")
            .arg(QCoreApplication::applicationName(), where)
            .toLocal8Bit() +
        '\n';
    std::strncpy(s_crashLine.data(), line.constData(), s_crashLine.size() - 1);
    installFaultHandler();
    if (!missing.isEmpty()) {
        //: %1 is the library's file, %2 the entry points it lacks.
        report(QCoreApplication::translate(
                   "SetupCtrls::VORDRV",
                   "card driver library %1 lacks %2: no card is asked through it")
                   .arg(where, missing.join(QLatin1String(", "))));
        return;
    }
    //: %1 is the library's file.
    report(QCoreApplication::translate("SetupCtrls::VORDRV",
                                       "card driver library VORDRV loaded from %1")
               .arg(where));
    DriverBound = true;
}

} // namespace VORDRV

} // namespace SetupCtrls
