// SPDX-License-Identifier: MIT
#include "support/TSetupMainForm.h"

#include "ExceptionReport.h"
#include "FormComponent.h"
#include "FormFile.h"
#include "FormReader.h"
#include "MenuLookup.h"
#include "MenuText.h"
#include "TMainMenu.h"
#include "support/AboutDialog.h"
#include "support/THelpForm.h"
#include "support/TSetupSupporter.h"
#include "support/TTechForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QResource>

#include <stdexcept>

namespace SetupCtrls {

namespace {

// Made visible, never brought to the front by the program; the keys go there, as they go to the
// help window shown at start, so that a keyboard user reaches it. A window manager may raise a
// window it activates, as a sub-window comes up when it takes the focus.
void showForKeys(TForm &window)
{
    window.setVisible(true);
    if (window.isSubWindow())
        window.activate();
    else
        window.activateWindow();
}

} // namespace

TSetupMainForm::TSetupMainForm(QWidget *parent) : TForm(parent) {}

TSetupMainForm::Extension &TSetupMainForm::firstActivationExtension()
{
    static Extension extension;
    return extension;
}

void TSetupMainForm::setFirstActivationExtension(Extension extension)
{
    firstActivationExtension() = std::move(extension);
}

int TSetupMainForm::run(const std::function<std::unique_ptr<TSetupMainForm>()> &makeMainWindow)
{
    try {
        const std::unique_ptr<TSetupMainForm> mainWindow = makeMainWindow();
        mainWindow->show();
        return QCoreApplication::exec();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
        return 1;
    }
}

void TSetupMainForm::readDescription(const QString &path)
{
    if (const QResource resource(path); resource.isValid()) {
        // A resource compiled into the program stays mapped while it runs: read it where it lies.
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            FormReader::readInPlace(this, QByteArrayView(resource.data(), resource.size()));
        else
            FormReader::read(this, resource.uncompressedData());
    } else {
        if (!QFileInfo::exists(path))
            throw std::runtime_error("The form description " + path.toStdString() + " is missing");
        // A FIFO or a device in its place is refused rather than waited for or read without end.
        FormReader::read(this, FormFile::read(path));
    }
    SetSup = formComponent<TSetupSupporter>(this, "SetSup");
}

void TSetupMainForm::Howtousethisprogram1Click(QObject *)
{
    if (THelpForm *help = SetSup->HelpForm())
        showForKeys(*help);
}

void TSetupMainForm::TechnicalSupport1Click(QObject *)
{
    if (TTechForm *tech = SetSup->TechForm())
        showForKeys(*tech);
}

void TSetupMainForm::FormActivate(QObject *)
{
    // An exception may not cross the event loop; it is reported, and the handler still detaches
    // so that nothing is built twice.
    try {
        SetSup->Startup();
    } catch (const std::exception &error) {
        ExceptionReport::show(error);
    }
    addAboutEntry();
    if (const Extension &extension = firstActivationExtension())
        extension(*this);
    setOnActivate(nullptr);
}

void TSetupMainForm::About1Click(QObject *)
{
    if (!m_about) {
        const QString title =
            TSetupSupporter::headerCaption(SetSup->ModelName(), SetSup->bSeries(), true);
        m_about = new AboutDialog(this, title, SetSup->CompanyName());
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TSetupMainForm::addAboutEntry()
{
    // Added at the first activation rather than read from the description: the menu a card's
    // description declares stays as declared until the window is in use.
    TMenuItem *help =
        Menu() ? entryByCaption(*Menu(), MenuText::helpCaption(), QStringLiteral("&Help"))
               : nullptr;
    if (!help || captionIndex(*help, tr("&About")) >= 0)
        return;
    auto *separator = new TMenuItem(help);
    separator->setCaption(QStringLiteral("-"));
    help->add(separator);
    auto *about = new TMenuItem(help);
    about->setObjectName(QStringLiteral("About1"));
    about->setCaption(tr("&About"));
    about->setOnClick([this](QObject *sender) { About1Click(sender); });
    help->add(about);
}

void TSetupMainForm::closeEvent(QCloseEvent *event)
{
    // The tool windows would otherwise keep the program running.
    TForm::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

} // namespace SetupCtrls
