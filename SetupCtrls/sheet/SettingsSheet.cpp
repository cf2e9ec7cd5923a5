// SPDX-License-Identifier: MIT
#include "sheet/SettingsSheet_p.h"

#include "MenuText.h"
#include "TForm.h"
#include "TPicture.h"
#include "address/AddressEntry.h"
#include "address/AddressMemory.h"
#include "address/AddressRanges.h"
#include "address/TBaseAddress.h"
#include "board/RingImage.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"
#include "support/TSetupSupporter.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace SetupCtrls {

namespace {

// These lengths are in points, the unit of the page rectangle that layout() divides up.
constexpr double Gap = 12;
constexpr double HeaderHeight = 54;
constexpr double AddressHeight = 118;
// The drawing at one and a half times its size on a screen of 96 dots per inch, in points.
constexpr double DrawingScale = 1.5 * 72 / 96;

QFont font(double points, bool bold = false)
{
    // A size that rounds to 0 is raised to 1, since Qt takes only pixel sizes above zero.
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixels of the page's own units (points): the same on every device the sheet is drawn on.
    f.setPixelSize(std::max(1, int(std::lround(points))));
    f.setBold(bold);
    return f;
}

QString hex(int value)
{
    // Digits only, so 768 gives 300; callers add the h themselves where they want it.
    return QString::number(value, 16).toUpper();
}

QColor ringColour(Highlight::THighlightType type)
{
    return TColors::toQColor(RingImage::styleOf(type).color);
}

const TBoardImage *boardOf(const TForm &window)
{
    // Searches the window's children at every depth and gives null when there is no board, which
    // callers have to check.
    return window.findChild<TBoardImage *>();
}

} // namespace

// One numbered entry of the sheet. Its place in the list that spots() returns is its number, both
// on the photograph and in the text, and it has several rings when several markers share it.
struct SettingsSheet::Spot
{
    QString title;
    Highlight::THighlightType type = Highlight::htSettings;
    QList<QRect> rings; // in the photograph's pixels
    QString instructions;
    QStringList choices;
};

// The time is taken once here, so a sheet painted several times, as in a preview and then on
// paper, carries the same time.
SettingsSheet::SettingsSheet(TForm &mainWindow, const TSetupSupporter &supporter)
    : m_window(&mainWindow), m_supporter(supporter), m_printedAt(QDateTime::currentDateTime())
{}

SettingsSheet::Layout SettingsSheet::layout(const QRectF &page, QSizeF drawing, QSizeF photo)
{
    // From top to bottom: the header, a row with address, drawing and switches, the photograph,
    // and the text in whatever height is left. On a page 510 wide starting at 0, the row begins at
    // 54 + 12 = 66 and the photograph at 66 + 118 + 12 = 196.
    Layout l;
    l.header = QRectF(page.left(), page.top(), page.width(), HeaderHeight);
    const double top = l.header.bottom() + Gap;
    const QSizeF drawn = drawing * DrawingScale;
    l.address = QRectF(page.left(), top, page.width() * 0.36, AddressHeight);
    // The drawing keeps its own proportions and the switch list gets the remaining width. With a
    // page 510 wide and a drawing 100 wide, the address takes 183.6, the drawing runs from 195.6
    // to 308.1, and the switches have 189.9 from 320.1 on.
    l.drawing = QRectF(QPointF(l.address.right() + Gap, top), drawn);
    l.switches =
        QRectF(l.drawing.right() + Gap, top, page.right() - l.drawing.right() - Gap, AddressHeight);
    // The photograph fills the page's width and its height follows from its proportions: 800 by
    // 600 on a width of 510 becomes 382.5 high. The check for an empty size also avoids dividing
    // by a zero width; the text then moves up by the photograph's height and its gap.
    const double photoHeight = photo.isEmpty() ? 0 : page.width() * photo.height() / photo.width();
    l.photo = QRectF(page.left(), l.address.bottom() + Gap, page.width(), photoHeight);
    const double textTop = l.photo.bottom() + (photo.isEmpty() ? 0 : Gap);
    l.text = QRectF(page.left(), textTop, page.width(), page.bottom() - textTop);
    return l;
}

