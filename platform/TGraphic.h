// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>

#include <memory>
#include <stdexcept>

class QPainter;
class QRect;

namespace SetupCtrls {

// Raised when a graphic cannot be read from its stored data.
class PLATFORM_EXPORT EGraphicError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A picture's content: something that knows its size, draws itself into a rectangle and reads
// itself from the bytes a form description stores for it.
class PLATFORM_EXPORT TGraphic
{
public:
    virtual ~TGraphic() = default;

    virtual QByteArray className() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    bool isEmpty() const { return width() <= 0 || height() <= 0; }

    // Draws the graphic scaled into dest.
    virtual void draw(QPainter &painter, const QRect &dest) const = 0;

    // Reads the graphic's own stored data; throws EGraphicError and leaves the graphic unchanged
    // when the data is not valid.
    virtual void readData(const QByteArray &data) = 0;
    virtual QByteArray writeData() const = 0;

    virtual std::unique_ptr<TGraphic> clone() const = 0;

    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent) { m_transparent = transparent; }

private:
    bool m_transparent = false;
};

} // namespace SetupCtrls
