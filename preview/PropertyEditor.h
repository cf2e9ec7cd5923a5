// SPDX-License-Identifier: MIT
#pragma once

#include "PropertyRows.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The selected component's name and published properties, one row each (those of a font or a
// list under its name), and below them an editor for the current row that fits its kind: a list
// of words for an enumeration, the objects it may name for a reference, check boxes for a set,
// a colour picker for a colour, a text field of several lines for a string list. What is entered
// is asked for with a signal; the designer makes the change, or tells why not (showMessage).
class PropertyEditor : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyEditor(QWidget *parent = nullptr);

    // Lists the component's rows, keeping the row of the same path current and the focus where
    // it was.
    void showComponent(const QByteArray &name, const QList<PropertyRows::Row> &rows);
    // Nothing to edit: no description, or one that does not read.
    void clear();
    // Makes the row of that path current ("Name" for the name) and puts the focus in its editor.
    void edit(const QByteArray &path);
    // Why the last value was not taken; empty clears it.
    void showMessage(const QString &message);

    QTreeWidget *list() const { return m_list; }
    // The path of the current row; empty for none.
    QByteArray currentPath() const;
    // The editor of the current row.
    QWidget *currentEditor() const;

    // The path of the name row.
    static const QByteArray NamePath;

signals:
    // Each for the component whose rows were on show when the value was entered.
    void renameRequested(const QByteArray &component, const QByteArray &newName);
    void valueRequested(const QByteArray &component, const QByteArray &path,
                        const QByteArrayList &value);
    void resetRequested(const QByteArray &component, const QByteArray &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Page { Fixed, Line, Number, Flag, Choice, Set, Lines, Colour };
    // What a text field was given, and for which row of which component.
    struct Shown
    {
        QByteArray component;
        QByteArray path;
        SetupCtrls::FormSchema::Property::Kind kind = SetupCtrls::FormSchema::Property::Unsupported;
        QString text;
    };

    const PropertyRows::Row *currentRow() const;
    void showCurrent();
    void showPage(Page page, QWidget *editor);
    void commitLine();
    void commitNumber();
    void commitFlag();
    void commitChoice();
    void commitSet();
    void commitLines();
    void commitColour();
    void chooseColour();
    void request(const QByteArrayList &value);

    QByteArray m_name;
    QList<PropertyRows::Row> m_rows;
    QList<QByteArray> m_expanded;
    QTreeWidget *m_list;
    QLabel *m_caption;
    QStackedWidget *m_pages;
    QLabel *m_fixed;
    QLineEdit *m_line;
    QSpinBox *m_number;
    QCheckBox *m_flag;
    QComboBox *m_choice;
    QListWidget *m_set;
    QPlainTextEdit *m_lines;
    QPushButton *m_applyLines;
    QLineEdit *m_colourText;
    QPushButton *m_chooseColour;
    QPushButton *m_reset;
    QLabel *m_message;
    // To tell an edit from leaving the field.
    Shown m_lineShown;
    Shown m_numberShown;
    Shown m_colourShown;
};
