// SPDX-License-Identifier: MIT
#include "support/THelpForm.h"

#include "Anchors.h"
#include "Centring.h"
#include "RtfReader.h"
#include "ScreenAccess.h"
#include "TButton.h"
#include "TMessage.h"
#include "TextRoom.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace SetupCtrls {

namespace {

// Text for the RTF body: the control characters of RTF are escaped and anything beyond ASCII
// becomes \uN, so a name can neither break the document nor depend on a code page.
QByteArray rtfText(const QString &text)
{
    QByteArray result;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            result += '\\';
            result += char(c.unicode());
        } else if (c.unicode() < 0x80) {
            result += char(c.unicode());
        } else {
            result += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
        }
    }
    return result;
}

// A group of RTF formatting around words of the text.
QByteArray group(const char *formatting, const QString &words)
{
    return '{' + QByteArray(formatting) + ' ' + rtfText(words) + '}';
}

// A paragraph of the document: the text with %1, %2, ... standing for the RTF groups, followed by
// an empty line.
QByteArray paragraph(const QString &text, const QList<QByteArray> &groups = {})
{
    QByteArray rtf = rtfText(text);
    for (qsizetype i = 0; i < groups.size(); ++i)
        rtf.replace('%' + QByteArray::number(i + 1), groups.at(i));
    return rtf + "\\par\\par\r\n";
}

QWidget *controlsOf(QWidget *window)
{
    if (auto *form = qobject_cast<TForm *>(window))
        return form->clientArea();
    return window;
}

// A class that starts the tour says so in its meta-object, which a derived class inherits.
bool takesStartTour(const QObject *object)
{
    return object->metaObject()->indexOfClassInfo("WM_STARTTOUR") >= 0;
}

// How large a window centred over `mainWindow` can be and leave its caption and menu bar free:
// as far in from every edge as they reach down, and a little more, as frames differ; without a
// main window, most of the screen.
QSize roomOver(const QWidget *mainWindow)
{
    constexpr int Clearance = 16;
    const auto *form = mainWindow ? qobject_cast<const TForm *>(mainWindow->window()) : nullptr;
    if (!form)
        return ScreenAccess::screenRect().size() * 4 / 5;
    const QRect outer = form->frameGeometry();
    const int inset = form->clientArea()->mapToGlobal(QPoint(0, 0)).y() - outer.top() + Clearance;
    return outer.size() - 2 * QSize(inset, inset);
}

} // namespace

THelpForm::THelpForm(QWidget *mainWindow, const QByteArray &helpDocument) : TForm(mainWindow)
{
    setObjectName(QStringLiteral("HelpForm"));
    setCaption(tr("Instructions for Settings utility"));
    // A tool window of the main window stays above it and goes with it when it is minimised,
    // without standing above other programs; centred over it even where windows cannot be placed.
    setPlacedToolWindowOf(mainWindow);
    setPosition(Controls::poMainFormCenter);

    HelpLabel = new QLabel(clientArea());
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    HelpLabel->setText(tr("How to use this program"));
    TFont font;
    font.setSize(12);
    font.setName(QStringLiteral("Verdana"));
    font.setStyle(Controls::fsBold);
    HelpLabel->setFont(font.toQFont());
    // Aligned to the top: a strip across the client area, as high as its text from the first show.
    HelpLabel->setGeometry(0, 0, clientArea()->width(), 0);
    Anchors::set(HelpLabel, Controls::akLeft | Controls::akTop | Controls::akRight);

    HelpRich = new QTextEdit(clientArea());
    HelpRich->setObjectName(QStringLiteral("HelpRich"));
    HelpRich->setGeometry(0, 24, 305, 73);
    HelpRich->setReadOnly(true);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpRich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = HelpRich->palette();
    palette.setColor(QPalette::Base, TColors::toQColor(TColor(0xDDDDDD)));
    HelpRich->setPalette(palette);
    m_pendingDocument = helpDocument;

    StartButton = new TButton(clientArea());
    StartButton->setObjectName(QStringLiteral("StartButton"));
    StartButton->setDefault(true);
    StartButton->setCancel(true);
    StartButton->setGeometry(0, 105, 173, 25);
    StartButton->setCaption(tr("Start"));
    // First in the tab order: the button has the focus when the window opens.
    StartButton->setFocus();
    StartButton->setOnClick([this](QObject *sender) { StartButtonClick(sender); });

    setClientWidth(HelpRich->width());
    fitClientToControls();
    setClientHeight(ClientHeight() + 8);
    Anchors::set(HelpRich,
                 Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    StartButton->move(centredOffset(ClientWidth(), StartButton->width()), StartButton->y());
    Anchors::set(StartButton, Controls::akBottom);
    const QSize scaled = scaledClientSize(QSize(ClientWidth(), ClientHeight()),
                                          scaleFactor(ScreenAccess::screenRect().size()));
    setClientWidth(scaled.width());
    setClientHeight(scaled.height());
}

QByteArray THelpForm::helpDocument(const QString &companyName, const QString &modelName,
                                   bool bSeries, bool multiPort, bool cardsListed,
                                   const QLocale &language)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang" +
                     QByteArray::number(Translations::rtfLanguageTag(language)) +
                     "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
                     "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;"
                     "\\red64\\green64\\blue255;\\red255\\green64\\blue64;\\red0\\green0\\blue0;"
                     "\\red255\\green255\\blue255;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    //: The heading; %1 is the maker's name, %2 the model's.
    rtf += rtfText((bSeries ? tr("%1 %2 Series Settings Program") : tr("%1 %2 Settings Program"))
                       .arg(companyName, modelName));
    rtf += "}\\par\\par\\fs24\r\n";
    rtf += paragraph(tr("This program will help you configure the option jumpers and settings "
                        "associated with this product. You should have the product in-hand when "
                        "first using this program."));
    rtf += paragraph(tr("%1 provide information on configuring jumpers and switches."),
                     {group("\\cf4\\highlight1\\fs24\\b", tr("Yellow circles"))});
    rtf += paragraph(tr("%1 are informational only. They provide information on standard and "
                        "optional features of the product family."),
                     {group("\\cf5\\highlight2\\fs24\\b", tr("Blue circles"))});
    rtf += paragraph(tr("%1 handle calibration and types of configuration that require actually "
                        "controlling the hardware device. Run this settings program again once "
                        "the card is installed. Repeat the %2 (using the same settings) to "
                        "configure this program, then perform the %3."),
                     {group("\\cf4\\highlight3\\fs24\\b", tr("Red circles")),
                      group("\\cf4\\highlight1", tr("setup circles")),
                      group("\\cf4\\highlight3", tr("calibration circles"))});
    rtf += paragraph(tr("Mouse over the highlight circles to see configuration or information "
                        "popups for %1, %2, and %3. Click a highlight circle to make its popup "
                        "remain on-screen. You can have all or as many of these popups onscreen "
                        "at the same time as you desire."),
                     {group("\\cf4\\highlight1", tr("setup")),
                      group("\\cf5\\highlight2", tr("features")),
                      group("\\cf4\\highlight3", tr("calibration"))});
    if (multiPort)
        //: %2 is a dash.
        rtf += paragraph(tr("%1 Make sure to set the jumpers for each option group %2 the "
                            "configuration options for each port are handled identically; this "
                            "program only shows the setup once, but you need to perform this "
                            "setup for each group of options on your device."),
                         {group("\\fs32\\b", tr("Note:")), "\\emdash "});
    if (cardsListed)
        //: %1 is the model's name; the quoted words are the File menu's entry.
        rtf += paragraph(tr("To see a list of %1 cards installed, click \"Display %1 Cards "
                            "Installed\" under the File menu.")
                             .arg(modelName));
    rtf += '}';
    return rtf;
}

