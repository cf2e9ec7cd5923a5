// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the RTF reader: reading always ends, and every character shown comes
// from at least one input byte. The document is not laid out: that would only exercise the font
// system, whose caches outlive the run.
#include "RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using namespace SetupCtrls;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    RtfReader::read(rtf, &document);
    if (document.toPlainText().size() > rtf.size())
        std::abort();
    return 0;
}
