// SPDX-License-Identifier: MIT
// Storing the card's two photographs in the main window's description, as the card photograph
// generator does when the photographs are redrawn (Google Benchmark): from the description as it
// is, where the blocks stand before the markers and move after them, and again into its result,
// where they are replaced where they stand.
#include "FormEmbed.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QByteArray resource(const char *name)
{
    QFile file(QStringLiteral(SETUP_RESOURCES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray embedBoth(const QByteArray &form, const QByteArray &jpeg, const QByteArray &jpeg2x)
{
    const QByteArray once = FormEmbed::embed(form, "BoardImage1", jpeg);
    return FormEmbed::embed(once, "BoardImage1", jpeg2x, QByteArrayLiteral("PictureHiRes"));
}

void run(benchmark::State &state, bool again)
{
    const QByteArray jpeg = resource("card.jpg");
    const QByteArray jpeg2x = resource("card@2x.jpg");
    QByteArray form = resource("MainForm.form");
    if (jpeg.isEmpty() || jpeg2x.isEmpty() || form.isEmpty()) {
        state.SkipWithError("the main window's resources are missing");
        return;
    }
    if (again)
        form = embedBoth(form, jpeg, jpeg2x);
    for (auto _ : state)
        benchmark::DoNotOptimize(embedBoth(form, jpeg, jpeg2x));
}

void BM_EmbedBothMovingThem(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(BM_EmbedBothMovingThem);

void BM_EmbedBothWhereTheyStand(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(BM_EmbedBothWhereTheyStand);

} // namespace

BENCHMARK_MAIN();
