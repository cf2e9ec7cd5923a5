// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"
#include "TForm.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace SetupCtrls {

class AboutDialog;
class TSetupSupporter;

// The main window of a card's setup program. Its form description, read from the program's
// resources, holds a supporter named SetSup and binds the handlers below: OnActivate to
// FormActivate and the Help menu's entries to Howtousethisprogram1Click and
// TechnicalSupport1Click. At the first activation the "&Help" menu gets a separator and "&About",
// unless it has an "&About" of its own. Closing the window ends the program, even while tool
// windows are open.
class SETUPCTRLS_EXPORT TSetupMainForm : public TForm
{
    Q_OBJECT

public:
    TSetupSupporter *SetSup = nullptr;

    // A program's main: makes the main window Form(args...), shows it and runs the application
    // until it closes, once the QApplication exists and the classes of the description are
    // registered. A window that cannot be made (its description missing or faulty) is reported
    // in an error box, and the result is 1.
    template <typename Form, typename... Args> static int run(Args &&...args)
    {
        return run([&]() -> std::unique_ptr<TSetupMainForm> {
            return std::make_unique<Form>(std::forward<Args>(args)...);
        });
    }
    static int run(const std::function<std::unique_ptr<TSetupMainForm>()> &makeMainWindow);

    // What the kit adds to every setup program's window at its first activation, after the
    // supporter's Startup, from the rooms this one does not know (the settings sheet, the
    // addresses kept): set by SetupCtrls::registerClasses.
    using Extension = std::function<void(TSetupMainForm &window)>;
    static void setFirstActivationExtension(Extension extension);

public slots:
    // Make the supporter's help or support window visible and give it the keys; one already
    // visible stays as it is, neither brought to the front nor changed.
    void Howtousethisprogram1Click(QObject *Sender);
    void TechnicalSupport1Click(QObject *Sender);
    // Runs the supporter's Startup at the first activation, then detaches itself.
    void FormActivate(QObject *Sender);
    // Shows the About window, made when first asked for.
    void About1Click(QObject *Sender);

protected:
    explicit TSetupMainForm(QWidget *parent = nullptr);

    // Reads the form description in the file at path (a resource such as ":/MainForm.form") into
    // this window and finds its supporter. Call it from the derived class's constructor: the
    // description names that class and may bind its handlers. Throws when the file is missing,
    // no regular file or too large (FormFile::read), the description is faulty or it has no
    // supporter.
    void readDescription(const QString &path);

    void closeEvent(QCloseEvent *event) override;

private:
    static Extension &firstActivationExtension();
    void addAboutEntry();

    QPointer<AboutDialog> m_about;
};

} // namespace SetupCtrls
