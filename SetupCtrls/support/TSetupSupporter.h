// SPDX-License-Identifier: MIT
#pragma once

#include "Events.h"
#include "SetupCtrlsExport.h"
#include "TStringList.h"
#include "support/THelpForm.h"
#include "support/TPCIForm.h"
#include "support/TTechForm.h"

#include <QLabel>
#include <QObject>
#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace SetupCtrls {

// Host events of the setup supporter: the line to list for one installed card, and one
// calibration channel's text (the handler may change ItsAllBad).
using TPCIEvent = std::function<QString(QObject *Sender, int CardIndex)>;
using TCalibEvent = std::function<QString(QObject *Sender, quint8 Channel, bool &ItsAllBad)>;

class CalibrationRun;
class StartupWindows;
class TButton;
class TMemo;

// One row that calibration passes write to. Each member reads the host's variable, not the object
// it held when the row was added, so a pass reaches whatever the variable holds at that moment; a
// member that gives null is passed over.
struct SETUPCTRLS_EXPORT TCalibRow
{
    // Line n of the memo shows channel n.
    std::function<TMemo *()> ResultLines;
    // Gets the "Start" caption and the host's OnStartButtonClick back when a run ends.
    std::function<TButton *()> RowButton;
    // Hidden at the start of every pass; the supporter never shows it again.
    std::function<QWidget *()> HiddenControl;
    // The caption RestoreButtons gives the button, such as the one it has in the host's form
    // description; when empty, "Start" in the user's language.
    QString StartCaption;
};

// Raised when no timer can be had.
class SETUPCTRLS_EXPORT EOutOfResources : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Raised when an object is not of the class a handler needs.
class SETUPCTRLS_EXPORT EInvalidCast : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The non-visual component that a settings program drops on its main window: the card's words
// (the maker's and model names, the support phrase, its own texts). At the main window's first
// activation the host calls Startup, which adds the header label and builds the help and support
// windows; 100 ms later the help window shows. The supporter must be owned by the main window: the
// label and the windows are owned by that window, not by the supporter.
//
// Calibration: a host adds its rows with AddCalibRow and starts a run with SetCalibrating(true);
// while it runs, every 100 ms tick is one pass over Channels channels through OnBeginCalib and
// OnGetCalibString. A host ends a run with RestoreButtons (or SetCalibrating(false) to keep its
// buttons as they are). A pass in which every channel failed stops the run and asks Retry or
// Cancel; a pass that throws ends it as Cancel does, and the exception is reported.
class SETUPCTRLS_EXPORT TSetupSupporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE setCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE setCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE setCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE setUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE setCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE setMultiPort)
    Q_PROPERTY(int Channels READ Channels WRITE setChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE setChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE setBSeries)
    Q_PROPERTY(TStringList *HelpDocument READ HelpDocument WRITE setHelpDocument)
    Q_PROPERTY(TStringList *SupportText READ SupportText WRITE setSupportText)
    Q_PROPERTY(QString CalibFailureCaption READ CalibFailureCaption WRITE setCalibFailureCaption)
    Q_PROPERTY(QString CalibFailureText READ CalibFailureText WRITE setCalibFailureText)
    Q_PROPERTY(bool SettingsSheet READ SettingsSheet WRITE setSettingsSheet)
    Q_PROPERTY(TStringList *SheetChecklist READ SheetChecklist WRITE setSheetChecklist)
    Q_PROPERTY(TNotifyEvent OnBeginCalib READ OnBeginCalib WRITE setOnBeginCalib)
    Q_PROPERTY(TPCIEvent OnGetCardString READ OnGetCardString WRITE setOnGetCardString)
    Q_PROPERTY(TCalibEvent OnGetCalibString READ OnGetCalibString WRITE setOnGetCalibString)
    Q_PROPERTY(TNotifyEvent OnStopButtonClick READ OnStopButtonClick WRITE setOnStopButtonClick)
    Q_PROPERTY(TNotifyEvent OnStartButtonClick READ OnStartButtonClick WRITE setOnStartButtonClick)

