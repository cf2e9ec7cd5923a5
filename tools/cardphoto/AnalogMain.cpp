// SPDX-License-Identifier: MIT
// Draws the photograph of the AIO-8 analogue card for the example program, or stores it in a
// text form description:
//   build/tools/cardphoto-analog examples/analog-card/resources
//   build/tools/cardphoto-analog --embed examples/analog-card/resources/AnalogForm.form BoardImage1
// The output is the same on every run.

#include "AnalogCardArt.h"
#include "FormEmbed.h"
#include "JpegWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

// Draws the analogue card, encodes it once as a JPEG of this quality and sends the same bytes to
// one of two places: a new file in a directory, or a property inside an existing form. The
// arguments pick the branch, and failures travel as exceptions to the one handler in main. The
// exit code is 0 for success, 1 for a failure and 2 for wrong usage.
constexpr int JpegQuality = 90;

int usage()
{
    std::fputs("usage: cardphoto-analog OUTDIR\n"
               "       cardphoto-analog --embed FORMFILE OBJECTNAME\n"
               "Writes OUTDIR/analog-card.jpg, or stores the photograph as Picture.Data of\n"
               "OBJECTNAME in FORMFILE.\n",
               stderr);
    return 2;
}

void writeFile(const QString &path, const QByteArray &data)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the old form as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QGuiApplication, which picks its platform plugin when constructed. A
    // value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        const QByteArray jpeg = encodeBaselineJpeg(AnalogCardArt::renderPhoto(), JpegQuality);
        if (args.size() == 3 && args.first() == QLatin1String("--embed")) {
            QFile file(args.at(1));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + args.at(1).toStdString());
            const QByteArray form = file.readAll();
            // The form is closed before writeFile replaces the file of that name.
            file.close();
            writeFile(args.at(1), FormEmbed::embed(form, args.at(2).toUtf8(), jpeg));
            return 0;
        }
        if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
            return usage();
        writeFile(QDir(args.first()).filePath(QStringLiteral("analog-card.jpg")), jpeg);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cardphoto-analog: %s\n", error.what());
        return 1;
    }
    return 0;
}
