// SPDX-License-Identifier: MIT
#include "PictureData.h"

#include "JpegFrame.h"

#include <QtEndian>

namespace SetupCtrls {

namespace PictureData {

// Splits stored picture data into its layers and builds it again. Reading goes from graphicOf(),
// which finds the class name, to jpegFileOf(), which finds the file behind the byte count, and
// problem() chains both with JpegFrame's check. Writing goes the other way, from ofJpeg() through
// jpegGraphicData() to write(). For a JPEG graphic the name takes 1 + 10 bytes, so its own data
// starts at offset 11.
Graphic graphicOf(QByteArrayView data)
{
    // Read as unsigned, so that lengths from 128 to 255 do not turn negative. Empty data gets
    // length 0 and then fails the size check below.
    const qsizetype nameLength = data.isEmpty() ? 0 : quint8(data.at(0));
    if (data.size() < 1 + nameLength)
        return {{},
                0,
                QStringLiteral("Picture data of %1 bytes is too short for a class name of %2 bytes")
                    .arg(data.size())
                    .arg(nameLength)};
    return {data.sliced(1, nameLength).toByteArray(), 1 + nameLength, {}};
}

QString unknownClass(QByteArrayView className)
{
    return QStringLiteral("Unknown graphic class '%1'")
        .arg(QString::fromLatin1(className.data(), className.size()));
}

JpegFile jpegFileOf(QByteArrayView graphicData)
{
    if (graphicData.size() < 4)
        return {
            0, QStringLiteral("stored data of %1 bytes has no byte count").arg(graphicData.size())};
    const qint32 count = qFromLittleEndian<qint32>(graphicData.data());
    // Bytes beyond the count are tolerated: 10 bytes of data allow any count from 0 to 6.
    if (count < 0 || count > graphicData.size() - 4)
        return {0, QStringLiteral("stored byte count %1 does not match the %2 bytes present")
                       .arg(count)
                       .arg(graphicData.size() - 4)};
    return {count, {}};
}

QString jpegError(const QString &problem)
{
    return QStringLiteral("JPEG error: %1").arg(problem);
}

QByteArray write(QByteArrayView className, QByteArrayView graphicData)
{
    // The length is stored in a single byte, so a longer name cannot be represented.
    Q_ASSERT(className.size() <= 0xFF);
    QByteArray data;
    data.reserve(1 + className.size() + graphicData.size());
    data.append(char(className.size()));
    data.append(className);
    data.append(graphicData);
    return data;
}

QByteArray jpegGraphicData(QByteArrayView jpegFile)
{
    QByteArray graphicData(4, Qt::Uninitialized);
    // The count covers the JPEG file alone, not the four bytes that hold the count.
    qToLittleEndian<qint32>(qint32(jpegFile.size()), graphicData.data());
    graphicData.append(jpegFile);
    return graphicData;
}

QByteArray ofJpeg(QByteArrayView jpegFile)
{
    return write(JpegClass, jpegGraphicData(jpegFile));
}

QString problem(QByteArrayView data)
{
    if (data.isEmpty())
        return {};
    const Graphic graphic = graphicOf(data);
    if (!graphic.problem.isEmpty())
        return graphic.problem;
    if (graphic.className != JpegClass)
        return unknownClass(graphic.className);
    // The offset can be used only because graphic.problem was found empty above.
    const QByteArrayView graphicData = data.sliced(graphic.dataOffset);
    const JpegFile file = jpegFileOf(graphicData);
    if (!file.problem.isEmpty())
        return jpegError(file.problem);
    if (const QString frame = JpegFrame::problem(graphicData.sliced(4, file.count));
        !frame.isEmpty())
        return jpegError(frame);
    return {};
}

QSize size(QByteArrayView data)
{
    // Once problem() is empty, the name and the byte count are known to fit, which the slices
    // below depend on.
    if (data.isEmpty() || !problem(data).isEmpty())
        return {};
    const QByteArrayView graphicData = data.sliced(graphicOf(data).dataOffset);
    return JpegFrame::size(graphicData.sliced(4, jpegFileOf(graphicData).count));
}

} // namespace PictureData

} // namespace SetupCtrls
