// SPDX-License-Identifier: MIT
#include "TPicture.h"

#include "SharedSlice.h"
#include "TJPEGImage.h"

#include <QHash>
#include <QString>

namespace {

QHash<QByteArray, TPicture::GraphicFactory> &graphicClasses()
{
    // Built on the first call, so a class can be registered during static initialisation, whatever
    // order that runs in.
    static QHash<QByteArray, TPicture::GraphicFactory> classes{
        {QByteArrayLiteral("TJPEGImage"), [] { return std::make_unique<TJPEGImage>(); }},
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
    // Clearing a picture that is already empty emits nothing; any other call emits changed.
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
    // Cloning gives each picture its own graphic, and the clone is complete before the old graphic
    // is released, so assigning a picture to itself works.
    setGraphic(other && other->m_graphic ? other->m_graphic->clone() : nullptr);
}

void TPicture::setData(const QByteArray &data)
{
    if (data.isEmpty()) {
        setGraphic(nullptr);
        return;
    }
    // Read as unsigned so that lengths above 127 do not turn negative. For "TJPEGImage" the byte
    // is 10 and the graphic's data starts at offset 11.
    const qsizetype nameLength = quint8(data.at(0));
    if (data.size() < 1 + nameLength)
        fail(QStringLiteral("Picture data of %1 bytes is too short for a class name of %2 bytes")
                 .arg(data.size())
                 .arg(nameLength));
    const QByteArray className = data.mid(1, nameLength);
    const auto factory = graphicClasses().constFind(className);
    if (factory == graphicClasses().constEnd())
        fail(QStringLiteral("Unknown graphic class '%1'").arg(QString::fromLatin1(className)));
    std::unique_ptr<TGraphic> graphic = (*factory)();
    // Reads into a new graphic, so a throw here leaves the current one in place.
    graphic->readData(sharedSlice(data, 1 + nameLength));
    setGraphic(std::move(graphic));
}

QByteArray TPicture::data() const
{
    if (!m_graphic)
        return {};
    const QByteArray className = m_graphic->className();
    Q_ASSERT(className.size() <= 0xff);
    return char(className.size()) + className + m_graphic->writeData();
}

// A name registered twice keeps the later factory. It must equal the graphic's className(), which
// data() writes and setData looks up.
void TPicture::registerGraphicClass(const QByteArray &className, GraphicFactory factory)
{
    graphicClasses().insert(className, std::move(factory));
}
