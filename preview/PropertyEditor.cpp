// SPDX-License-Identifier: MIT
#include "PropertyEditor.h"

#include "FormValueText.h"
#include "TColor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

using namespace SetupCtrls;

using FormSchema::Property;

// Shows a component's rows in a tree and edits the current one in a page of a stacked widget.
// showComponent() rebuilds the tree and ends in showCurrent(), which picks and fills the page by
// the row's kind. A commit method then turns what was entered into a value and emits a request,
// while m_rows stays as it was until showComponent() or clear() replaces it. The line, number and
// colour fields remember in a Shown record which row they were filled for; the other editors act
// on the row that is current at the commit.
const QByteArray PropertyEditor::NamePath = QByteArrayLiteral("Name");

namespace {

// Column 0 of a row holds the full path under this role. A row made only as a group's heading has
// none, so currentPath() is empty for it.
constexpr int PathRole = Qt::UserRole;
constexpr int MaxShownValue = 120;

QString shownValue(const QByteArrayList &text)
{
    QString value = QString::fromUtf8(text.join(' '));
    // Shortens the list's text only, 121 characters becoming 120 and an ellipsis; the editors are
    // filled from the row itself.
    if (value.size() > MaxShownValue)
        value = value.left(MaxShownValue) + QChar(0x2026);
    return value;
}

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline of width 15 covers pixels 0 to 15, which is the whole edge of the
    // 16-pixel square.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

TColor colourValue(const QColor &colour)
{
    // Blue goes in the high byte and red in the low one, the reverse of a QRgb: red 255, green
    // 128, blue 0 gives 0x0080FF.
    return TColor(colour.blue() << 16 | colour.green() << 8 | colour.red());
}

} // namespace

PropertyEditor::PropertyEditor(QWidget *parent)
    : QWidget(parent), m_list(new QTreeWidget), m_caption(new QLabel), m_pages(new QStackedWidget),
      m_fixed(new QLabel), m_line(new QLineEdit), m_number(new QSpinBox), m_flag(new QCheckBox),
      m_choice(new QComboBox), m_set(new QListWidget), m_lines(new QPlainTextEdit),
      m_applyLines(new QPushButton), m_colourText(new QLineEdit), m_chooseColour(new QPushButton),
      m_reset(new QPushButton), m_message(new QLabel)
{
    setObjectName(QStringLiteral("PropertyEditor"));
    m_list->setObjectName(QStringLiteral("PropertyList"));
    m_list->setAccessibleName(tr("Properties"));
    m_list->setHeaderLabels({tr("Property"), tr("Value")});
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &PropertyEditor::showCurrent);
    // On the Fixed page currentEditor() is the list itself, so activating such a row leaves the
    // focus where it is.
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (QWidget *editor = currentEditor(); editor && editor != m_list)
            editor->setFocus(Qt::OtherFocusReason);
    });
    // Kept by group name and not by component, so a group opened for one component is open for the
    // next one that has it, and stays open when the list is rebuilt.
    connect(m_list, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { m_expanded.append(item->text(0).toUtf8()); });
    connect(m_list, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { m_expanded.removeAll(item->text(0).toUtf8()); });

    m_fixed->setWordWrap(true);
    m_fixed->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A spin box goes from 0 to 99 unless told otherwise, and setValue() would clamp a row's
    // number to that.
    m_number->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_lines->setTabChangesFocus(true);
    m_applyLines->setText(tr("&Apply"));
    m_applyLines->setToolTip(
        QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
    m_chooseColour->setText(tr("C&hoose..."));
    m_chooseColour->setObjectName(QStringLiteral("ChooseColour"));
    m_reset->setText(tr("&Reset to Default"));
    m_reset->setObjectName(QStringLiteral("ResetProperty"));
    m_message->setObjectName(QStringLiteral("PropertyMessage"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    m_message->hide();

    auto *linesPage = new QWidget;
    auto *linesLayout = new QVBoxLayout(linesPage);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->addWidget(m_lines);
    linesLayout->addWidget(m_applyLines, 0, Qt::AlignRight);
    auto *colourPage = new QWidget;
    auto *colourLayout = new QHBoxLayout(colourPage);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    colourLayout->addWidget(m_colourText, 1);
    colourLayout->addWidget(m_chooseColour);
    // In the order of Page.
    for (QWidget *page :
         {static_cast<QWidget *>(m_fixed), static_cast<QWidget *>(m_line),
          static_cast<QWidget *>(m_number), static_cast<QWidget *>(m_flag),
          static_cast<QWidget *>(m_choice), static_cast<QWidget *>(m_set), linesPage, colourPage})
        m_pages->addWidget(page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_caption);
    layout->addWidget(m_pages);
    layout->addWidget(m_message);
    layout->addWidget(m_reset, 0, Qt::AlignLeft);

    // editingFinished also comes when the focus leaves an untouched field, which is why
    // commitLine(), commitNumber() and commitColour() first compare the text with their Shown
    // record.
    connect(m_line, &QLineEdit::editingFinished, this, &PropertyEditor::commitLine);
    connect(m_number, &QSpinBox::editingFinished, this, &PropertyEditor::commitNumber);
    // clicked and activated come from the user alone, so filling the check box or the combo box in
    // showCurrent() asks for nothing. itemChanged of the set also comes from code, and
    // showCurrent() has to block it.
    connect(m_flag, &QCheckBox::clicked, this, &PropertyEditor::commitFlag);
    connect(m_choice, &QComboBox::activated, this, &PropertyEditor::commitChoice);
    connect(m_set, &QListWidget::itemChanged, this, &PropertyEditor::commitSet);
    connect(m_applyLines, &QPushButton::clicked, this, &PropertyEditor::commitLines);
    m_lines->installEventFilter(this);
    connect(m_colourText, &QLineEdit::editingFinished, this, &PropertyEditor::commitColour);
    connect(m_chooseColour, &QPushButton::clicked, this, &PropertyEditor::chooseColour);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (const PropertyRows::Row *row = currentRow())
            emit resetRequested(m_name, row->path);
    });
    clear();
}

