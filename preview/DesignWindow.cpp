// SPDX-License-Identifier: MIT
#include "DesignWindow.h"

#include "ClassRegistry.h"
#include "ComponentOutline.h"
#include "ComponentPalette.h"
#include "ComponentState.h"
#include "DesignEdits.h"
#include "DesignFactories.h"
#include "DesignSurface.h"
#include "FormClassName.h"
#include "FormError.h"
#include "FormTextEditor.h"
#include "FormTextParser.h"
#include "FormValueText.h"
#include "MessageBoxService.h"
#include "PreviewLoader.h"
#include "PropertyEditor.h"
#include "PropertyRows.h"
#include "TextEditCommand.h"
#include "address/AddressMemory.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"
#include "support/TSetupSupporter.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMetaProperty>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

using namespace SetupCtrls;

using namespace MessageBoxFlags;
using FormTree::ObjectNode;

// An entry is a class name, with a highlight type after the colon for markers. insertAt() takes it
// apart, whether it comes from a menu or from a drop on the surface.
const QByteArray DesignWindow::SettingsMarker = QByteArrayLiteral("TBoardHighlight:htSettings");
const QByteArray DesignWindow::OptionsMarker = QByteArrayLiteral("TBoardHighlight:htOptions");
const QByteArray DesignWindow::CalibrationMarker =
    QByteArrayLiteral("TBoardHighlight:htCalibration");
const QByteArray DesignWindow::Panel = QByteArrayLiteral("TRadioPanel");

namespace {

// Moves by the keyboard merge into one undo step per component.
constexpr int KeyboardMoves = 1;
// How far apart components added one after the other land.
constexpr int AddedOffset = 8;

// Values of different kinds are unequal even if they would be written alike. Binary data is
// compared as bytes, the rest by the text it would be written as.
bool sameValue(const FormTree::PropertyNode &a, const FormTree::PropertyNode &b)
{
    if (a.path != b.path || a.value.kind != b.value.kind)
        return false;
    if (a.value.kind == FormTree::Value::Binary)
        return a.value.binary == b.value.binary;
    return FormValueText::of(a.value) == FormValueText::of(b.value);
}

// The children are left out on purpose: load() asks this of the two roots to learn whether the
// form itself is unchanged and its window can stay. A changed order of the properties counts as a
// difference.
bool sameOwnProperties(const ObjectNode &a, const ObjectNode &b)
{
    return a.name == b.name && a.className == b.className &&
           std::equal(a.properties.cbegin(), a.properties.cend(), b.properties.cbegin(),
                      b.properties.cend(), sameValue);
}

// Both a name and a registered class are asked for, so that helper widgets a control makes for
// itself are not taken for components of the description.
bool isComponent(const QObject *object)
{
    return !object->objectName().isEmpty() &&
           ClassRegistry::contains(formClassName(*object->metaObject()));
}

// The components read into a form that lie in no other component.
QList<QPointer<QObject>> outermostComponents(const QObject *root)
{
    QList<QPointer<QObject>> found;
    // Passes through objects that are no components, such as the client area, and stops at each
    // component, whose children are deleted along with it.
    const std::function<void(const QObject *)> visit = [&](const QObject *object) {
        for (QObject *child : object->children()) {
            if (isComponent(child))
                found.append(child);
            else
                visit(child);
        }
    };
    visit(root);
    return found;
}

void walk(const ObjectNode &node, const std::function<void(const ObjectNode &)> &visit)
{
    visit(node);
    for (const ObjectNode &child : node.children)
        walk(child, visit);
}

} // namespace

DesignWindow::DesignWindow(const QString &path, const FormSchema::Schema &schema, QWidget *parent)
    : QMainWindow(parent), m_schema(schema), m_document(new DesignDocument(path, this)),
      m_errorLabel(new QLabel), m_palette(new ComponentPalette), m_outline(new ComponentOutline),
      m_properties(new PropertyEditor)
{
    setObjectName(QStringLiteral("DesignWindow"));
    m_errorLabel->setObjectName(QStringLiteral("PreviewError"));
    m_errorLabel->setStyleSheet(QStringLiteral("color: white; background: #b00000; padding: 4px"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorLabel->hide();
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_outline);
    splitter->addWidget(m_properties);
    splitter->setStretchFactor(1, 2);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_errorLabel);
    layout->addWidget(m_palette);
    layout->addWidget(splitter, 1);
    setCentralWidget(content);
    statusBar();
    // Fills the palette through addEntry(), so it has to run before its buttons are put in the tab
    // order below.
    buildMenus();
    // The palette first, then the components, their properties and the editor.
    QWidget *previous = nullptr;
    for (QWidget *button : m_palette->findChildren<QToolButton *>()) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_outline);
    setTabOrder(m_outline, m_properties->list());
    resize(440, 720);
    // Beside the form rather than over it, where the window manager lets a program choose.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width(), area.top());
    }

    connect(m_outline, &ComponentOutline::selectRequested, this, &DesignWindow::select);
    connect(m_properties, &PropertyEditor::valueRequested, this, &DesignWindow::setValue);
    connect(m_properties, &PropertyEditor::resetRequested, this, &DesignWindow::reset);
    connect(m_properties, &PropertyEditor::renameRequested, this, &DesignWindow::rename);
    connect(m_document, &DesignDocument::textChanged, this, &DesignWindow::refresh);
    // The form's window closing, and the program's marker painted (showAsProgram), are seen
    // here.
    qApp->installEventFilter(this);
    connect(m_document->undoStack(), &QUndoStack::cleanChanged, this, &DesignWindow::updateTitle);
    // The first reading of the document, which also makes the form's window. There is no selection
    // yet, so select() chooses one.
    refresh({});
}

