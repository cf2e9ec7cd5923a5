// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TForm.h"
#include "Translations.h"

#include <QByteArray>
#include <QStringList>

class QLabel;
class QTextEdit;

namespace SetupCtrls {

class TButton;

// The help window: explains the coloured marker circles in rich text; its Start button hides the
// window and starts the guided tour on the main window's board image. Built in code, owned by the
// main window, above it as its tool window (a sub-window of it where windows cannot be placed);
// closing it only hides it. The document is read into HelpRich, and HelpLabel gets its height, when
// the window is first shown.
class SETUPCTRLS_EXPORT THelpForm : public TForm
{
    Q_OBJECT

public:
    // mainWindow owns the window; helpDocument is the RTF text shown.
    THelpForm(QWidget *mainWindow, const QByteArray &helpDocument);

    QTextEdit *HelpRich;
    QLabel *HelpLabel;
    TButton *StartButton;

    // The help document for a maker and model, in the user's language and tagged with it; the
    // multi-port note and the sentence on the installed-cards menu item are optional.
    static QByteArray helpDocument(const QString &companyName, const QString &modelName,
                                   bool bSeries, bool multiPort, bool cardsListed,
                                   const QLocale &language = Translations::language());
    // A document written in a form description: its lines joined by line breaks, each character
    // beyond ASCII as an RTF Unicode escape, so that it reads the same whatever code page the
    // document names.
    static QByteArray ownDocument(const QStringList &lines);
    // How much larger than its designed size the window is made on a screen: at least 1, else
    // the smaller of width / 800 and height / 450.
    static double scaleFactor(const QSize &screen);
    // A client size times the factor, each side to the nearest integer with halves to even.
    static QSize scaledClientSize(const QSize &client, double factor);

public slots:
    void StartButtonClick(QObject *Sender);

protected:
    void prepareFirstShow() override;

private:
    QByteArray m_pendingDocument;
};

} // namespace SetupCtrls
