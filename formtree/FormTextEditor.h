// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <utility>
#include <vector>

namespace SetupCtrls {

// Edits a text form description in place: sets, adds or removes a property of an object, adds,
// removes or renames an object, and leaves every other byte of the file as it was: its spacing,
// its line endings, its picture data. Objects are found by name and properties by
// path, in any case, at any depth.
//
// A value is given as it is written (FormValueText), as lines for one that spans them: the first
// follows "Name = ", each further line goes on a line of its own, indented two spaces deeper than
// the property, with the file's line ending (CR LF when the file has any, else LF). A new property
// takes the indentation of the object's other properties, a new object that of its siblings.
//
// Every edit leaves a text that the parser reads, or is not made: a fault throws FormError, and
// so does a text that is no form description when the editor is made.
class PLATFORM_EXPORT FormTextEditor
{
public:
    // One replacement of bytes, in the order made: applying the inverses of a list of changes
    // from the last to the first gives the text before them back.
    struct Change
    {
        qsizetype offset = 0;
        QByteArray removed;
        QByteArray inserted;

        friend bool operator==(const Change &, const Change &) = default;
    };
    // Where a property goes. AfterProperties: one the object does not have yet after its last
    // property before its first child object, one it has where it stands. AfterChildren: after
    // its children, just before its "end", where one that stands before them moves (a
    // photograph's data, out of the way of the controls on it).
    enum class Placement { AfterProperties, AfterChildren };
    using Assignment = std::pair<QByteArray, QByteArrayList>;

    explicit FormTextEditor(const QByteArray &text);

    const QByteArray &text() const { return m_text; }
    // Every change made so far, in order.
    const QList<Change> &changes() const { return m_changes; }

    // Replaces the value of the property (the last time the object sets it), or adds the
    // property, where placement says. Nothing changes when the value is the same and stands
    // there.
    void setProperty(const QByteArray &object, const QByteArray &path, const QByteArrayList &value,
                     Placement placement = Placement::AfterProperties);
    // Removes every assignment of the property in the object, with its lines when it has them to
    // itself; nothing changes when the object sets none.
    void removeProperty(const QByteArray &object, const QByteArray &path);
    void renameObject(const QByteArray &object, const QByteArray &newName);
    // Adds "object name: className" with the properties, in order, at the end of the parent's
    // children.
    void insertObject(const QByteArray &parent, const QByteArray &name, const QByteArray &className,
                      const QList<Assignment> &properties = {});
    // Removes the object with everything inside it; the form's own root cannot be removed.
    void removeObject(const QByteArray &object);

    static void apply(QByteArray &text, const Change &change);
    static Change inverse(const Change &change);

private:
    struct PropertySpan
    {
        QByteArray path;
        // The path's first byte, the value's first byte and one past its last.
        qsizetype begin = 0;
        qsizetype valueBegin = 0;
        qsizetype end = 0;
    };
    struct ObjectSpan
    {
        QByteArray name;
        // The keyword "object", the name, one past the class name, the keyword "end".
        qsizetype begin = 0;
        qsizetype nameBegin = 0;
        qsizetype headerEnd = 0;
        qsizetype endKeyword = 0;
        std::vector<PropertySpan> properties;
        std::vector<int> children;
    };
    class Scanner;

    void scan();
    const ObjectSpan &find(const QByteArray &name) const;
    int lineOf(const ObjectSpan &object) const;
    QByteArray eol() const;
    QByteArray indentOf(qsizetype at) const;
    QByteArray propertyIndent(const ObjectSpan &object) const;
    QByteArray childIndent(const ObjectSpan &object) const;
    QByteArray assignment(const QByteArray &indent, const QByteArray &path,
                          const QByteArrayList &value) const;
    // Inserts a line (without its ending) at the start of the line that holds `at`, when only
    // space stands before `at` there; else the text inline, before `at`, with a space.
    void insertLineBefore(qsizetype at, const QByteArray &line);
    void insertLineAfter(qsizetype at, const QByteArray &line);
    // Removes [begin, end), with the lines it spans when nothing else stands on them.
    void removeSpan(qsizetype begin, qsizetype end);
    void replace(qsizetype offset, qsizetype length, const QByteArray &bytes);

    QByteArray m_text;
    QList<Change> m_changes;
    std::vector<ObjectSpan> m_objects;
};

} // namespace SetupCtrls