DesignWindow::~DesignWindow()
{
    // The document tells of its history as it goes: while this is still a designer to hear it.
    delete m_document;
    // Both windows are made without a parent, so nothing else deletes them with this one.
    delete m_program;
    delete m_form;
}

void DesignWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    m_save = file->addAction(tr("&Save"), this, &DesignWindow::save);
    m_save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction *close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Quit);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QAction *undo = m_document->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document->undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    m_delete = editMenu->addAction(tr("&Delete"), this, &DesignWindow::deleteSelection);
    m_delete->setShortcut(QKeySequence::Delete);
    // Only where a component, not a text, is selected: on the form and in the components' list.
    m_delete->setShortcutContext(Qt::WidgetShortcut);
    // A shortcut limited to a widget works only where the action has been added to that widget.
    // showForm() does the same for each new surface.
    m_outline->addAction(m_delete);
    m_rename = editMenu->addAction(tr("Re&name"), this, &DesignWindow::renameSelection);
    m_rename->setShortcut(Qt::Key_F2);

    QMenu *insertMenu = menuBar()->addMenu(tr("&Insert"));
    const std::pair<const char *, QByteArray> entries[] = {
        {QT_TR_NOOP("&Settings Marker"), SettingsMarker},
        {QT_TR_NOOP("&Options Marker"), OptionsMarker},
        {QT_TR_NOOP("&Calibration Marker"), CalibrationMarker},
        {QT_TR_NOOP("&Panel"), Panel}};
    int number = 1;
    for (const auto &[text, entry] : entries) {
        QAction *action = insertMenu->addAction(tr(text));
        // The numbers follow the order of the table, from Ctrl+Shift+1 for the settings marker to
        // Ctrl+Shift+4 for the panel.
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | (Qt::Key_0 + number++)));
        // The entry is copied into the lambda, because the table is gone by the time the action is
        // triggered.
        connect(action, &QAction::triggered, this, [this, entry = entry] { insert(entry); });
        m_palette->addEntry(action, entry);
        // The panel has to stay last in the table: updateActions() takes the last action for the
        // one that needs no photograph.
        m_inserts.append(action);
    }

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *switchWindows = view->addAction(tr("Switch between &Form and Properties"), this,
                                             &DesignWindow::switchWindows);
    switchWindows->setShortcut(Qt::Key_F6);
    m_showAsProgram =
        view->addAction(tr("Show as the &Program Does"), this, &DesignWindow::showAsProgram);
    m_showAsProgram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    // The form's window has a menu of its own, the program's: the designer's keys work there too.
    for (QAction *action : {m_save, undo, redo, m_rename, switchWindows, m_showAsProgram})
        action->setShortcutContext(Qt::ApplicationShortcut);
    for (QAction *action : std::as_const(m_inserts))
        action->setShortcutContext(Qt::ApplicationShortcut);
}

// Runs after each change of the text, by an edit as well as by undo and redo. It parses the text,
// loads it into the form, then brings the outline, the surface and the properties in line with the
// tree.
void DesignWindow::refresh(const QByteArray &selection)
{
    const QByteArray &text = m_document->text();
    std::optional<ObjectNode> tree;
    if (!m_document->readError().isEmpty()) {
        showError(m_document->readError());
    } else {
        try {
            tree = FormTextParser::parse(text);
        } catch (const FormError &error) {
            showError(tr("Line %1: %2").arg(error.line()).arg(error.message()));
        }
    }
    // A version that does not read leaves the last good form on screen, with its fault.
    if (tree && load(text, *tree)) {
        // Replaced after load() has succeeded, since load() compares the new tree with the old
        // one. The text is kept beside it as the one to return to when a later version does not
        // read.
        m_tree = std::move(tree);
        m_shownText = text;
        m_error.clear();
        m_errorLabel->hide();
    } else if (tree) {
        // load() has left the reader's message in m_error; this puts it on view.
        showError(m_error);
    }
    // After a fault this is the tree of the last good text, which is also what the form shows.
    if (m_tree) {
        m_outline->showTree(*m_tree);
        const QList<QWidget *> controls = selectableControls();
        // Passed on after each refresh, because a reload deletes the former controls and makes new
        // ones.
        m_surface->setControls(controls);
        QList<QWidget *> markers;
        std::copy_if(
            controls.cbegin(), controls.cend(), std::back_inserter(markers),
            [](const QWidget *control) { return qobject_cast<const TBoardHighlight *>(control); });
        m_surface->setMarkers(markers);
        // Without a name the current selection is kept; select() falls back to another if that
        // object no longer exists.
        select(selection.isEmpty() ? m_selection : selection);
    }
    updateTitle();
    updateActions();
    emit reloaded();
}

