// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QPointer>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace SetupCtrls {

class TBaseAddress;
class TForm;
class TSetupSupporter;

// The settings of a card's setup program on one page, to take to the open PC: the model, the
// program and the date; each base address large, with the range it takes, when it was set, its
// switch drawn as on screen with a line per switch; the photograph with its rings numbered; every
// spot's instructions and the choice made on its panel; a checklist for fitting the card. Drawn
// for any painter (a printer, a PDF file, an image), in the user's language.
class SettingsSheet
{
    Q_DECLARE_TR_FUNCTIONS(SetupCtrls::SettingsSheet)

public:
    SettingsSheet(TForm &mainWindow, const TSetupSupporter &supporter);

    // Where the parts of the sheet go on a page of `page` (in points), top to bottom.
    struct Layout
    {
        QRectF header;
        QRectF address;  // the address, its range and its words
        QRectF drawing;  // the switch drawing
        QRectF switches; // a line per switch, beside the drawing
        QRectF photo;
        QRectF text; // instructions and checklist
    };
    static Layout layout(const QRectF &page, QSizeF drawing, QSizeF photo);

    // A4, or Letter where the locale measures in US units; portrait, margins of 15 mm.
    static QPageLayout pageLayout(const QLocale &locale);

    // Draws the sheet on the painter's device, whose page (in its own units) is `page`.
    void paint(QPainter &painter, const QRectF &page) const;
    // Writes the sheet as a one-page PDF file; false with `error` set when it cannot be written.
    bool writePdf(const QString &path, QString *error = nullptr) const;

    // What the sheet says of one switch: "Switch 1 (A3): ON", from the left of the upright
    // drawing, in the card's own numbering.
    static QStringList switchLines(const TBaseAddress &drawing);
    // The checklist: the built-in steps, then the card maker's own.
    QStringList checklist() const;
    // Every spot's instructions and choice, as rich text, numbered as the rings are.
    QString spotsHtml() const;

    // A file name to offer: the model and the address, "TRN-36 settings 2C0.pdf".
    QString suggestedFileName() const;

private:
    struct Spot;
    QList<Spot> spots() const;
    QList<TBaseAddress *> drawings() const;
    void paintHeader(QPainter &painter, const QRectF &rect) const;
    void paintAddress(QPainter &painter, const Layout &layout, const TBaseAddress &drawing) const;
    void paintPhoto(QPainter &painter, const QRectF &rect) const;
    void paintText(QPainter &painter, const QRectF &rect) const;

    QPointer<TForm> m_window;
    const TSetupSupporter &m_supporter;
    QDateTime m_printedAt;
};

} // namespace SetupCtrls
