// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TColor.h"
#include "TControl.h"
#include "TStringList.h"
#include "address/AddressSwitch.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace SetupCtrls {

// A picture of the card's I/O-address DIP switch set for one base address: a black body with
// "ON" in its corner, a grey well per switch with a rocker at the ON or the OFF edge, and a green
// strip naming each switch's address line. The switches carry address lines 10 - NumSwitches to
// 9. The picture can be turned so that it looks like the switch on the card.
class SETUPCTRLS_EXPORT TBaseAddress : public QWidget, public TControl
{
    Q_OBJECT
    Q_PROPERTY(int SwitchColor READ SwitchColor WRITE setSwitchColor)
    Q_PROPERTY(bool OnIsOne READ OnIsOne WRITE setOnIsOne)
    Q_PROPERTY(bool LeftToRight READ LeftToRight WRITE setLeftToRight)
    Q_PROPERTY(SetupCtrls::AddressSwitch::TOrientationType Orientation READ Orientation WRITE
                   setOrientation)
    Q_PROPERTY(int NumSwitches READ NumSwitches WRITE setNumSwitches)
    Q_PROPERTY(QString BaseAddressStr READ BaseAddressStr WRITE setBaseAddressStr)
    Q_PROPERTY(int PortCount READ PortCount WRITE setPortCount)
    Q_PROPERTY(TStringList *KnownRanges READ KnownRanges WRITE setKnownRanges)
    Q_PROPERTY(SetupCtrls::Controls::TAlign Align READ Align WRITE setAlign)
    Q_PROPERTY(SetupCtrls::Controls::TAnchors Anchors READ Anchors WRITE setAnchors)
    Q_PROPERTY(TSizeConstraints *Constraints READ Constraints)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE setParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(TMouseEvent OnMouseDown READ OnMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove READ OnMouseMove WRITE setOnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp READ OnMouseUp WRITE setOnMouseUp)

public:
    // Switches beyond the tenth would stand for address lines below A0; they are not drawn.
    static constexpr int MaxSwitches = 10;

    // The layout of the upright drawing, in which the switches run along the width.
    struct Geometry
    {
        int Y2 = 0; // top of the label strip
        int YB = 0; // bottom of the wells
        int Half = 0;
        int RockerHeight = 0;
        int SwitchWidth = 0;
        int Gap = 0;   // space before each well
        int count = 0; // switches drawn

        // Left edge of switch i's well.
        int X(int i) const { return Gap + 1 + i * (SwitchWidth + Gap); }
    };

    // The wells start below the "ON" text.
    static constexpr int WellTop = 13;

    explicit TBaseAddress(QWidget *parent = nullptr);

    // Colour of the rockers, $00BBGGRR. Defaults to white.
    TColor SwitchColor() const { return m_switchColor; }
    void setSwitchColor(TColor color);
    // Defaults to false: a switch set ON stands for a 0 bit.
    bool OnIsOne() const { return m_onIsOne; }
    void setOnIsOne(bool onIsOne);
    // Defaults to false: the switch of the lowest address line at the left. True puts the bits in
    // the opposite order under the same labels.
    bool LeftToRight() const { return m_leftToRight; }
    void setLeftToRight(bool leftToRight);
    // Defaults to otUp. A change between the upright and the sideways orientations exchanges
    // Width and Height at the next paint, once the control has been painted.
    AddressSwitch::TOrientationType Orientation() const { return m_orientation; }
    void setOrientation(AddressSwitch::TOrientationType orientation);
    // Defaults to 7 (A3 to A9). Changing it neither re-masks the address nor rewrites its text.
    // Throws std::out_of_range outside 0 to 255.
    int NumSwitches() const { return m_numSwitches; }
    void setNumSwitches(int numSwitches);
    // The address as hexadecimal text: upper-case digits, no leading zeros. "0" at first.
    QString BaseAddressStr() const { return m_baseAddressStr; }
    // Keeps the hexadecimal digits of `text` (either case, anything else dropped) and stores the
    // bits the switches carry. A text without a digit is ignored; more than eight significant
    // digits throw EConvertError and change nothing.
    void setBaseAddressStr(const QString &text);

    // The number of I/O addresses the card takes from its base address, 1 to 1024. Defaults
    // to 8.
    int PortCount() const { return m_portCount; }
    void setPortCount(int count);
    // The card maker's own additions to the ranges a PC usually has, one a line: "first-last
    // name" in hexadecimal ("300-307 Our other card"). Empty by default.
    TStringList *KnownRanges() const { return m_knownRanges; }
    void setKnownRanges(TStringList *lines);

    // The address as drawn: only the bits that the switches carry.
    qint32 AddressBits() const { return m_addressBits; }
    // False until the end of the first paint.
    bool Painted() const { return m_painted; }
    // True while an exchange of Width and Height waits for the next paint.
    bool SwapPending() const { return m_swapPending; }

    // The picture as the control shows it: the upright drawing turned to Orientation, sized
    // for the control's current width and height and drawn at `devicePixelRatio` (the image has
    // that many pixels per logical pixel and carries the ratio). Null for an empty control.
    QImage render(qreal devicePixelRatio = 1.0) const;
    // The same picture drawn into `target` of any painter, scaled to it: as vectors and text
    // where the device keeps them (a printer, a PDF file).
    void paintPicture(QPainter &painter, const QRectF &target) const;

    // The pixel height of the 8-point label font at `pixelsPerInch`.
    static int labelHeight(int pixelsPerInch);
    // The layout of an upright drawing of size `drawing`; at most MaxSwitches are laid out.
    static Geometry uprightGeometry(QSize drawing, int numSwitches, int labelHeight);
    // The bits the switches carry.
    static quint32 carriedMask(int numSwitches);
    // The address line that switch i of `count` drawn is labelled with, counted from the left of
    // the upright drawing.
    static int switchLine(int i, int count);
    // The bit of the address that switch i of `count` drawn shows.
    static int switchBit(int i, int count, bool leftToRight);
    // Switch i of `count` drawn is set ON for `addressBits`: its rocker stands at the ON edge.
    static bool switchOn(qint32 addressBits, int i, int count, bool leftToRight, bool onIsOne);
    static bool isSideways(AddressSwitch::TOrientationType orientation);
    // The upright drawing's size for a control of `size`.
    static QSize uprightSize(QSize size, AddressSwitch::TOrientationType orientation);
    static QImage turned(const QImage &upright, AddressSwitch::TOrientationType orientation);
    // What the drawing shows, in words, switch by switch from the left of the upright drawing:
    // "Switch 1 (A3) ON, switch 2 (A4) ON, ..., switch 7 (A9) OFF."
    static QString switchWords(qint32 addressBits, int numSwitches, bool leftToRight, bool onIsOne);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage drawUpright(QSize size, qreal devicePixelRatio) const;
    void paintUpright(QPainter &painter, QSize size) const;
    void applyPendingSwap();
    // Keeps the tooltip and the accessible description in step with the picture.
    void describe();

    AddressSwitch::TOrientationType m_orientation = AddressSwitch::otUp;
    quint8 m_numSwitches = 7;
    qint32 m_addressBits = 0;
    QString m_baseAddressStr = QStringLiteral("0");
    TColor m_switchColor = TColors::clWhite;
    bool m_onIsOne = false;
    bool m_leftToRight = false;
    int m_portCount = 8;
    TStringList *m_knownRanges;
    bool m_swapPending = false;
    bool m_painted = false;
};

} // namespace SetupCtrls
