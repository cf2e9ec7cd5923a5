// Feeds arbitrary text to the form description reader: it must either build the window or throw
// FormError, leaving nothing behind.
#include "ComponentState.h"
#include "FormError.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "TForm.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    SetupCtrls::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TForm root;
    const QObjectList before = root.children();
    try {
        FormReader::read(&root, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const FormError &) {
        if (root.children() != before || ComponentState::isLoading(&root))
            std::abort();
    }
    return 0;
}
