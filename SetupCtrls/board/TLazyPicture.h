// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TGraphic.h"

#include <QByteArray>

#include <memory>

namespace SetupCtrls {

class TPicture;

// Picture data, in the form a picture stores it, kept compressed until it is first drawn: a
// picture only some screens need costs no decoding time or pixel memory on the others.
class SETUPCTRLS_EXPORT TLazyPicture
{
public:
    TLazyPicture();
    ~TLazyPicture();

    const QByteArray &data() const { return m_data; }
    // False when the data is what was held already; a change drops the decoded graphic.
    bool setData(const QByteArray &data);

    // Decodes on the first call. Null for empty data, and for data that cannot be decoded (the
    // caller then draws what it has instead).
    const TGraphic *graphic();
    bool isDecoded() const { return m_decoded != nullptr; }

private:
    QByteArray m_data;
    std::unique_ptr<TPicture> m_decoded;
    bool m_failed = false;
};

} // namespace SetupCtrls
