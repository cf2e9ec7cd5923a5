// SPDX-License-Identifier: MIT
#include "TPreviewForm.h"

#include "ExceptionReport.h"
#include "support/TSetupSupporter.h"

using namespace SetupCtrls;

// Sets an activation handler that starts each TSetupSupporter below the form and then removes
// itself; with WithoutSupporters no handler is set.
TPreviewForm::TPreviewForm(QWidget *parent, Supporters supporters) : TForm(parent)
{
    if (supporters == WithSupporters)
        setOnActivate([this](QObject *sender) { FormActivate(sender); });
}

void TPreviewForm::FormActivate(QObject *)
{
    const QList<TSetupSupporter *> supporters = findChildren<TSetupSupporter *>();
    for (TSetupSupporter *supporter : supporters) {
        // The try stands inside the loop, so a supporter that throws is reported and the next ones
        // still start.
        try {
            supporter->Startup();
        } catch (const std::exception &error) {
            ExceptionReport::show(error);
        }
    }
    setOnActivate(nullptr);
}
