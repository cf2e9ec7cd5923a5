// SPDX-License-Identifier: MIT
// Draws the photograph of the TRN-36 card's component side (also at twice the resolution) and the
// application icon at each installed size, and can store the photographs in a text form
// description.
//
// Regenerate from the source root after a build (cmake --build build --target cardphoto):
//   build/tools/cardphoto app/resources
//   build/tools/cardphoto --embed app/resources/MainForm.form BoardImage1
// The output is the same on every run, so the committed files only change with this code.

#include "CardArt.h"
#include "FormEmbed.h"
#include "JpegWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr int JpegQuality = 90;

int usage()
{
    std::fputs("usage: cardphoto OUTDIR\n"
               "       cardphoto --embed FORMFILE OBJECTNAME [JPEGFILE [JPEG2XFILE]]\n"
               "Writes OUTDIR/card.jpg, OUTDIR/card@2x.jpg and OUTDIR/icon-SIZE.png, or stores\n"
               "the photograph as Picture.Data and the one at twice the resolution as\n"
               "PictureHiRes of OBJECTNAME in FORMFILE: fresh ones unless files are given; with\n"
               "JPEGFILE alone only Picture.Data is stored.\n",
               stderr);
    return 2;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray photoJpeg(int scale = 1)
{
    return encodeBaselineJpeg(CardArt::renderPhoto(scale), JpegQuality);
}

QByteArray png(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode the icon");
    return data;
}

} // namespace

int main(int argc, char *argv[])
{
    // Only fonts and raster painting are needed, so no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (!args.isEmpty() && args.first() == QLatin1String("--embed")) {
            if (args.size() < 3 || args.size() > 5)
                return usage();
            const QByteArray object = args.at(2).toUtf8();
            const QByteArray jpeg = args.size() >= 4 ? readFile(args.at(3)) : photoJpeg();
            QByteArray form = FormEmbed::embed(readFile(args.at(1)), object, jpeg);
            if (args.size() != 4) {
                const QByteArray jpeg2x = args.size() == 5 ? readFile(args.at(4)) : photoJpeg(2);
                form = FormEmbed::embed(form, object, jpeg2x, QByteArrayLiteral("PictureHiRes"));
            }
            writeFile(args.at(1), form);
            return 0;
        }
        if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
            return usage();
        const QDir out(args.first());
        writeFile(out.filePath(QStringLiteral("card.jpg")), photoJpeg());
        writeFile(out.filePath(QStringLiteral("card@2x.jpg")), photoJpeg(2));
        for (const int size : CardArt::IconSizes) {
            // The 32-pixel icon is the original 16-colour picture.
            const QImage icon =
                size == CardArt::IconSize ? CardArt::renderIcon() : CardArt::renderIcon(size);
            writeFile(out.filePath(QStringLiteral("icon-%1.png").arg(size)), png(icon));
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cardphoto: %s\n", error.what());
        return 1;
    }
    return 0;
}
