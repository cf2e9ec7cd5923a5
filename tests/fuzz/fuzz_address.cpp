// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the base-address entry and to the switch drawing's address text; the
// first byte is the drawing's number of switches. Enter must always give a valid base address,
// the drawing must hold only the bits its switches carry, and a refused text must change nothing.
#include "TEdit.h"
#include "address/BaseAddressEntry.h"
#include "address/EConvertError.h"
#include "address/TBaseAddress.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

using namespace SetupCtrls;

namespace {
void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isFilteredKey(QChar key)
{
    const char16_t u = key.unicode();
    return u == 0 || u == 8 || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int numSwitches = data[0];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QString shown = BaseAddressEntry::normalised(text);
    bool ok = false;
    const int address = shown.toInt(&ok, 16);
    check(ok && address % 8 == 0 && address >= 0x100 && address <= 0x3F0);
    check(shown == QString::number(address, 16).toUpper());

    TBaseAddress drawing;
    drawing.setNumSwitches(numSwitches);
    drawing.setBaseAddressStr(QStringLiteral("2A8"));
    const QString before = drawing.BaseAddressStr();
    try {
        drawing.setBaseAddressStr(text);
    } catch (const EConvertError &) {
        check(drawing.BaseAddressStr() == before);
    }
    const auto bits = quint32(drawing.AddressBits());
    check((bits & ~TBaseAddress::carriedMask(numSwitches)) == 0);
    check(drawing.BaseAddressStr() == QString::number(bits, 16).toUpper());
    check(drawing.render().size() == drawing.size());

    // The field starts empty: the raw text is read through normalised() above, and laying out
    // arbitrary text in an edit box only exercises the system's font fallback.
    TEdit field;
    for (const QChar c : text) {
        QChar key = c;
        BaseAddressEntry::keyPress(field, drawing, key);
        check(isFilteredKey(key));
    }
    check(field.text().isEmpty() || field.text() == BaseAddressEntry::normalised(QString()));
    return 0;
}
