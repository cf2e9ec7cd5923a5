// SPDX-License-Identifier: MIT
// Enter in the base-address field to a redrawn switch, with Google Benchmark on Qt's offscreen
// platform: the entry step and a synchronous repaint of the main window's 118 x 61 switch.
#include "TEdit.h"
#include "address/BaseAddressEntry.h"
#include "address/TBaseAddress.h"

#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

using namespace SetupCtrls;

namespace {
void BM_EnterToRedrawnSwitch(benchmark::State &state)
{
    QWidget window;
    window.resize(151, 113);
    auto *field = new TEdit(&window);
    field->setGeometry(56, 8, 41, 21);
    auto *drawing = new TBaseAddress(&window);
    drawing->setGeometry(16, 40, 118, 61);
    drawing->setOrientation(AddressSwitch::otDown);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    // Two addresses in turn, so that every Enter changes the switch.
    const QString typed[] = {QStringLiteral("2C3"), QStringLiteral("1F9")};
    int i = 0;
    for (auto _ : state) {
        field->setText(typed[i++ & 1]);
        QChar enter(13);
        BaseAddressEntry::keyPress(*field, *drawing, enter);
        drawing->repaint();
    }
}
BENCHMARK(BM_EnterToRedrawnSwitch);
} // namespace