bool DesignWindow::load(const QByteArray &text, const ObjectNode &tree)
{
    // Two ways to show a text: if the form's own properties are unchanged, its components are
    // replaced inside the standing window; otherwise a new window is built and takes the place of
    // the old one.
    if (m_form && m_tree && sameOwnProperties(*m_tree, tree)) {
        // The window stays, and with it the focus and the place the window manager gave it,
        // which the form's own Left and Top would take back, and its size, which read without
        // the menu would leave the menu bar out of its height.
        const QPoint place = m_form->pos();
        const QSize size = m_form->size();
        // Detached before the components go, as the menu may be among them.
        m_form->setMenu(nullptr);
        // Deleting one component may take another of the list with it. Its guarded pointer is then
        // null, and deleting null does nothing.
        for (const QPointer<QObject> &component : outermostComponents(m_form))
            delete component;
        m_error = readInto(m_form, text);
        if (m_error.isEmpty()) {
            m_form->move(place);
            m_form->resize(size);
            adoptForm(m_form);
            return true;
        }
        // Tells edit(), which is waiting for its push to return, that the new text was refused.
        m_loadFailed = true;
        // What a refused read went through may still point at what it took apart: a new form
        // shows the text that read before.
        const QString fault = m_error;
        auto *form = new TPreviewForm(nullptr, TPreviewForm::WithoutSupporters);
        ComponentState::setDesigning(form, true);
        readInto(form, m_shownText);
        showForm(form);
        m_error = fault;
        return false;
    }
    // The new form is read while the old one still stands, so a text that is refused costs nothing
    // but the new form.
    auto *form = new TPreviewForm(nullptr, TPreviewForm::WithoutSupporters);
    ComponentState::setDesigning(form, true);
    m_error = readInto(form, text);
    if (!m_error.isEmpty()) {
        delete form;
        m_loadFailed = true;
        return false;
    }
    showForm(form);
    return true;
}