bool PropertyEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Return applies the lines; Return alone starts a new one.
    if (watched == m_lines && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() & Qt::ControlModifier) {
            commitLines();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PropertyEditor::showComponent(const QByteArray &name, const QList<PropertyRows::Row> &rows)
{
    // Taken before the list is cleared, since it is read from the current item.
    const QByteArray current = currentPath();
    m_name = name;
    m_rows = rows;
    // Unblocked, changes of the current item would run showCurrent() on a half-built list, and
    // setExpanded() would add names to m_expanded a second time. That is why showCurrent() is
    // called by hand at the end.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    auto *nameItem = new QTreeWidgetItem(m_list, {tr("Name"), QString::fromUtf8(name)});
    nameItem->setData(0, PathRole, NamePath);
    QHash<QByteArray, QTreeWidgetItem *> groups;
    // The name row is the fallback when no row has the earlier path, as may happen when another
    // component is shown.
    QTreeWidgetItem *currentItem = nameItem;
    for (const PropertyRows::Row &row : std::as_const(m_rows)) {
        // Splits at the first dot. For "Font.Size" dot is 4, so the row is listed as "Size" under
        // a "Font" group, which is made when its first row comes. A path without a dot stays at
        // the top level.
        const qsizetype dot = row.path.indexOf('.');
        QTreeWidgetItem *parent = nullptr;
        if (dot > 0) {
            const QByteArray group = row.path.left(dot);
            parent = groups.value(group);
            if (!parent) {
                parent = new QTreeWidgetItem(m_list, {QString::fromUtf8(group)});
                groups.insert(group, parent);
            }
        }
        const QStringList columns{QString::fromUtf8(dot > 0 ? row.path.mid(dot + 1) : row.path),
                                  shownValue(row.text)};
        auto *item =
            parent ? new QTreeWidgetItem(parent, columns) : new QTreeWidgetItem(m_list, columns);
        item->setData(0, PathRole, row.path);
        if (row.stored) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            item->setFont(1, bold);
            // What a screen reader says of a row: bold is not heard.
            item->setData(1, Qt::AccessibleTextRole, tr("%1, set").arg(columns.at(1)));
            item->setToolTip(0, tr("Line %1 of the description").arg(row.line));
            if (parent) {
                // One stored row marks the whole group, so a collapsed group still shows that
                // something in it is set.
                parent->setFont(0, bold);
            }
        }
        if (row.colour && row.current.size() == 1) {
            bool ok = false;
            // toInt() reads base ten here; a current value in any other notation gets no swatch.
            const int colour = row.current.front().toInt(&ok);
            if (ok)
                item->setIcon(1, swatch(TColors::toQColor(colour)));
        }
        if (row.path == current)
            currentItem = item;
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        it.value()->setExpanded(m_expanded.contains(it.key()));
        if (it.key() == current)
            currentItem = it.value();
    }
    m_list->setEnabled(true);
    m_list->setCurrentItem(currentItem);
    showCurrent();
}

