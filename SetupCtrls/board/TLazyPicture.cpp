// SPDX-License-Identifier: MIT
#include "board/TLazyPicture.h"

#include "TPicture.h"

namespace SetupCtrls {

// Holds picture bytes, decodes them at the first request for the graphic, and remembers the result
// or the failure until different bytes arrive.
TLazyPicture::TLazyPicture() = default;

// Defined here, where TPicture is complete, as the unique_ptr needs to delete it.
TLazyPicture::~TLazyPicture() = default;

bool TLazyPicture::setData(const QByteArray &data)
{
    if (m_data == data)
        return false;
    m_data = data;
    m_decoded.reset();
    m_failed = false;
    return true;
}

const TGraphic *TLazyPicture::graphic()
{
    if (m_data.isEmpty() || m_failed)
        return nullptr;
    if (!m_decoded) {
        auto picture = std::make_unique<TPicture>();
        try {
            picture->setData(m_data);
        } catch (const EGraphicError &) {
            // Only an extra: the screen keeps the ordinary picture.
            m_failed = true;
            return nullptr;
        }
        // Stored only once setData has succeeded, so isDecoded stays false for bytes that failed.
        m_decoded = std::move(picture);
    }
    return m_decoded->graphic();
}

} // namespace SetupCtrls
