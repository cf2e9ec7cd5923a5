// SPDX-License-Identifier: MIT
// setup-form-picture [--hires] [--extract] DESCRIPTION OBJECT JPEG: stores a JPEG file as the
// photograph of a board image in a text form description, or takes it out again.
#include "CommandLine.h"
#include "FormEmbed.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

// Opens in binary mode, so CR LF pairs arrive unchanged and embed can keep the file's line
// endings. A failed open throws with the path and Qt's reason, which main prints.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    return file.readAll();
}

// Replaces the file as a whole or leaves it as it was: QSaveFile collects the bytes in a temporary
// file that takes the target's place only at commit().
void writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // The order matters, as || stops at the first failure. If write() takes 4096 of 5000 bytes, or
    // returns -1, commit() is never reached and the destructor discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("setup-form-picture"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("VORTA"));
    CommandLine commandLine(
        QCoreApplication::translate(
            "main", "Stores a JPEG file as the photograph (Picture.Data) of a board image in a "
                    "text form description, replacing the one it has, or with --extract writes "
                    "the stored photograph to a JPEG file."),
        CommandLine::Console, 3);
    const QCommandLineOption hiRes(
        QStringLiteral("hires"),
        QCoreApplication::translate("main", "The photograph at twice the resolution for "
                                            "high-density screens (PictureHiRes) instead."));
    const QCommandLineOption extract(
        QStringLiteral("extract"),
        QCoreApplication::translate("main", "Write the stored photograph to JPEG instead."));
    commandLine.parser().addOption(hiRes);
    commandLine.parser().addOption(extract);
    commandLine.parser().addPositionalArgument(
        QStringLiteral("DESCRIPTION"),
        QCoreApplication::translate("main", "The text form description, changed in place."));
    commandLine.parser().addPositionalArgument(
        QStringLiteral("OBJECT"),
        QCoreApplication::translate("main", "The name of the board image in it."));
    commandLine.parser().addPositionalArgument(
        QStringLiteral("JPEG"), QCoreApplication::translate("main", "The JPEG file."));
    // Tests whether a status is present, not its value, so a status of 0 ends the program here
    // too.
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    // The references below point into this list, so it has to outlive them. at() needs a valid
    // index, so fewer than three arguments must not get this far.
    const QStringList arguments = commandLine.parser().positionalArguments();
    const QString &formPath = arguments.at(0);
    const QByteArray object = arguments.at(1).toUtf8();
    const QString &jpegPath = arguments.at(2);
    // Chosen once for both directions, so --hires combines with --extract.
    const QByteArray property = commandLine.parser().isSet(hiRes)
                                    ? QByteArrayLiteral("PictureHiRes")
                                    : QByteArrayLiteral("Picture.Data");
    try {
        const QByteArray form = readFile(formPath);
        // Here the JPEG path is the output and the description is only read. extract runs before
        // writeFile is entered, so when it throws, an existing JPEG file stays untouched.
        if (commandLine.parser().isSet(extract)) {
            writeFile(jpegPath, FormEmbed::extract(form, object, property));
            return 0;
        }
        // Checked before embed, so a file that doesn't start as a JPEG leaves the description
        // unchanged.
        const QByteArray jpeg = readFile(jpegPath);
        if (!FormEmbed::isJpeg(jpeg))
            throw std::runtime_error(QCoreApplication::translate("main", "%1 is not a JPEG file")
                                         .arg(jpegPath)
                                         .toStdString());
        // embed returns the complete new text before the description is opened for writing, so a
        // missing or duplicate object leaves it intact.
        writeFile(formPath, FormEmbed::embed(form, object, jpeg, property));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "setup-form-picture: %s\n", error.what());
        return 1;
    }
    return 0;
}
