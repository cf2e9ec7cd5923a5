// SPDX-License-Identifier: MIT
#include "InstalledFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace SetupCtrls {

namespace {

// Its stack is mapped here and unmapped once it is done: a stack left to the thread library
// would stay cached, and resident, for the whole session.
class FontConfigLoader
{
public:
    ~FontConfigLoader() { wait(); }

    void start()
    {
        if (m_stack)
            return;
        void *stack = mmap(nullptr, StackSize, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
        if (stack == MAP_FAILED)
            return;
        // The lowest page guards against an overflow, as a library-made stack's would.
        mprotect(stack, size_t(sysconf(_SC_PAGESIZE)), PROT_NONE);
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstack(&attributes, stack, StackSize);
        const int failed = pthread_create(
            &m_thread, &attributes,
            [](void *) -> void * {
                FcInit();
                return nullptr;
            },
            nullptr);
        pthread_attr_destroy(&attributes);
        if (failed) {
            // The first font loads the configuration then, as without this.
            munmap(stack, StackSize);
            return;
        }
        m_stack = stack;
    }

    void wait()
    {
        if (!m_stack)
            return;
        pthread_join(m_thread, nullptr);
        munmap(m_stack, StackSize);
        m_stack = nullptr;
        // What the loading freed lies in the thread's own allocation arena, where this thread
        // would not reuse it: return those pages.
        malloc_trim(0);
    }

private:
    static constexpr size_t StackSize = size_t(2) << 20;
    pthread_t m_thread{};
    void *m_stack = nullptr;
};

FontConfigLoader &loader()
{
    static FontConfigLoader loader;
    return loader;
}

} // namespace

void InstalledFonts::preload()
{
    loader().start();
}

QString InstalledFonts::family(const QString &requested)
{
    loader().wait();
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(requested); found != resolved.cend())
        return *found;
    // families() only reads the list loaded at the first font; hasFamily() would run fontconfig's
    // substitution rules for every name.
    QString result = requested;
    if (!QFontDatabase::families().contains(requested, Qt::CaseInsensitive))
        result = QFontInfo(QGuiApplication::font()).family();
    resolved.insert(requested, result);
    return result;
}

} // namespace SetupCtrls
