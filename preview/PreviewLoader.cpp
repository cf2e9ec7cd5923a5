// SPDX-License-Identifier: MIT
#include "PreviewLoader.h"

#include "ClassRegistry.h"
#include "FormClassName.h"
#include "FormFile.h"
#include "FormReader.h"
#include "PublishedProperties.h"
#include "TPreviewForm.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

using namespace SetupCtrls;

namespace {

// Gets a form description from disk and into a preview form. readFile() turns a FormFile::Error
// into a message and an empty result. read() first has PreviewText::prepare() adapt the text, with
// isEvent() to tell events from other properties, and then hands the adapted text to FormReader.
// isEvent() looks properties up in the meta-objects that metaObjectOf() keeps by class name.
const QMetaObject *metaObjectOf(const QByteArray &className)
{
    // Starts with the form's own class, which is thus answered without asking the registry.
    static QHash<QByteArray, const QMetaObject *> known{
        {formClassName(TPreviewForm::staticMetaObject), &TPreviewForm::staticMetaObject}};
    if (const auto it = known.constFind(className); it != known.constEnd())
        return *it;
    // The registry makes objects, not meta-objects; one throw-away instance tells.
    const std::unique_ptr<QObject> sample(ClassRegistry::create(className));
    const QMetaObject *meta = sample ? sample->metaObject() : nullptr;
    // Null is kept too, so a class the registry cannot make is tried once; isEvent() then answers
    // false for its properties.
    known.insert(className, meta);
    return meta;
}

bool isEvent(const QByteArray &className, const QByteArray &property)
{
    const QMetaObject *meta = metaObjectOf(className);
    const int index = meta ? meta->indexOfProperty(property.constData()) : -1;
    return index >= 0 && PublishedProperties::isEvent(meta->property(index));
}

} // namespace

namespace PreviewLoader {

std::optional<QByteArray> readFile(const QString &path, QString &error)
{
    try {
        return FormFile::read(path);
    } catch (const FormFile::Error &fault) {
        error = QCoreApplication::translate("PreviewLoader", "Cannot read %1: %2")
                    .arg(path, fault.reason());
        return std::nullopt;
    }
}

PreviewText read(TPreviewForm *form, const QByteArray &description, const QString &sourceName)
{
    PreviewText prepared =
        PreviewText::prepare(description, formClassName(TPreviewForm::staticMetaObject), isEvent);
    FormReader::read(form, prepared.text, sourceName);
    return prepared;
}

} // namespace PreviewLoader
