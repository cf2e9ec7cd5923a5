// SPDX-License-Identifier: MIT
#pragma once

#include "DesignDocument.h"
#include "DesignSurface.h"
#include "FormSchema.h"
#include "FormTree.h"
#include "TPreviewForm.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <optional>

class ComponentOutline;
class ComponentPalette;
class PropertyEditor;
class QLabel;

namespace SetupCtrls {
class FormTextEditor;
class TBoardHighlight;
} // namespace SetupCtrls

// The form designer: the form being designed in a window of its own, as its program shows it
// but with every component in design mode and a design surface over it, and this window beside
// it with the palette, the description's components and the selected one's properties. Every
// change is an edit of the description's text, checked against the schema of the kit's classes
// before it is made, undoable, and saved with only the lines it touched.
class DesignWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The palette's entries: a class, with a marker's highlight type after a colon.
    static const QByteArray SettingsMarker;
    static const QByteArray OptionsMarker;
    static const QByteArray CalibrationMarker;
    static const QByteArray Panel;

    DesignWindow(const QString &path, const SetupCtrls::FormSchema::Schema &schema,
                 QWidget *parent = nullptr);
    ~DesignWindow() override;

    // The form being designed; null while no version of the file has loaded.
    TPreviewForm *form() const { return m_form; }
    DesignSurface *surface() const { return m_surface; }
    PropertyEditor *properties() const { return m_properties; }
    ComponentOutline *outline() const { return m_outline; }
    DesignDocument *document() const { return m_document; }
    QByteArray selection() const { return m_selection; }
    // The fault of the last load, "Line n: ..."; empty when it loaded.
    QString error() const { return m_error; }
    // The form as its program shows it (showAsProgram); null when it is not open.
    TPreviewForm *programView() const { return m_program; }

public slots:
    void select(const QByteArray &name);
    bool save();
    // Opens the form as its program shows it, with the popup of the selected marker (or of the
    // marker whose panel is selected) open.
    void showAsProgram();
    // Adds a palette entry's component at a free place: a marker on the selected photograph (or
    // the first), a panel on the form.
    void insert(const QByteArray &entry);
    void deleteSelection();
    // Puts the focus in the selected component's name.
    void renameSelection();

signals:
    // After every load of the form, good or not.
    void reloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void refresh(const QByteArray &selection);
    // Reads the text into the form, keeping its window when the form's own properties stay as
    // they were; false, with the fault in m_error, when the reader refuses it.
    bool load(const QByteArray &text, const SetupCtrls::FormTree::ObjectNode &tree);
    // The fault the reader finds, "Line n: ..."; empty when the text read.
    QString readInto(TPreviewForm *form, const QByteArray &text) const;
    void showForm(TPreviewForm *form);
    void adoptForm(TPreviewForm *form);
    // Moves the form to the left of this window where they overlap.
    void keepFormBeside();
    void showError(const QString &error);
    void updateTitle();
    void updateActions();
    void updateSelectionViews();
    QString describe(const QByteArray &name) const;
    QObject *objectOf(const QByteArray &name) const;
    QWidget *controlOf(const QByteArray &name) const;
    QList<QWidget *> selectableControls() const;
    bool edit(const QString &description,
              const std::function<void(SetupCtrls::FormTextEditor &)> &change,
              const QByteArray &selectionAfter, int mergeId = -1);
    void refuse(const QString &message);
    void place(QWidget *control, const QRect &from, const QRect &to, bool byKeyboard);
    void setValue(const QByteArray &name, const QByteArray &path, const QByteArrayList &value);
    void setReference(const QByteArray &name, const QByteArray &path, const QByteArray &target);
    void reset(const QByteArray &name, const QByteArray &path);
    void rename(const QByteArray &name, const QByteArray &newName);
    void insertAt(const QByteArray &entry, std::optional<QPoint> point);
    void switchWindows();

    SetupCtrls::FormSchema::Schema m_schema;
    DesignDocument *m_document;
    // The text the form was last read from, and its tree.
    std::optional<SetupCtrls::FormTree::ObjectNode> m_tree;
    QByteArray m_shownText;
    QPointer<TPreviewForm> m_form;
    // The same, as the event filter compares them with what it sees.
    QPointer<QWidget> m_formWindow;
    QPointer<DesignSurface> m_surface;
    QPointer<TPreviewForm> m_program;
    // The marker of the program's view whose popup opens once it is painted.
    QPointer<SetupCtrls::TBoardHighlight> m_popupMarker;
    QByteArray m_selection;
    QString m_error;
    bool m_loadFailed = false;
    bool m_closing = false;
    QLabel *m_errorLabel;
    ComponentPalette *m_palette;
    ComponentOutline *m_outline;
    PropertyEditor *m_properties;
    QAction *m_save = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_rename = nullptr;
    QAction *m_showAsProgram = nullptr;
    QList<QAction *> m_inserts;
};
