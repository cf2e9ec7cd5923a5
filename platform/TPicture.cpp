// SPDX-License-Identifier: MIT
#include "TPicture.h"

#include "PictureData.h"
#include "SharedSlice.h"
#include "TJPEGImage.h"

#include <QHash>
#include <QString>

namespace SetupCtrls {

namespace {

// Turns stored bytes into a graphic and back. setData() splits off the class name, finds its
// factory in a map shared by all pictures, lets the new graphic read the rest and passes it to
// setGraphic(), which emits changed(). A class has to be registered before data naming it is set.
QHash<QByteArray, TPicture::GraphicFactory> &graphicClasses()
{
    static QHash<QByteArray, TPicture::GraphicFactory> classes{
        {PictureData::JpegClass.toByteArray(), [] { return std::make_unique<TJPEGImage>(); }},
    };
    return classes;
}

[[noreturn]] void fail(const QString &message)
{
    throw EGraphicError(message.toStdString());
}

} // namespace

TPicture::TPicture(QObject *parent) : QObject(parent) {}

TPicture::~TPicture() = default;

void TPicture::setGraphic(std::unique_ptr<TGraphic> graphic)
{
    // Clearing an already empty picture emits nothing.
    if (!graphic && !m_graphic)
        return;
    m_graphic = std::move(graphic);
    emit changed();
}

int TPicture::width() const
{
    return m_graphic ? m_graphic->width() : 0;
}

int TPicture::height() const
{
    return m_graphic ? m_graphic->height() : 0;
}

void TPicture::assign(const TPicture *other)
{
    // The clone is made before the old graphic is released, so assigning a picture to itself
    // works.
    setGraphic(other && other->m_graphic ? other->m_graphic->clone() : nullptr);
}

void TPicture::setData(const QByteArray &data)
{
    if (data.isEmpty()) {
        setGraphic(nullptr);
        return;
    }
    const PictureData::Graphic parts = PictureData::graphicOf(data);
    if (!parts.problem.isEmpty())
        fail(parts.problem);
    const auto factory = graphicClasses().constFind(parts.className);
    if (factory == graphicClasses().constEnd())
        fail(PictureData::unknownClass(parts.className));
    std::unique_ptr<TGraphic> graphic = (*factory)();
    // Reads into a graphic not yet installed, so an exception here leaves m_graphic as it was and
    // emits nothing.
    graphic->readData(sharedSlice(data, parts.dataOffset));
    setGraphic(std::move(graphic));
}

QByteArray TPicture::data() const
{
    if (!m_graphic)
        return {};
    return PictureData::write(m_graphic->className(), m_graphic->writeData());
}

void TPicture::registerGraphicClass(const QByteArray &className, GraphicFactory factory)
{
    // Replaces the factory if the name is already registered.
    graphicClasses().insert(className, std::move(factory));
}

} // namespace SetupCtrls
