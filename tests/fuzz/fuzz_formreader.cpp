// SPDX-License-Identifier: MIT
// Feeds arbitrary text to the form description reader, directly and the way setup-form-preview
// reads any file it is given: it must either build the window or throw FormError, leaving nothing
// behind.
#include "ClassRegistry.h"
#include "ComponentState.h"
#include "FormError.h"
#include "FormReader.h"
#include "PreviewText.h"
#include "PublishedProperties.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TPreviewForm.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    SetupCtrls::registerClasses();
    return 0;
}

namespace {

void readInto(TForm &root, const QByteArray &text)
{
    const QObjectList before = root.children();
    try {
        FormReader::read(&root, text);
    } catch (const FormError &) {
        if (root.children() != before || ComponentState::isLoading(&root))
            std::abort();
    }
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
    readInto(root, text);
    TPreviewForm previewRoot;
    readInto(previewRoot,
             PreviewText::prepare(text, TPreviewForm::staticMetaObject.className(), isEvent).text);
    return 0;
}