public:
    explicit TSetupSupporter(QObject *parent = nullptr);
    ~TSetupSupporter() override;

    // The maker's name, used in the help and support texts.
    QString CompanyName() const { return m_companyName; }
    void setCompanyName(const QString &name) { m_companyName = name; }
    // The model name while UseCardNameB is false.
    QString CardNameA() const { return m_cardNameA; }
    void setCardNameA(const QString &name) { m_cardNameA = name; }
    // The model name while UseCardNameB is true.
    QString CardNameB() const { return m_cardNameB; }
    void setCardNameB(const QString &name) { m_cardNameB = name; }
    // Declared default false.
    bool UseCardNameB() const { return m_useCardNameB; }
    void setUseCardNameB(bool use) { m_useCardNameB = use; }
    // Support hours and telephone number, as a phrase of the support text.
    QString CallHow() const { return m_callHow; }
    void setCallHow(const QString &callHow) { m_callHow = callHow; }
    // Declared default false: true adds the multi-port note to the help text.
    bool MultiPort() const { return m_multiPort; }
    void setMultiPort(bool multiPort) { m_multiPort = multiPort; }
    // Channels of a calibration pass, 0 to 255. Declared default 8; values outside are clamped.
    int Channels() const { return m_channels; }
    void setChannels(int channels);
    // Declared default false, but a new supporter holds true, so a loaded one always ends true.
    bool ChangeButtons() const { return m_changeButtons; }
    void setChangeButtons(bool change) { m_changeButtons = change; }
    // Declared default true: the model is named as a series in the header and the help heading.
    bool bSeries() const { return m_bSeries; }
    void setBSeries(bool series) { m_bSeries = series; }

    // The card's own texts, each in place of the built-in one while it is empty, which it is by
    // default. They are shown as written: the maker's and model names are not put in.
    // The help window's RTF document, its lines joined by line breaks.
    TStringList *HelpDocument() const { return m_helpDocument; }
    void setHelpDocument(TStringList *lines) { m_helpDocument->assign(lines); }
    // The support window's plain text, its lines joined by line breaks.
    TStringList *SupportText() const { return m_supportText; }
    void setSupportText(TStringList *lines) { m_supportText->assign(lines); }
    // The caption and the text of the prompt after a calibration pass in which every channel
    // failed; built in: "Total A/D failure" and a sentence on the card's installation.
    QString CalibFailureCaption() const { return m_calibFailureCaption; }
    void setCalibFailureCaption(const QString &caption) { m_calibFailureCaption = caption; }
    QString CalibFailureText() const { return m_calibFailureText; }
    void setCalibFailureText(const QString &text) { m_calibFailureText = text; }

    // Declared default true: the File menu gets "Print Settings…" and "Save Settings as PDF…",
    // the settings sheet.
    bool SettingsSheet() const { return m_settingsSheet; }
    void setSettingsSheet(bool sheet) { m_settingsSheet = sheet; }
    // The card's own steps, after the sheet's checklist for fitting the card. Empty by default.
    TStringList *SheetChecklist() const { return m_sheetChecklist; }
    void setSheetChecklist(TStringList *lines) { m_sheetChecklist->assign(lines); }

    // Called at the start of each calibration pass. Setting it runs UpdateTimer, which restarts
    // a running timer's interval.
    TNotifyEvent OnBeginCalib() const { return m_onBeginCalib; }
    void setOnBeginCalib(TNotifyEvent handler);
    // When assigned at Startup: the "Display ... Cards Installed" item atop "&File", the
    // installed-cards window, and the help text's pointer to them.
    TPCIEvent OnGetCardString() const { return m_onGetCardString; }
    void setOnGetCardString(TPCIEvent handler) { m_onGetCardString = std::move(handler); }
    TCalibEvent OnGetCalibString() const { return m_onGetCalibString; }
    void setOnGetCalibString(TCalibEvent handler) { m_onGetCalibString = std::move(handler); }
    // Stored only; the supporter never calls it.
    TNotifyEvent OnStopButtonClick() const { return m_onStopButtonClick; }
    void setOnStopButtonClick(TNotifyEvent handler) { m_onStopButtonClick = std::move(handler); }
    TNotifyEvent OnStartButtonClick() const { return m_onStartButtonClick; }
    void setOnStartButtonClick(TNotifyEvent handler) { m_onStartButtonClick = std::move(handler); }

    // Builds the header label and the help and support windows on the owning main window and
    // arms the timer that shows the help window; with OnGetCardString assigned also the
    // installed-cards item and window, listing the cards the driver library reports (none when
    // it cannot be bound). Does nothing in design mode. Throws EOutOfResources when no timer can
    // be had; everything else is built by then.
    void Startup();
    // Stops the timers, then starts them again for 100 ms: the help window's while it is pending,
    // the passes' while calibration runs.
    void UpdateTimer();
    // Hides the window of the control that sent it; a sender that is not a control throws
    // EInvalidCast.
    void HideParentForm(QObject *Sender);
    // Shows the installed-cards window and brings it to the front.
    void ShowCardsWindow(QObject *Sender);

    // Starts (true) or ends (false) the calibration passes; the same value changes nothing.
    void SetCalibrating(bool Value);
    // With ChangeButtons, gives every row's button its StartCaption ("Start" when it has none)
    // and OnStartButtonClick as its click handler (also when unassigned); then ends the run.
    void RestoreButtons();
    // Writes "Channel <n>", a tab and Text into line n of every row; missing lines are added
    // empty first.
    void ShowChannelResult(quint8 Channel, const QString &Text);
    // Adds a row for the passes to write to.
    void AddCalibRow(TCalibRow row);
    // Adds a row of the host's variables, which may be of any class derived from the one the row
    // needs (a TLabel * for the hidden control); a null argument or variable is passed over.
    template <typename Memo, typename Button, typename Hidden>
    requires std::convertible_to<Memo *, TMemo *> && std::convertible_to<Button *, TButton *> &&
        std::convertible_to<Hidden *, QWidget *>
    void AddCalibRow(Memo **ResultLines, Button **RowButton, Hidden **HiddenControl)
    {
        AddCalibRow({variable<TMemo>(ResultLines), variable<TButton>(RowButton),
                     variable<QWidget>(HiddenControl), QString()});
    }

    // What Startup built; none before it.
    QLabel *HeaderLabel() const;
    THelpForm *HelpForm() const;
    TTechForm *TechForm() const;
    // None when OnGetCardString was not assigned at Startup.
    TPCIForm *PCIForm() const;
    bool HelpPending() const;
    bool Calibrating() const;
    // Whether a tick is to come: the help window's or a pass's.
    bool TimerRunning() const;

    // CardNameB when UseCardNameB is true, else CardNameA.
    QString ModelName() const;
    // What the help and support windows show: the card's own text, else the built-in one for the
    // maker, the model and the support phrase.
    QByteArray helpDocumentShown() const;
    QString supportTextShown() const;
    static QString headerCaption(const QString &modelName, bool bSeries, bool cardFound);

