// SPDX-License-Identifier: MIT
// Entry point of the per-operation benchmarks: Google Benchmark inside a QApplication on Qt's
// offscreen platform, so the figures do not depend on a display.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
