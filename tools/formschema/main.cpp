// SPDX-License-Identifier: MIT
// setup-form-schema OUTPUT: writes the schema of the kit's classes, which setup-form-compile checks
// form descriptions against. Run by the kit's build; the schema is installed with the kit.
#include "FormClassName.h"
#include "FormSchema.h"
#include "FormSchemaWriter.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "board/TBoardImage.h"
#include "support/TCardHostForm.h"
#include "support/TSetupMainForm.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

using namespace SetupCtrls;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: setup-form-schema OUTPUT\n", stderr);
        return 2;
    }
    SetupCtrls::registerClasses();
    // A program's main window is a TSetupMainForm, or a TCardHostForm when it talks to its card;
    // the board image keeps its photograph for high-density screens as picture data too.
    const QByteArray schema = FormSchema::write(FormSchemaWriter::describe(
        {&TForm::staticMetaObject, &TCardHostForm::staticMetaObject,
         &TSetupMainForm::staticMetaObject},
        {formClassName(TBoardImage::staticMetaObject) + QByteArrayLiteral(".PictureHiRes")}));
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(schema) != schema.size() ||
        !output.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
