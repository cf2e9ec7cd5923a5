// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace SetupCtrls {

// A part of data. When data does not own its bytes (QByteArray::fromRawData, such as a picture
// read in place from the program's resources: no capacity), the part refers to the same bytes
// under the same promise that they outlive it; otherwise it is a copy.
inline QByteArray sharedSlice(const QByteArray &data, qsizetype pos, qsizetype len = -1)
{
    if (data.capacity() > 0 || data.isEmpty())
        return data.mid(pos, len);
    pos = qBound(qsizetype(0), pos, data.size());
    len = len < 0 ? data.size() - pos : qMin(len, data.size() - pos);
    return QByteArray::fromRawData(data.constData() + pos, len);
}

} // namespace SetupCtrls