QPageLayout SettingsSheet::pageLayout(const QLocale &locale)
{
    // Only the US system gets Letter. The British imperial system counts as a different one in Qt
    // and gets A4 like the metric countries.
    const QPageSize size(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QList<TBaseAddress *> SettingsSheet::drawings() const
{
    QList<TBaseAddress *> list;
    // Without a window or an address memory the list stays empty. paint() and suggestedFileName()
    // take its first drawing as the one the sheet is about, so the order of the entries matters.
    if (const AddressMemory *memory = m_window ? AddressMemory::find(*m_window) : nullptr) {
        for (const AddressEntry *entry : memory->entries())
            list.append(entry->drawing());
    }
    return list;
}

QList<SettingsSheet::Spot> SettingsSheet::spots() const
{
    QList<Spot> list;
    const TBoardImage *board = m_window ? boardOf(*m_window) : nullptr;
    if (!board)
        return list;
    // Marker geometry is relative to the board, while the rings must be relative to the picture
    // drawn on it. With the picture at (10, 5), a marker at (120, 80) gives a ring at (110, 75).
    // This holds only for direct children of the board, hence the restricted search.
    const QPoint origin = board->PictureRect().topLeft();
    for (const TBoardHighlight *marker :
         board->findChildren<TBoardHighlight *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect ring = marker->geometry().translated(-origin);
        // Markers with the same caption and type become one entry with several rings. Instructions
        // and choices come from the first such marker alone; the panels of later ones are not
        // read.
        auto same = std::find_if(list.begin(), list.end(), [marker](const Spot &spot) {
            return spot.title == marker->PopupCaption() && spot.type == marker->HighlightType();
        });
        if (same != list.end()) {
            same->rings.append(ring);
            continue;
        }
        Spot spot;
        spot.title = marker->PopupCaption();
        spot.type = marker->HighlightType();
        spot.rings.append(ring);
        // The panel is reached through its marker, not by searching the window, so it is found as
        // well after a popup has taken it in.
        if (const TRadioPanel *panel = marker->RadioPanel()) {
            spot.instructions = panel->Lines()->Strings().join(u' ');
            for (const TBaseAddress *drawing : panel->findChildren<TBaseAddress *>()) {
                // The address text is hexadecimal, and the range includes its last port: "300"
                // with 32 ports runs from 300 to 31F. Text that is not a hexadecimal number counts
                // as 0.
                const int base = drawing->BaseAddressStr().toInt(nullptr, 16);
                spot.choices << tr("Base address %1h (%2)")
                                    .arg(hex(base), AddressRanges::rangeText(
                                                        base, base + drawing->PortCount() - 1));
            }
            for (const QAbstractButton *button : panel->findChildren<QAbstractButton *>()) {
                // Checkable buttons cover radio buttons and check boxes, while ordinary push
                // buttons are passed over. A box that is not ticked leaves no line on the sheet.
                if (button->isCheckable() && button->isChecked())
                    spot.choices << MenuText::withoutAccelerator(button->text());
            }
        }
        list.append(spot);
    }
    return list;
}

QStringList SettingsSheet::switchLines(const TBaseAddress &drawing)
{
    // The same clamped count goes to both switchOn and switchLine, so the position and the address
    // line of a switch are worked out for the same number of switches. A count of zero or less
    // gives no lines.
    const int count = std::clamp(drawing.NumSwitches(), 0, TBaseAddress::MaxSwitches);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const bool on = TBaseAddress::switchOn(drawing.AddressBits(), i, count,
                                               drawing.LeftToRight(), drawing.OnIsOne());
        // Switches are numbered from 1 on the sheet, but the calls take them from 0.
        lines << tr("Switch %1 (A%2): %3")
                     .arg(i + 1)
                     .arg(TBaseAddress::switchLine(i, count))
                     .arg(on ? tr("ON", "switch position") : tr("OFF", "switch position"));
    }
    return lines;
}

QStringList SettingsSheet::checklist() const
{
    QStringList steps{tr("Switch the PC off and unplug it."),
                      tr("Set the address switch as drawn above."),
                      tr("Set the jumpers as the instructions say."),
                      tr("Insert the card and fasten it."), tr("Close the PC and switch it on.")};
    // The general steps always come first, and the supporter's own lines follow the one about
    // switching the PC on again.
    return steps + m_supporter.SheetChecklist()->Strings();
}

QString SettingsSheet::spotsHtml() const
{
    QString html;
    int number = 0;
    for (const Spot &spot : spots()) {
        // Numbers count up in the order of spots(), just as paintPhoto counts its badges; an entry
        // skipped in one place alone would make them disagree. Title and instructions go in with a
        // single arg call, so a "%3" inside a title is not replaced, and both are escaped because
        // a "<" would otherwise start a tag.
        html += QStringLiteral("<p><b>%1. %2</b><br>%3")
                    .arg(++number)
                    .arg(spot.title.toHtmlEscaped(), spot.instructions.toHtmlEscaped());
        // Escaped after the choice is put in, so that the translated words are covered too.
        for (const QString &choice : spot.choices)
            html +=
                QStringLiteral("<br><b>%1</b>").arg(tr("Chosen: %1").arg(choice).toHtmlEscaped());
        html += QStringLiteral("</p>");
    }
    html +=
        QStringLiteral("<p><b>%1</b>").arg(tr("Before and after fitting the card").toHtmlEscaped());
    for (const QString &step : checklist())
        html += QStringLiteral("<br>☐ %1").arg(step.toHtmlEscaped());
    html += QStringLiteral("</p>");
    return html;
}

QString SettingsSheet::suggestedFileName() const
{
    const QList<TBaseAddress *> list = drawings();
    // For a model named M and the address 300 this gives "M settings 300.pdf"; without a drawing
    // the address and its space are left out.
    const QString address =
        list.isEmpty() ? QString() : QLatin1Char(' ') + list.first()->BaseAddressStr();
    //: A file name: the card's model, then its base address
    return tr("%1 settings").arg(m_supporter.ModelName()) + address + QStringLiteral(".pdf");
}

void SettingsSheet::paint(QPainter &painter, const QRectF &page) const
{
    // With the window gone nothing is painted and the page stays blank. The helpers below use
    // m_window without checking it again.
    if (!m_window)
        return;
    const TBoardImage *board = boardOf(*m_window);
    const QList<TBaseAddress *> list = drawings();
    const QSizeF drawing = list.isEmpty() ? QSizeF() : QSizeF(list.first()->size());
    // A missing board gives an empty size, from which layout() reserves no room for a photograph.
    const QSizeF photo = board ? QSizeF(board->PictureRect().size()) : QSizeF();
    const Layout l = layout(page, drawing, photo);
    painter.save();
    paintHeader(painter, l.header);
    // paintAddress needs a drawing and paintPhoto a board, and neither checks for it, so both are
    // called only when there is one.
    if (!list.isEmpty())
        paintAddress(painter, l, *list.first());
    if (board)
        paintPhoto(painter, l.photo);
    paintText(painter, l.text);
    painter.restore();
}

void SettingsSheet::paintHeader(QPainter &painter, const QRectF &rect) const
{
    painter.setPen(Qt::black);
    painter.setFont(font(22, true));
    // The four texts share one rectangle and are kept apart only by their alignment: model and
    // sheet title at the top corners, program and time at the bottom ones.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, m_supporter.ModelName());
    painter.setFont(font(10));
    const QString program = tr("%1, version %2")
                                .arg(TSetupSupporter::headerCaption(m_supporter.ModelName(),
                                                                    m_supporter.bSeries(), true),
                                     QCoreApplication::applicationVersion());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignBottom, program);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignBottom,
                     QLocale().toString(m_printedAt, QLocale::LongFormat));
    painter.setFont(font(12, true));
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop, tr("Settings sheet"));
    // The line lies 4 points below the header, inside the gap of 12 that layout() leaves there.
    painter.drawLine(rect.bottomLeft() + QPointF(0, 4), rect.bottomRight() + QPointF(0, 4));
}

