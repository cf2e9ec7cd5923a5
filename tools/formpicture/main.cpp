// SPDX-License-Identifier: MIT
// setup-form-picture [--hires] [--extract] DESCRIPTION OBJECT JPEG: stores a JPEG file as the
// photograph of a board image in a text form description, or takes it out again.
#include "CommandLine.h"
#include "FormEmbed.h"
#include "FormError.h"
#include "FormFile.h"
#include "JpegFrame.h"
#include "PictureData.h"

#include <cstdio>

using namespace SetupCtrls;

namespace {

// As a compiler reports a fault: "file:line: error: message", without a line "file: error: ...".
void report(const QString &file, int line, const QString &message)
{
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
    std::fprintf(stderr, "%s: error: %s\n", qPrintable(place), qPrintable(message));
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
    // A status means the run ends here, with that exit code. The at() calls below rely on all
    // three positional arguments being present once this is passed.
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;

    // formPath and jpegPath are references into this list, so it has to stay alive and unchanged
    // until the end of main.
    const QStringList arguments = commandLine.parser().positionalArguments();
    const QString &formPath = arguments.at(0);
    const QByteArray object = arguments.at(1).toUtf8();
    const QString &jpegPath = arguments.at(2);
    // Chosen once for both directions, so --hires combines with --extract too.
    const QByteArray property = commandLine.parser().isSet(hiRes)
                                    ? QByteArrayLiteral("PictureHiRes")
                                    : QByteArrayLiteral("Picture.Data");
    // An empty argument still counts as a positional one, and the search would compare it equal to
    // the name of an object without one.
    if (object.isEmpty()) {
        report(formPath, 0, QCoreApplication::translate("main", "no object name given"));
        return 1;
    }
    // Checked for both directions: with --extract the JPEG would be written over the description,
    // and otherwise the description would be read as the picture.
    if (FormFile::sameFile(formPath, jpegPath)) {
        report(
            jpegPath, 0,
            QCoreApplication::translate("main", "is the form description %1 itself").arg(formPath));
        return 1;
    }
    try {
        if (commandLine.parser().isSet(extract)) {
            // Read without the lock, as the description is not written here. The object's class is
            // not checked either, so a picture can be taken out of any object that holds one.
            const QByteArray form = FormFile::read(formPath);
            FormFile::write(jpegPath, FormEmbed::extract(form, object, property));
            return 0;
        }
        // The picture is read and checked before the description is locked, so a bad JPEG ends the
        // run without touching the description.
        const QByteArray jpeg = FormFile::read(jpegPath, FormFile::MaxJpegSize);
        if (const QString problem = JpegFrame::problem(jpeg); !problem.isEmpty()) {
            report(jpegPath, 0, PictureData::jpegError(problem));
            return 1;
        }
        // Held from reading the description to renaming its new text over it, so that a second
        // run on the same file starts from this one's result.
        FormFile::Locked description(formPath);
        // embed() looks the object up by name but doesn't look at its class, so the class is
        // checked here first. Both calls work on the same locked content and therefore see the
        // same object.
        const FormEmbed::Object target = FormEmbed::find(description.content(), object);
        // The class name must match exactly, unlike the object name, which is found regardless of
        // case.
        if (target.className != "TBoardImage") {
            report(formPath, target.line,
                   QCoreApplication::translate(
                       "main", "object %1 is a %2; a photograph belongs to a board image "
                               "(TBoardImage)")
                       .arg(QString::fromUtf8(object), QString::fromUtf8(target.className)));
            return 1;
        }
        const QByteArray changed = FormEmbed::embed(description.content(), object, jpeg, property);
        // The limit is on the whole new text, not on the picture alone: a JPEG within MaxJpegSize
        // can still push a description that is already large over it.
        if (changed.size() > FormFile::MaxDescriptionSize) {
            report(
                formPath, 0,
                QCoreApplication::translate("main", "the description would grow larger than %1 MiB")
                    .arg(FormFile::MaxDescriptionSize / (1024 * 1024)));
            return 1;
        }
        // The description is replaced only here, after every check has passed; the returns above
        // come before any new text is handed over.
        description.replace(changed);
    } catch (const FormError &error) {
        // A FormError comes from parsing or searching the description, so it is reported against
        // that file, with its line if it has one.
        report(formPath, error.line(), error.message());
        return 1;
    } catch (const FormFile::Error &error) {
        // A file error can concern the description or the JPEG, so the path is taken from the
        // error itself.
        report(error.path(), 0, error.reason());
        return 1;
    }
    return 0;
}
