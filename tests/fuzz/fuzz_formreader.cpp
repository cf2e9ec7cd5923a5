// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the form description reader, directly and the way setup-form-preview
// reads any file it is given: it must either build the window or throw FormError, leaving nothing
// behind. The build-time check of the same text, by the same rules, must not refuse what the
// reader takes.
#include "ClassRegistry.h"
#include "ComponentState.h"
#include "FormChecker.h"
#include "FormError.h"
#include "FormReader.h"
#include "FormSchema.h"
#include "FormSchemaWriter.h"
#include "FormTextParser.h"
#include "PreviewText.h"
#include "PublishedProperties.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TPreviewForm.h"
#include "board/TBoardImage.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace SetupCtrls;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    SetupCtrls::registerClasses();
    return 0;
}

namespace {

// The kit's schema as setup-form-schema writes it, for a form whose root is a TForm.
const FormSchema::Schema &schema()
{
    static const FormSchema::Schema kit =
        FormSchema::read(FormSchema::write(FormSchemaWriter::describe(
            {&TForm::staticMetaObject},
            {formClassName(TBoardImage::staticMetaObject) + QByteArrayLiteral(".PictureHiRes")})));
    return kit;
}

// True when the reader took the text.
bool readInto(TForm &root, const QByteArray &text)
{
    const QObjectList before = root.children();
    try {
        FormReader::read(&root, text);
        return true;
    } catch (const FormError &) {
        if (root.children() != before || ComponentState::isLoading(&root))
            std::abort();
        return false;
    }
}

// The check is stricter than the reader only where it means to be: a photograph for high-density
// screens that the program would quietly do without, and a reference to an object that the
// window made itself rather than the description.
bool meantStricter(const FormError &fault)
{
    return fault.message().contains(QLatin1String("'PictureHiRes'")) ||
           fault.message().startsWith(QLatin1String("unresolved reference"));
}

void checkAsTheReader(const QByteArray &text, bool readerTookIt)
{
    FormTree::ObjectNode tree;
    try {
        tree = FormTextParser::parse(text);
    } catch (const FormError &) {
        if (readerTookIt)
            std::abort();
        return;
    }
    const QList<FormError> faults = FormChecker::check(tree, schema());
    FormChecker::warnings(tree);
    if (readerTookIt && !faults.isEmpty() && !meantStricter(faults.first()))
        std::abort();
}

// Events of the classes the text names, as the previewer tells them.
bool isEvent(const QByteArray &className, const QByteArray &property)
{
    const QMetaObject *meta = &TPreviewForm::staticMetaObject;
    std::unique_ptr<QObject> sample;
    if (className != meta->className()) {
        sample.reset(ClassRegistry::create(className));
        meta = sample ? sample->metaObject() : nullptr;
    }
    const int index = meta ? meta->indexOfProperty(property.constData()) : -1;
    return index >= 0 && PublishedProperties::isEvent(meta->property(index));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    TForm root;
    checkAsTheReader(text, readInto(root, text));
    TPreviewForm previewRoot;
    readInto(previewRoot,
             PreviewText::prepare(text, TPreviewForm::staticMetaObject.className(), isEvent).text);
    return 0;
}