signals:
    // A run starts (true) or ends (false).
    void calibratingChanged(bool calibrating);

private:
    template <typename Base, typename T> static std::function<Base *()> variable(T **pointer)
    {
        return [pointer]() -> Base * { return pointer ? *pointer : nullptr; };
    }

    QString m_companyName;
    QString m_cardNameA;
    QString m_cardNameB;
    bool m_useCardNameB = false;
    QString m_callHow;
    bool m_multiPort = false;
    quint8 m_channels = 8;
    bool m_changeButtons = true;
    bool m_bSeries = true;
    TStringList *m_helpDocument;
    TStringList *m_supportText;
    QString m_calibFailureCaption;
    QString m_calibFailureText;
    bool m_settingsSheet = true;
    TStringList *m_sheetChecklist;
    TPCIEvent m_onGetCardString;
    TCalibEvent m_onGetCalibString;
    TNotifyEvent m_onStopButtonClick;
    TNotifyEvent m_onStartButtonClick;
    TNotifyEvent m_onBeginCalib;
    std::unique_ptr<StartupWindows> m_windows;
    std::unique_ptr<CalibrationRun> m_run;
};

} // namespace SetupCtrls

Q_DECLARE_METATYPE(SetupCtrls::TPCIEvent)
Q_DECLARE_METATYPE(SetupCtrls::TCalibEvent)
