// SPDX-License-Identifier: MIT
// setup-desktop-texts --texts OUTPUT TEMPLATE: writes the texts of a desktop entry's or metainfo's
// template as a source for lupdate. setup-desktop-texts --merge OUTPUT TEMPLATE LANGUAGE=QM...:
// writes the template with the translations of each catalogue merged in. A fault is reported as
// "TEMPLATE:line: error: ..." and ends it with 1.
#include "DesktopTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// Runs the tool from its arguments: it reads the template, has DesktopTexts build either the
// lupdate source or the merged template in memory, and writes the result last. Faults go through
// report(), whose return value of 1 becomes the exit code, while wrong usage ends with 2. As
// nothing is written before all the checks have passed, a faulty template or catalogue leaves an
// existing output as it was.
int report(const QString &file, const QString &message, int line = 0)
{
    const QString where = line > 0 ? file + u':' + QString::number(line) : file;
    std::fprintf(stderr, "%s: error: %s\n", qPrintable(where), qPrintable(message));
    return 1;
}

bool write(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If a step
    // before that fails, the previous output stays in place.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The count includes the program's name. --merge without any catalogue is accepted and writes
    // the template with no translations added.
    if (arguments.size() < 4 || (arguments.at(1) != u"--texts" && arguments.at(1) != u"--merge")) {
        std::fputs("Usage: setup-desktop-texts --texts OUTPUT TEMPLATE\n"
                   "       setup-desktop-texts --merge OUTPUT TEMPLATE LANGUAGE=QM...\n",
                   stderr);
        return 2;
    }
    const QString output = arguments.at(2);
    const QString templatePath = arguments.at(3);
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return report(templatePath, file.errorString());
    const QByteArray contents = file.readAll();
    const DesktopTexts::Kind kind = DesktopTexts::kindOf(templatePath);
    DesktopTexts::Fault fault;
    QByteArray result;
    if (arguments.at(1) == u"--texts") {
        const QList<DesktopTexts::Text> texts = DesktopTexts::texts(kind, contents, &fault);
        // The message tells a fault from a template without texts, as both give an empty list.
        if (fault.message.isEmpty())
            result = DesktopTexts::lupdateSource(kind, texts, QFileInfo(templatePath).fileName());
    } else {
        // Owns the translators for as long as the catalogues use them. The callbacks keep raw
        // pointers, which stay valid when the vector grows because only the unique_ptr objects
        // move.
        std::vector<std::unique_ptr<QTranslator>> translators;
        QList<DesktopTexts::Catalogue> catalogues;
        for (const QString &argument : arguments.sliced(4)) {
            // Everything after the first equals sign is the path, so "de=out/a=b.qm" loads
            // "out/a=b.qm" for the language "de".
            const QString qm = argument.section(u'=', 1);
            translators.push_back(std::make_unique<QTranslator>());
            if (!translators.back()->load(qm))
                return report(qm, QStringLiteral("not a catalogue"));
            QTranslator *translator = translators.back().get();
            catalogues.append({argument.section(u'=', 0, 0),
                               [translator](const QString &context, const QString &source,
                                            const QString &disambiguation) {
                                   // QTranslator returns an empty string for a text it does not
                                   // have, which is how merged() recognises a missing translation.
                                   return translator->translate(qPrintable(context),
                                                                qPrintable(source),
                                                                qPrintable(disambiguation));
                               }});
        }
        result = DesktopTexts::merged(kind, contents, catalogues, &fault);
    }
    // Checked before writing, because the result is empty after a fault and would otherwise
    // replace the output.
    if (!fault.message.isEmpty())
        return report(templatePath, fault.message, fault.line);
    if (!write(output, result))
        return report(output, QStringLiteral("cannot be written"));
    return 0;
}