QString DesignWindow::readInto(TPreviewForm *form, const QByteArray &text) const
{
    // Turns each failure into a message; an empty string means that the text was read. FormError
    // is caught first because it can name the line.
    try {
        PreviewLoader::read(form, text, m_document->fileName());
    } catch (const FormError &error) {
        return tr("Line %1: %2").arg(error.line()).arg(error.message());
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void DesignWindow::showForm(TPreviewForm *form)
{
    // The old surface lies in the old form's client area and goes with it, which is why a new one
    // is made and connected below.
    delete m_form;
    m_form = form;
    // Kept for eventFilter(), which recognises the window by its address.
    m_formWindow = form;
    // A form is designed at its own size, even one its program shows maximised.
    form->setWindowState(Controls::wsNormal);
    m_surface = new DesignSurface(form->clientArea());
    connect(m_surface, &DesignSurface::selectRequested, this, [this](QWidget *control) {
        // A click beside the controls selects the form itself, under the name of the tree's root.
        select(control ? control->objectName().toUtf8() : (m_tree ? m_tree->name : QByteArray()));
    });
    connect(m_surface, &DesignSurface::parentRequested, this, [this] {
        // The root has no parent, so Escape does nothing when the form is already selected.
        if (const ObjectNode *parent =
                m_tree ? DesignEdits::parentOf(*m_tree, m_selection) : nullptr)
            select(parent->name);
    });
    connect(m_surface, &DesignSurface::propertiesRequested, this, [this] {
        activateWindow();
        raise();
        m_properties->list()->setFocus(Qt::OtherFocusReason);
    });
    connect(m_surface, &DesignSurface::geometryRequested, this, &DesignWindow::place);
    connect(m_surface, &DesignSurface::entryDropped, this,
            [this](const QByteArray &entry, const QPoint &point) { insertAt(entry, point); });
    // Gives the Delete key its effect on the form; the action's shortcut is limited to the widgets
    // that hold it.
    m_surface->addAction(m_delete);
    // Needs the surface, which it leaves as it is and raises above the controls.
    adoptForm(form);
    form->show();
    keepFormBeside();
    m_surface->setFocus(Qt::OtherFocusReason);
}

void DesignWindow::keepFormBeside()
{
    // The form made in the constructor comes before this window is visible, so showEvent() calls
    // this again.
    if (!isVisible() || !m_form || !m_form->frameGeometry().intersects(frameGeometry()))
        return;
    // With this window at 1000 and a form 600 wide, the form goes to 400. With this window at 300
    // the result would be -300, and the left edge of the screen is taken instead, even if the two
    // then overlap.
    const int left = std::max(screen()->availableGeometry().left(),
                              frameGeometry().left() - m_form->frameGeometry().width());
    m_form->move(left, m_form->frameGeometry().top());
}

void DesignWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    keepFormBeside();
}

void DesignWindow::adoptForm(TPreviewForm *form)
{
    // Runs after each successful read, since the controls are new each time. Hidden widgets that
    // are no components stay hidden, as they are the inner parts of a control.
    for (QWidget *widget : form->clientArea()->findChildren<QWidget *>()) {
        if (widget == m_surface)
            continue;
        // Keys and clicks belong to the surface: no control of the form takes the focus.
        widget->setFocusPolicy(Qt::NoFocus);
        // In a designer every control is on view, also one its program shows only later.
        if (widget->isHidden() && isComponent(widget))
            widget->show();
    }
    // The controls just read are younger children of the client area and would otherwise lie above
    // the surface.
    m_surface->raise();
}

void DesignWindow::showError(const QString &error)
{
    // While this is set, edit() refuses to work and updateActions() disables what would change the
    // text, until a refresh succeeds. Undo stays available.
    m_error = error;
    m_errorLabel->setText(error);
    m_errorLabel->show();
    updateTitle();
    updateActions();
    // Where an editor's build output would show it.
    std::fprintf(stderr, "%s: %s\n", qPrintable(m_document->path()), qPrintable(error));
}

void DesignWindow::updateTitle()
{
    // Qt shows its mark for unsaved changes in place of [*], according to setWindowModified().
    const QString title = tr("Form Designer - %1[*]").arg(m_document->fileName());
    setWindowTitle(m_error.isEmpty() ? title : tr("%1 - %2").arg(title, m_error));
    setWindowModified(m_document->isModified());
}

void DesignWindow::updateActions()
{
    const bool editable = m_tree && m_error.isEmpty();
    // Markers can be inserted only where a photograph is there to hold them; the panel goes
    // without one.
    const bool hasBoard = m_form && m_form->findChild<TBoardImage *>();
    for (QAction *action : std::as_const(m_inserts))
        action->setEnabled(editable && (action == m_inserts.last() || hasBoard));
    // The form itself can be renamed but not deleted.
    m_delete->setEnabled(editable && m_tree && m_selection != m_tree->name);
    m_rename->setEnabled(editable);
    m_showAsProgram->setEnabled(editable);
    m_properties->setEnabled(editable);
}

void DesignWindow::select(const QByteArray &name)
{
    if (!m_tree)
        return;
    // Copied first, because the name passed in may be m_selection itself.
    QByteArray chosen = name;
    if (chosen.isEmpty() || !DesignEdits::find(*m_tree, chosen)) {
        // The photograph's markers first.
        const QList<QWidget *> controls = selectableControls();
        // The first marker, else the first other control, else the form.
        chosen = controls.isEmpty() ? m_tree->name : controls.front()->objectName().toUtf8();
    }
    m_selection = chosen;
    updateSelectionViews();
    updateActions();
}

void DesignWindow::updateSelectionViews()
{
    // A component that is no control on the form gives null here, so the surface draws no frame,
    // while the outline and the properties still show it.
    if (m_surface)
        m_surface->setSelected(controlOf(m_selection));
    m_outline->select(m_selection);
    if (const ObjectNode *node = DesignEdits::find(*m_tree, m_selection))
        m_properties->showComponent(
            m_selection, PropertyRows::of(m_schema, *m_tree, *node, objectOf(m_selection)));
    if (m_surface) {
        // The focus stays on the surface while the selection changes, so a screen reader would
        // notice nothing. The new description and the event tell it what is selected.
        m_surface->setAccessibleDescription(describe(m_selection));
        QAccessibleEvent event(m_surface.data(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString DesignWindow::describe(const QByteArray &name) const
{
    const ObjectNode *node = m_tree ? DesignEdits::find(*m_tree, name) : nullptr;
    if (!node)
        return {};
    const QString named = QString::fromUtf8(node->name);
    const QString className = QString::fromUtf8(node->className);
    const QWidget *control = controlOf(name);
    // A component without a place on the form is described by its name and class alone. For a
    // control, the position is the one in its parent.
    if (!control)
        return tr("%1, %2").arg(named, className);
    return tr("%1, %2, left %3, top %4, %5 by %6 pixels")
        .arg(named, className)
        .arg(control->x())
        .arg(control->y())
        .arg(control->width())
        .arg(control->height());
}

QObject *DesignWindow::objectOf(const QByteArray &name) const
{
    if (!m_form || name.isEmpty())
        return nullptr;
    // findChild() searches the descendants and not the form itself, so the root is answered here.
    if (m_tree && name == m_tree->name)
        return m_form;
    return m_form->findChild<QObject *>(QString::fromUtf8(name));
}

QWidget *DesignWindow::controlOf(const QByteArray &name) const
{
    // Leaves out the form itself and any widget outside the client area, which the surface does
    // not cover.
    auto *widget = qobject_cast<QWidget *>(objectOf(name));
    return widget && widget != m_form && m_form->clientArea()->isAncestorOf(widget) ? widget
                                                                                    : nullptr;
}

QList<QWidget *> DesignWindow::selectableControls() const
{
    QList<QWidget *> markers;
    QList<QWidget *> others;
    if (m_tree) {
        // Each of the two groups keeps the order of the file. The result sets the order in which
        // Tab walks the controls, and its first entry is what select() falls back to.
        walk(*m_tree, [&](const ObjectNode &node) {
            if (QWidget *control = controlOf(node.name))
                (qobject_cast<TBoardHighlight *>(control) ? markers : others).append(control);
        });
    }
    return markers + others;
}

// The way by which the window's methods change the text. The change is made on an editor of its
// own, checked, and then pushed as an undo command. Returns false when it is refused, with the
// reason shown; true also when there was nothing to change.
bool DesignWindow::edit(const QString &description,
                        const std::function<void(FormTextEditor &)> &change,
                        const QByteArray &selectionAfter, int mergeId)
{
    // The tree belongs to the last good text. While a fault is shown it may not match the
    // document, and edits worked out from it could land in the wrong place.
    if (!m_tree || !m_error.isEmpty())
        return false;
    try {
        FormTextEditor editor(m_document->text());
        change(editor);
        // No command is pushed for this, so the history gets no empty step.
        if (editor.changes().isEmpty())
            return true;
        // Faults the text already had do not block an edit, so a faulty description can be mended
        // step by step.
        const QList<FormError> faults =
            DesignEdits::newFaults(m_schema, m_document->text(), editor.text());
        if (!faults.isEmpty()) {
            refuse(tr("Line %1: %2").arg(faults.front().line()).arg(faults.front().message()));
            return false;
        }
        QUndoStack *stack = m_document->undoStack();
        // Cleared before the push, because QUndoStack::push() carries the command out at once: the
        // document's text changes, refresh() runs, and load() may set the flag before push()
        // returns.
        m_loadFailed = false;
        stack->push(new TextEditCommand(m_document, description, editor.changes(), m_selection,
                                        selectionAfter, mergeId));
        if (m_loadFailed) {
            // The reader refused what the check let through: the edit goes, and so does its
            // place in the history.
            const QString fault = m_error;
            // The stack hands out its commands as const, and index() - 1 is the one just carried
            // out.
            auto *command = const_cast<TextEditCommand *>(
                static_cast<const TextEditCommand *>(stack->command(stack->index() - 1)));
            command->discard();
            // Brings the former text back and with it another refresh(), which clears m_error when
            // it succeeds. That is why the message was copied beforehand.
            stack->undo();
            refuse(fault);
            return false;
        }
        m_properties->showMessage({});
        statusBar()->clearMessage();
        return true;
    } catch (const FormError &error) {
        refuse(error.line() ? tr("Line %1: %2").arg(error.line()).arg(error.message())
                            : error.message());
        return false;
    }
}

void DesignWindow::refuse(const QString &message)
{
    const QString text = tr("Not changed: %1").arg(message);
    // m_error is left alone: a refused edit changes nothing in the document, so editing can go on.
    statusBar()->showMessage(text);
    m_properties->showMessage(text);
}

void DesignWindow::place(QWidget *control, const QRect &from, const QRect &to, bool byKeyboard)
{
    // Taken before the edit, which reloads the form and may delete the control.
    const QByteArray name = control->objectName().toUtf8();
    const QString description = from.size() == to.size()
                                    ? tr("Move %1").arg(control->objectName())
                                    : tr("Resize %1").arg(control->objectName());
    // The control has its say, as in any form designer: a photograph in design mode takes the
    // height of its picture's proportion as it paints. What it takes is what is written.
    control->setGeometry(to);
    // repaint() paints at once where update() would wait, so a height the control changes as it
    // paints is already in the geometry read next.
    control->repaint();
    const QRect taken = control->geometry();
    const QPointer<QWidget> guard(control);
    // After a refused edit the text still has the old geometry, so the control is put back,
    // provided the reload has not deleted it.
    if (!edit(
            description,
            [&](FormTextEditor &editor) { DesignEdits::place(editor, name, from, taken); }, name,
            byKeyboard ? KeyboardMoves : -1) &&
        guard)
        guard->setGeometry(from);
}

void DesignWindow::setValue(const QByteArray &name, const QByteArray &path,
                            const QByteArrayList &value)
{
    const ObjectNode *node = m_tree ? DesignEdits::find(*m_tree, name) : nullptr;
    if (!node)
        return;
    // The root is recognised by its address in the tree; schemaClass() has to be told whether the
    // object is the form.
    const auto property = PropertyRows::propertyOf(
        m_schema, PropertyRows::schemaClass(m_schema, *node, node == &*m_tree), path);
    // A reference to another object goes through the living component first. Other values are
    // written to the text straight away and reach the component with the reload.
    if (property && property->kind == FormSchema::Property::Reference && value.size() == 1)
        return setReference(name, path, value.front());
    edit(
        tr("Set %1 of %2").arg(QString::fromUtf8(path), QString::fromUtf8(name)),
        [&](FormTextEditor &editor) { editor.setProperty(name, path, value); }, name);
}

void DesignWindow::setReference(const QByteArray &name, const QByteArray &path,
                                const QByteArray &target)
{
    // The component is told first, as in any form designer: it may refuse the object, or ask
    // whether its linked components take it too. The description then says what they took.
    QObject *component = objectOf(name);
    if (!component)
        return;
    const int index = component->metaObject()->indexOfProperty(path.constData());
    if (index < 0)
        return;
    const QMetaProperty property = component->metaObject()->property(index);
    // An empty or unknown name gives null, which clears the reference.
    QObject *object = objectOf(target);
    // The variant is built with the property's own pointer type, from the address of the pointer,
    // since the class referred to is not known here.
    QVariant value(property.metaType(), &object);
    try {
        property.write(component, value);
    } catch (const std::exception &error) {
        refuse(QString::fromUtf8(error.what()));
        return;
    }
    const QByteArray schemaClass =
        PropertyRows::schemaClass(m_schema, *DesignEdits::find(*m_tree, name), false);
    edit(
        tr("Set %1 of %2").arg(QString::fromUtf8(path), QString::fromUtf8(name)),
        [&](FormTextEditor &editor) {
            // Setting one component may have changed others linked to it, so the living value of
            // each object of the same class is compared with the one in the tree. The differences
            // go into one edit, which is one undo step.
            walk(*m_tree, [&](const ObjectNode &node) {
                if (node.className.isEmpty() ||
                    PropertyRows::schemaClass(m_schema, node, &node == &*m_tree) != schemaClass)
                    return;
                QObject *live = objectOf(node.name);
                if (!live)
                    return;
                const auto *held = live->property(path.constData()).value<QObject *>();
                const QByteArray now = held ? held->objectName().toUtf8() : QByteArray();
                QByteArray written;
                for (const FormTree::PropertyNode &stored : node.properties) {
                    // Stays empty when the description has no such line, which then equals a
                    // living component that holds nothing.
                    if (stored.path == path && stored.value.kind == FormTree::Value::Ident)
                        written = stored.value.ident;
                }
                // If the text says RadioPanel1 and the component holds it, nothing is written. If
                // it holds nothing, the line is removed; if it holds RadioPanel2, the line is set
                // to that.
                if (now == written)
                    return;
                if (now.isEmpty())
                    editor.removeProperty(node.name, path);
                else
                    editor.setProperty(node.name, path, {now});
            });
        },
        name);
}

void DesignWindow::reset(const QByteArray &name, const QByteArray &path)
{
    // Without its line the property is not set when the form is read again, so the component keeps
    // the value its class starts with.
    edit(
        tr("Reset %1 of %2").arg(QString::fromUtf8(path), QString::fromUtf8(name)),
        [&](FormTextEditor &editor) { editor.removeProperty(name, path); }, name);
}

void DesignWindow::rename(const QByteArray &name, const QByteArray &newName)
{
    if (newName == name)
        return;
    edit(
        tr("Rename %1 to %2").arg(QString::fromUtf8(name), QString::fromUtf8(newName)),
        [&](FormTextEditor &editor) {
            // The tree passed on is the one from before the change. The new name is also given as
            // the selection, since the old one is no longer found after the reload.
            DesignEdits::rename(editor, m_schema, *m_tree, name, newName);
        },
        newName);
}

void DesignWindow::deleteSelection()
{
    if (!m_tree || m_selection == m_tree->name)
        return;
    // A copy, because the reload within the edit changes m_selection.
    const QByteArray name = m_selection;
    const ObjectNode *parent = DesignEdits::parentOf(*m_tree, name);
    // The name is copied now: the change of text replaces m_tree, and the pointer to the parent
    // would dangle.
    const QByteArray after = parent ? parent->name : QByteArray();
    edit(
        tr("Delete %1").arg(QString::fromUtf8(name)),
        [&](FormTextEditor &editor) { DesignEdits::remove(editor, m_schema, *m_tree, name); },
        after);
}

void DesignWindow::renameSelection()
{
    // F2 works in the form's window too, while the name is edited in this one.
    if (!isActiveWindow()) {
        activateWindow();
        raise();
    }
    m_properties->edit(PropertyEditor::NamePath);
}

void DesignWindow::insert(const QByteArray &entry)
{
    insertAt(entry, std::nullopt);
}

void DesignWindow::insertAt(const QByteArray &entry, std::optional<QPoint> point)
{
    if (!m_tree || !m_form || !m_surface)
        return;
    const QByteArrayList parts = entry.split(':');
    const QByteArray className = parts.front();
    // Empty for an entry without a colon, as for the panel.
    const QByteArray type = parts.value(1);
    const bool marker = className == formClassName(TBoardHighlight::staticMetaObject);
    QWidget *container = m_form->clientArea();
    QByteArray containerName = m_tree->name;
    if (marker) {
        // On the photograph under the drop, or the selected one, or the first.
        QWidget *at = point ? m_surface->controlAt(*point) : controlOf(m_selection);
        // Climbs from the control that was hit to the photograph around it, and ends with null on
        // reaching the client area. A drop on a marker therefore lands on the photograph beneath
        // it.
        while (at && !qobject_cast<TBoardImage *>(at))
            at = at->parentWidget() == m_form->clientArea() ? nullptr : at->parentWidget();
        // The first photograph is a stand-by for the menu alone. A drop beside every photograph is
        // refused, as the place was chosen by hand.
        if (!at && !point)
            at = m_form->findChild<TBoardImage *>();
        if (!at) {
            refuse(tr("A marker goes on a photograph."));
            return;
        }
        container = at;
        containerName = at->objectName().toUtf8();
    }
    // The size the class gives a new component.
    const std::unique_ptr<QObject> sample(ClassRegistry::create(className));
    // The sample is made to be measured and compared with, and is deleted on return. The real
    // component comes into being when the changed text is read.
    const auto *sampleWidget = qobject_cast<QWidget *>(sample.get());
    if (!sampleWidget)
        return;
    QRect geometry(QPoint(), sampleWidget->size());
    if (point) {
        // The drop point is known to the surface and needed in the container. Both lie in the
        // form, so it goes through the form's coordinates.
        geometry.moveCenter(container->mapFrom(m_form, m_surface->mapTo(m_form, *point)));
        // Where a moved marker stops, at its photograph's edges.
        if (marker)
            geometry = DesignGeometry::keptWithin(geometry, container->rect());
    } else {
        geometry.moveCenter(container->rect().center());
        if (!marker)
            geometry.moveTopLeft({AddedOffset, AddedOffset});
        // Compares the top left corner with siblings of exactly the same class, so a component of
        // another class there is no obstacle.
        const auto taken = [&](const QRect &place) {
            for (const QObject *child : container->children()) {
                const auto *sibling = qobject_cast<const QWidget *>(child);
                if (sibling && sibling->metaObject() == sample->metaObject() &&
                    sibling->geometry().topLeft() == place.topLeft())
                    return true;
            }
            return false;
        };
        // Panels added one after the other land at (8, 8), (16, 16) and (24, 24). The siblings are
        // finite in number, so the loop ends.
        while (taken(geometry))
            geometry.translate(AddedOffset, AddedOffset);
    }
    const QByteArray name = DesignEdits::freeName(*m_tree, className);
    QList<FormTextEditor::Assignment> properties{
        {"Left", {FormValueText::integer(geometry.x())}},
        {"Top", {FormValueText::integer(geometry.y())}},
        {"Width", {FormValueText::integer(geometry.width())}},
        {"Height", {FormValueText::integer(geometry.height())}}};
    if (marker) {
        // A settings marker gets no HighlightType line and keeps the value its class starts with.
        if (type != "htSettings")
            properties.append(FormTextEditor::Assignment{"HighlightType", {type}});
        properties.append(
            FormTextEditor::Assignment{"Title", {FormValueText::string(QString::fromUtf8(name))}});
    }
    edit(
        tr("Add %1").arg(QString::fromUtf8(name)),
        [&](FormTextEditor &editor) {
            editor.insertObject(containerName, name, className, properties);
        },
        name);
}

bool DesignWindow::save()
{
    if (m_document->save()) {
        statusBar()->showMessage(tr("Saved %1.").arg(m_document->fileName()));
        return true;
    }
    // A save can fail without a message; nothing is shown then, but the caller still learns that
    // it failed.
    if (!m_document->saveError().isEmpty())
        MessageBoxService::show(m_document->saveError(), tr("Form Designer"), MB_OK | MB_ICONERROR);
    return false;
}

void DesignWindow::showAsProgram()
{
    // The earlier program window goes first, so that at most one is open, even if the new one
    // cannot be read.
    delete m_program;
    if (!m_tree || !m_error.isEmpty())
        return;
    auto *program = new TPreviewForm(nullptr, TPreviewForm::WithoutSupporters);
    program->setAttribute(Qt::WA_DeleteOnClose);
    try {
        // Lives for the reading only. It ends with the block, also when the reader throws, and the
        // factories make components in design mode again.
        const DesignFactories::RunTime runTime;
        // Reads the text as it stands in the designer, with changes not yet saved.
        PreviewLoader::read(program, m_document->text(), m_document->fileName());
    } catch (const std::exception &error) {
        delete program;
        refuse(QString::fromUtf8(error.what()));
        return;
    }
    // As the program's main window does as it first comes up: each switch drawing is paired
    // with its field, which tells the popup's status line of the address typed. What it keeps
    // goes into the designer's own settings, not the card program's.
    const auto *supporter = program->findChild<TSetupSupporter *>();
    AddressMemory::attach(*program, supporter ? supporter->ModelName() : QString());
    m_program = program;
    // The marker whose popup to open: the selected one, or the one whose panel is selected.
    QPointer<TBoardHighlight> marker =
        program->findChild<TBoardHighlight *>(QString::fromUtf8(m_selection));
    if (!marker) {
        auto *panel = program->findChild<QWidget *>(QString::fromUtf8(m_selection));
        // The selection may be a control inside a panel, so this climbs to the panel around it, or
        // to null.
        while (panel && !qobject_cast<TRadioPanel *>(panel))
            panel = panel->parentWidget();
        for (TBoardHighlight *candidate : program->findChildren<TBoardHighlight *>()) {
            // Without the test for a panel, a marker that has none would match the null and its
            // popup would be opened.
            if (panel && candidate->RadioPanel() == panel) {
                marker = candidate;
                break;
            }
        }
    }
    // As a user would, pointing at it and clicking it, once it is on screen and has taken its
    // place in the menu.
    m_popupMarker = marker;
    // The marker has to be noted before this, as eventFilter() waits for its first painting.
    // Without a marker the form is shown and nothing is opened.
    program->show();
}

void DesignWindow::switchWindows()
{
    // From the form the last lines lead back to the properties, so one key goes both ways.
    if (m_form && !m_form->isActiveWindow()) {
        m_form->activate();
        if (m_surface)
            m_surface->setFocus(Qt::OtherFocusReason);
        return;
    }
    activateWindow();
    raise();
    m_properties->list()->setFocus(Qt::OtherFocusReason);
}

bool DesignWindow::eventFilter(QObject *watched, QEvent *event)
{
    // This sees the events of every object, also of one being destroyed: it is compared by
    // address and class name only, never cast to a class it may no longer be.
    switch (event->type()) {
    case QEvent::Close:
        // Once closeEvent() has set m_closing, the form's window may close. Before that its
        // closing is turned into closing this window, which asks about unsaved changes.
        if (!m_closing && watched == m_formWindow) {
            // The form's window is half of the designer: closing it closes the designer.
            event->ignore();
            // Put off until the event loop runs again, so that the question does not come up in
            // the middle of the form's own close event.
            QTimer::singleShot(0, this, &QWidget::close);
            return true;
        }
        break;
    case QEvent::Paint:
        if (m_popupMarker && watched == m_popupMarker.data()) {
            QPointer<TBoardHighlight> marker = m_popupMarker;
            // Cleared at once, so that further paintings of the marker do not open the popup
            // again.
            m_popupMarker = nullptr;
            // Run after the painting is over. The marker is the timer's context, so the call is
            // dropped if the marker is deleted first.
            QTimer::singleShot(0, marker, [marker] {
                marker->MouseEnter();
                marker->Click();
            });
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void DesignWindow::closeEvent(QCloseEvent *event)
{
    if (m_document->isModified()) {
        const int answer = MessageBoxService::show(
            tr("Save the changes to %1 before closing?").arg(m_document->fileName()),
            tr("Form Designer"), MB_YESNOCANCEL | MB_ICONQUESTION);
        // The window stays open on Cancel and also when saving was asked for but failed. With No
        // it closes and the changes are lost.
        if (answer == IDCANCEL || (answer == IDYES && !save())) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
    // The form and its tool windows would keep the program running.
    if (event->isAccepted()) {
        // Set before quitting, so that eventFilter() lets the form's window close instead of
        // starting another close of this one.
        m_closing = true;
        QCoreApplication::quit();
    }
}