void PropertyEditor::clear()
{
    m_name.clear();
    m_rows.clear();
    m_list->clear();
    m_list->setEnabled(false);
    // With no rows and no current item this brings up the Fixed page, saying that no component is
    // selected, and disables the reset button.
    showCurrent();
}

void PropertyEditor::edit(const QByteArray &path)
{
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        if ((*it)->data(0, PathRole).toByteArray() == path) {
            // Making another item current runs showCurrent() through currentItemChanged, so the
            // right page is up before currentEditor() is asked below. When no row has the path,
            // the current row stays and its editor gets the focus.
            m_list->setCurrentItem(*it);
            break;
        }
    }
    QWidget *editor = currentEditor();
    editor->setFocus(Qt::OtherFocusReason);
    if (editor == m_line)
        m_line->selectAll();
}

void PropertyEditor::showMessage(const QString &message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
    // Said where the user is: a screen reader speaks a change of the focused control only.
    QWidget *editor = currentEditor();
    editor->setAccessibleDescription(message);
}

QByteArray PropertyEditor::currentPath() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(0, PathRole).toByteArray() : QByteArray();
}

QWidget *PropertyEditor::currentEditor() const
{
    // The page index is read as a Page, which holds only while the constructor adds the pages in
    // the order of that enumeration. For Lines and Colour the text field is returned, not the page
    // widget around it, since focus and accessible texts belong on the field.
    switch (Page(m_pages->currentIndex())) {
    case Line:
        return m_line;
    case Number:
        return m_number;
    case Flag:
        return m_flag;
    case Choice:
        return m_choice;
    case Set:
        return m_set;
    case Lines:
        return m_lines;
    case Colour:
        return m_colourText;
    case Fixed:
        break;
    }
    return m_list;
}

// Searches m_rows by path on each call, and gives null when no row matches, as for a group's
// heading or an empty list. The pointer is into m_rows, so it must not be kept across
// showComponent() or clear().
const PropertyRows::Row *PropertyEditor::currentRow() const
{
    const QByteArray path = currentPath();
    for (const PropertyRows::Row &row : m_rows) {
        if (row.path == path)
            return &row;
    }
    return nullptr;
}

void PropertyEditor::showPage(Page page, QWidget *editor)
{
    m_pages->setCurrentIndex(page);
    // As high as the page needs, not as the highest: the rest goes to the list.
    m_pages->setFixedHeight(m_pages->currentWidget()->sizeHint().height());
    // The caption's & shortcut moves the focus to its buddy, so the buddy has to change with the
    // page.
    m_caption->setBuddy(editor);
    const QString path = QString::fromUtf8(currentPath());
    m_caption->setText(page == Fixed ? QString() : tr("&Value of %1:").arg(path));
    m_caption->setVisible(page != Fixed);
    if (page != Fixed)
        editor->setAccessibleName(tr("Value of %1").arg(path));
}