void SettingsSheet::paintAddress(QPainter &painter, const Layout &l,
                                 const TBaseAddress &drawing) const
{
    const int base = drawing.BaseAddressStr().toInt(nullptr, 16);
    QRectF rect = l.address;
    painter.setPen(Qt::black);
    painter.setFont(font(10));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, tr("Base address"));
    // The top edge moves down past each text, by 13, 36 and 20 points, which leaves 118 - 69 = 49
    // points for the small print at the end.
    rect.setTop(rect.top() + 13);
    painter.setFont(font(30, true));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, hex(base) + QLatin1Char('h'));
    rect.setTop(rect.top() + 36);
    painter.setFont(font(15, true));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop,
                     AddressRanges::rangeText(base, base + drawing.PortCount() - 1));
    rect.setTop(rect.top() + 20);
    painter.setFont(font(8));
    QString when;
    // May be null, in which case the loop runs over an empty list and the sheet says that no
    // address has been set yet. The same happens when this drawing's entry has no valid time.
    const AddressMemory *memory = AddressMemory::find(*m_window);
    for (const AddressEntry *entry : memory ? memory->entries() : QList<AddressEntry *>()) {
        if (entry->drawing() == &drawing && memory->appliedAt(*entry).isValid())
            when = tr("Set on %1.")
                       .arg(QLocale().toString(memory->appliedAt(*entry), QLocale::ShortFormat));
    }
    if (when.isEmpty())
        when = tr("The address the program starts with; none set yet.");
    // What a PC usually has there, and where there is room instead.
    const QStringList words = AddressEntry::wordsOn(drawing, base, QString()).mid(1);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     (QStringList{when} + words).join(u' '));

    drawing.paintPicture(painter, l.drawing);
    painter.setFont(font(9));
    const QStringList lines = switchLines(drawing);
    // Lines are 13 points high while they fit the 118 points of the row, which holds for up to
    // nine; ten get 11.8 each. Counting at least one line avoids dividing by zero when the drawing
    // has no switches.
    const double lineHeight =
        std::min(13.0, l.switches.height() / std::max<qsizetype>(1, lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(l.switches.left(), l.switches.top() + i * lineHeight,
                                l.switches.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
}

void SettingsSheet::paintPhoto(QPainter &painter, const QRectF &rect) const
{
    const TBoardImage *board = boardOf(*m_window);
    const QSize pictureSize = board->PictureRect().size();
    // Declared outside the try block because graphic may point into it until the photograph has
    // been drawn.
    TPicture hiRes;
    if (!board->PictureHiRes().isEmpty()) {
        try {
            hiRes.setData(board->PictureHiRes());
        } catch (const EGraphicError &) {
            // The picture every screen uses is drawn instead.
        }
    }
    // The high-resolution picture is preferred, then the board's own. With neither, the rings and
    // numbers are still drawn.
    const TGraphic *graphic = hiRes.graphic()    ? hiRes.graphic()
                              : board->Picture() ? board->Picture()->graphic()
                                                 : nullptr;
    if (graphic && !graphic->isEmpty())
        graphic->draw(painter, rect.toRect());
    // Taken from the size on the board, not from that of the picture drawn, because the rings are
    // measured in board pixels. One factor serves both directions, since layout() kept the
    // proportions: 510 / 800 = 0.6375 puts a ring at (200, 100) at (127.5, 63.75).
    const double scale = rect.width() / pictureSize.width();
    int number = 0;
    for (const Spot &spot : spots()) {
        ++number;
        const QColor colour = ringColour(spot.type);
        for (const QRect &ring : spot.rings) {
            const QRectF r(rect.left() + ring.left() * scale, rect.top() + ring.top() * scale,
                           ring.width() * scale, ring.height() * scale);
            painter.setPen(QPen(colour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(r.adjusted(-2, -2, 2, 2));
            // The ring's number, as the instructions below are numbered.
            const QRectF badge(r.left() - 9, r.top() - 9, 12, 12);
            painter.setPen(QPen(Qt::black, 0.8));
            painter.setBrush(colour);
            // Comes after the ring so that the badge covers the line where they meet; its centre
            // is 3 points left of and above the corner of the ring's rectangle.
            painter.drawEllipse(badge);
            painter.setFont(font(8, true));
            painter.setPen(spot.type == Highlight::htOptions ? Qt::white : Qt::black);
            painter.drawText(badge, Qt::AlignCenter, QString::number(number));
        }
    }
}

void SettingsSheet::paintText(QPainter &painter, const QRectF &rect) const
{
    QTextDocument document;
    // Without this, the document's default margin would indent the text from the rest of the sheet
    // and add to the measured height.
    document.setDocumentMargin(0);
    document.setHtml(spotsHtml());
    // The width has to be set before measuring, as the height depends on where the lines wrap.
    document.setTextWidth(rect.width());
    // One page: the text gets smaller until it fits.
    for (int points = 10; points >= 5; --points) {
        // Setting the font lays the text out anew, so the height below belongs to this size. If
        // even 5 points are too high, the loop ends with that size and the text is cut at the
        // rectangle's bottom edge.
        document.setDefaultFont(font(points));
        if (document.size().height() <= rect.height())
            break;
    }
    painter.save();
    // drawContents draws from the painter's origin, so the origin is moved to the text's corner,
    // and its rectangle, which also clips, starts at zero.
    painter.translate(rect.topLeft());
    document.drawContents(&painter, QRectF(QPointF(), rect.size()));
    painter.restore();
}

bool SettingsSheet::writePdf(const QString &path, QString *error) const
{
    QPdfWriter writer(path);
    // Paper size follows the system's locale, whereas the dates on the sheet follow the program's
    // default one.
    writer.setPageLayout(pageLayout(QLocale::system()));
    writer.setTitle(tr("%1 settings").arg(m_supporter.ModelName()));
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    // Fails when the file cannot be opened for writing. The caller may pass no error string.
    if (!painter.begin(&writer)) {
        if (error)
            *error = tr("The file %1 cannot be written.").arg(path);
        return false;
    }
    // The page's units are points, whatever the writer's resolution.
    const QRectF points = writer.pageLayout().paintRect(QPageLayout::Point);
    // Maps a window in points onto the printable area. Its origin is zero because the painter
    // already starts inside the margins; an A4 page with 15 mm margins gives about 510 by 757.
    painter.setWindow(QRectF(QPointF(), points.size()).toRect());
    paint(painter, QRectF(QPointF(), points.size()));
    painter.end();
    return true;
}

} // namespace SetupCtrls
