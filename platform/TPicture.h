// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"
#include "TGraphic.h"

#include <QObject>

#include <functional>
#include <memory>

namespace SetupCtrls {

// A picture holding at most one graphic. The form description stores it through the Data
// property: the graphic's class name as a length-prefixed string, then the graphic's own data.
class PLATFORM_EXPORT TPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ data WRITE setData)

public:
    explicit TPicture(QObject *parent = nullptr);
    ~TPicture() override;

    TGraphic *graphic() const { return m_graphic.get(); }
    // Takes the graphic (may be null) and announces the change.
    void setGraphic(std::unique_ptr<TGraphic> graphic);

    int width() const;
    int height() const;

    // Copies the other picture's graphic (or clears this one) and announces the change.
    void assign(const TPicture *other);

    // Throws EGraphicError for an unknown class name or data the graphic cannot read; the
    // picture is then left as it was. Data that does not own its bytes (fromRawData) is kept
    // by reference, under its promise that they outlive every copy.
    void setData(const QByteArray &data);
    QByteArray data() const;

    using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;
    static void registerGraphicClass(const QByteArray &className, GraphicFactory factory);

signals:
    void changed();

private:
    std::unique_ptr<TGraphic> m_graphic;
};

} // namespace SetupCtrls