void PropertyEditor::showCurrent()
{
    // Adding words and setting their check states below emits itemChanged, and each one would have
    // commitSet() ask for a half-filled set.
    const QSignalBlocker blockSet(m_set);
    m_message->hide();
    // Has to come before showPage(), while currentEditor() is still the editor that showMessage()
    // described.
    currentEditor()->setAccessibleDescription({});
    const PropertyRows::Row *row = currentRow();
    m_reset->setEnabled(row && row->stored);
    // showComponent() adds the name row itself, not from m_rows, so it is dealt with before a
    // missing row is taken for a group's heading.
    if (currentPath() == NamePath) {
        m_lineShown = {m_name, NamePath, Property::String, QString::fromUtf8(m_name)};
        m_line->setText(m_lineShown.text);
        return showPage(Line, m_line);
    }
    if (!row) {
        const QTreeWidgetItem *item = m_list->currentItem();
        m_fixed->setText(item ? tr("The properties of %1 are listed under it.").arg(item->text(0))
                              : tr("No component is selected."));
        return showPage(Fixed, m_fixed);
    }
    const std::optional<FormTree::Value> &value = row->value;
    const QString text = QString::fromUtf8(row->text.join(' '));
    // A case that returns has shown its page. One that breaks goes on to the plain text line at
    // the end, as does an Int without a colour whose value integerOf() cannot give as a number.
    switch (row->property.kind) {
    case Property::Int:
        if (row->colour) {
            m_colourShown = {m_name, row->path, Property::Int, text};
            m_colourText->setText(text);
            return showPage(Colour, m_colourText);
        }
        if (const std::optional<int> number = value ? FormTree::integerOf(*value) : std::nullopt) {
            m_number->setValue(*number);
            // Keeps the spin box's own text and not the row's, because commitNumber() compares
            // with the former. A number written differently in the description would otherwise
            // pass for an edit.
            m_numberShown = {m_name, row->path, Property::Int, m_number->text()};
            return showPage(Number, m_number);
        }
        break;
    case Property::Bool:
        m_flag->setText(QString::fromUtf8(row->path));
        // A missing value, or one that is no boolean, shows as unchecked.
        m_flag->setChecked(value && FormTree::booleanOf(*value).value_or(false));
        return showPage(Flag, m_flag);
    case Property::Enum:
    case Property::Reference: {
        m_choice->clear();
        const bool reference = row->property.kind == Property::Reference;
        // Added without data, so its word is empty, and commitChoice() takes that for a reset.
        if (reference)
            m_choice->addItem(tr("(none)"));
        for (const QByteArray &word : reference ? row->choices : row->property.values)
            m_choice->addItem(QString::fromUtf8(word), word);
        const int index =
            value && value->kind == FormTree::Value::Ident ? m_choice->findData(value->ident) : -1;
        // A missing or unknown word gives -1, which max() turns into the first entry: "(none)" for
        // a reference, the first word for an enumeration.
        m_choice->setCurrentIndex(std::max(index, 0));
        return showPage(Choice, m_choice);
    }
    case Property::Set:
        m_set->clear();
        for (const QByteArray &word : row->property.values) {
            auto *item = new QListWidgetItem(QString::fromUtf8(word), m_set);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const bool on =
                value && value->kind == FormTree::Value::Set && value->set.contains(word);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
        m_set->setCurrentRow(0);
        return showPage(Set, m_set);
    case Property::List:
        m_lines->setPlainText(value && value->kind == FormTree::Value::List
                                  ? value->list.join(QLatin1Char('\n'))
                                  : QString());
        return showPage(Lines, m_lines);
    case Property::String:
        // The field gets the string's content and not its notation in the description;
        // commitLine() passes the content through FormValueText::string() on the way back.
        m_lineShown = {m_name, row->path, Property::String,
                       value && value->kind == FormTree::Value::String ? value->string : QString()};
        m_line->setText(m_lineShown.text);
        return showPage(Line, m_line);
    case Property::Picture:
    case Property::Binary:
        m_fixed->setText(
            tr("Binary data, %1. setup-form-picture stores a photograph here.").arg(text));
        return showPage(Fixed, m_fixed);
    case Property::Holder:
        m_fixed->setText(text);
        return showPage(Fixed, m_fixed);
    case Property::Float:
    case Property::Event:
    case Property::Unsupported:
        break;
    }
    // The value is edited in its written form. The kind kept here has commitLine() send the text
    // as typed, apart from spaces at its ends.
    m_lineShown = {m_name, row->path, row->property.kind, text};
    m_line->setText(text);
    showPage(Line, m_line);
}

// For the editors without a Shown record: the value goes to the row current now, and is dropped
// when there is none.
void PropertyEditor::request(const QByteArrayList &value)
{
    if (const PropertyRows::Row *row = currentRow())
        emit valueRequested(m_name, row->path, value);
}

void PropertyEditor::commitLine()
{
    // What was typed for the row it was shown for, also when the focus leaves it after another
    // row or component came up.
    const QString text = m_line->text();
    if (text == m_lineShown.text)
        return;
    // Noted before the signal goes out, so Return followed by the loss of focus, two
    // editingFinished for one edit, asks once.
    m_lineShown.text = text;
    if (m_lineShown.path == NamePath) {
        emit renameRequested(m_lineShown.component, text.trimmed().toUtf8());
        return;
    }
    if (m_lineShown.kind == Property::String) {
        emit valueRequested(m_lineShown.component, m_lineShown.path, {FormValueText::string(text)});
    } else if (text.trimmed().isEmpty()) {
        // An event without a handler, or any value taken away, is the default again.
        emit resetRequested(m_lineShown.component, m_lineShown.path);
    } else {
        emit valueRequested(m_lineShown.component, m_lineShown.path, {text.trimmed().toUtf8()});
    }
}

void PropertyEditor::commitNumber()
{
    if (m_number->text() == m_numberShown.text)
        return;
    m_numberShown.text = m_number->text();
    emit valueRequested(m_numberShown.component, m_numberShown.path,
                        {FormValueText::integer(m_number->value())});
}

void PropertyEditor::commitFlag()
{
    request({FormValueText::boolean(m_flag->isChecked())});
}

void PropertyEditor::commitChoice()
{
    const QByteArray word = m_choice->currentData().toByteArray();
    const PropertyRows::Row *row = currentRow();
    // "(none)" is asked for as a reset, not as a value with an empty word.
    if (word.isEmpty() && row)
        emit resetRequested(m_name, row->path);
    else
        request({word});
}

void PropertyEditor::commitSet()
{
    // The signal tells of one box, but the value is the whole set, so it is gathered anew in list
    // order. With the first and third of three boxes checked, the request holds those two words;
    // with none checked, an empty set.
    QList<QByteArray> words;
    for (int i = 0; i < m_set->count(); ++i) {
        if (m_set->item(i)->checkState() == Qt::Checked)
            words.append(m_set->item(i)->text().toUtf8());
    }
    request({FormValueText::set(words)});
}

void PropertyEditor::commitLines()
{
    const QString text = m_lines->toPlainText();
    // Splitting an empty text would give a list of one empty string, so an empty field is made an
    // empty list by hand. A line break at the very end does count: "a", a break, "b" and a break
    // give three strings, the last one empty.
    request(
        FormValueText::stringList(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'))));
}

void PropertyEditor::commitColour()
{
    const QString text = m_colourText->text().trimmed();
    // An emptied field asks for nothing here, unlike in commitLine(), where it means a reset.
    if (text == m_colourShown.text || text.isEmpty())
        return;
    m_colourShown.text = text;
    emit valueRequested(m_colourShown.component, m_colourShown.path, {text.toUtf8()});
}

void PropertyEditor::chooseColour()
{
    const PropertyRows::Row *row = currentRow();
    bool ok = false;
    const int current = row && row->current.size() == 1 ? row->current.front().toInt(&ok) : 0;
    // ok is still false when there is no row, no single current value or one that is not a base
    // ten integer; the dialog then starts at white.
    auto *dialog = new QColorDialog(ok ? TColors::toQColor(current) : QColor(Qt::white), this);
    dialog->setObjectName(QStringLiteral("ColourDialog"));
    // open() below returns while the dialog is still up, so the dialog has to delete itself once
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Colour of %1").arg(QString::fromUtf8(currentPath())));
    // The component and path are copied into the lambda, as another row may be current by the time
    // a colour is chosen. A cancelled dialog does not emit colorSelected, so nothing is asked for.
    connect(dialog, &QColorDialog::colorSelected, this,
            [this, component = m_name, path = currentPath()](const QColor &colour) {
                emit valueRequested(component, path,
                                    {FormValueText::hexInteger(quint32(colourValue(colour)))});
            });
    dialog->open();
}