QByteArray THelpForm::ownDocument(const QStringList &lines)
{
    QByteArray rtf;
    for (const QChar c : lines.join(QLatin1String("\r\n"))) {
        if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else
            // A group of its own keeps the one fallback character right under any \ucN.
            rtf += "{\\uc1\\u" + QByteArray::number(qint16(c.unicode())) + "?}";
    }
    return rtf;
}

double THelpForm::scaleFactor(const QSize &screen)
{
    return std::max(1.0, std::min(screen.width() / 800.0, screen.height() / 450.0));
}

QSize THelpForm::scaledClientSize(const QSize &client, double factor)
{
    return {int(std::nearbyint(client.width() * factor)),
            int(std::nearbyint(client.height() * factor))};
}

void THelpForm::prepareFirstShow()
{
    // Not while the main window opens: the rich-text machinery and the label's bold font then
    // cost nothing before the main window's first paint.
    HelpLabel->resize(HelpLabel->width(), HelpLabel->sizeHint().height());
    // Built apart and handed over whole: the edit lays out a document it shows again at every
    // insertion, which makes a long document take minutes.
    auto *document = new QTextDocument(HelpRich);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(HelpRich->font());
    RtfReader::read(m_pendingDocument, document);
    m_pendingDocument = QByteArray();
    HelpRich->setDocument(document);
    // The whole text where the main window has room, the window centred over it clear of its
    // caption and menu bar; the size above where the text fits.
    const QSize text = HelpRich->size();
    // A window manager frames the window only once it is on view; till then it frames it as it
    // frames the main window.
    const auto frameOf = [](const QWidget *window) {
        return window ? window->frameGeometry().size() - window->size() : QSize();
    };
    QSize frame = isSubWindow() ? QSize() : frameOf(this);
    if (frame.isNull() && !isSubWindow())
        frame = frameOf(parentWidget() ? parentWidget()->window() : nullptr);
    const QSize room = roomOver(parentWidget()) - (size() + frame - text);
    const QSize fitted = TextRoom::fit(
        text, room, [&](int width) { return TextRoom::editorHeight(*HelpRich, *document, width); });
    setClientWidth(ClientWidth() + fitted.width() - text.width());
    setClientHeight(ClientHeight() + fitted.height() - text.height());
}

void THelpForm::StartButtonClick(QObject *)
{
    hide();
    QWidget *mainWindow = parentWidget();
    if (!mainWindow)
        return;
    // Only direct children are looked at, so a board image inside a panel is not found.
    for (QObject *child : controlsOf(mainWindow)->children()) {
        if (takesStartTour(child)) {
            TMessage message(TMessage::WM_STARTTOUR, 0, 0);
            QCoreApplication::sendEvent(child, &message);
            return;
        }
    }
}

} // namespace SetupCtrls
