// setup-form-compile DESCRIPTION OUTPUT: writes the compiled form of a text form description,
// which the form reader reads without parsing. A fault in the text fails the build with its line.
#include "CompiledForm.h"
#include "FormError.h"
#include "FormTextParser.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: setup-form-compile DESCRIPTION OUTPUT\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(input.errorString()));
        return 1;
    }
    QByteArray compiled;
    try {
        compiled = CompiledForm::write(FormTextParser::parse(input.readAll()));
    } catch (const FormError &error) {
        std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], error.line(),
                     qPrintable(error.message()));
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(compiled) != compiled.size() ||
        !output.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
