// Draws the photograph of the TRN-36 card's component side and the application icon, and can
// store the photograph in a text form description.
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
               "       cardphoto --embed FORMFILE OBJECTNAME [JPEGFILE]\n"
               "Writes OUTDIR/card.jpg and OUTDIR/icon.png, or stores the photograph (a fresh\n"
               "one unless JPEGFILE is given) as Picture.Data of OBJECTNAME in FORMFILE.\n",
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

QByteArray photoJpeg()
{
    return encodeBaselineJpeg(CardArt::renderPhoto(), JpegQuality);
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
            if (args.size() != 3 && args.size() != 4)
                return usage();
            const QByteArray jpeg = args.size() == 4 ? readFile(args.at(3)) : photoJpeg();
            const QByteArray form = readFile(args.at(1));
            writeFile(args.at(1), FormEmbed::embed(form, args.at(2).toUtf8(), jpeg));
            return 0;
        }
        if (args.size() != 1 || args.first().startsWith(QLatin1Char('-')))
            return usage();
        const QDir out(args.first());
        writeFile(out.filePath(QStringLiteral("card.jpg")), photoJpeg());
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!CardArt::renderIcon().save(&buffer, "PNG"))
                throw std::runtime_error("cannot encode the icon");
        }
        writeFile(out.filePath(QStringLiteral("icon.png")), png);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "cardphoto: %s\n", error.what());
        return 1;
    }
    return 0;
}
