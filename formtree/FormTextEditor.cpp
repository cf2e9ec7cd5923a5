// SPDX-License-Identifier: MIT
#include "FormTextEditor.h"

#include "FormError.h"
#include "FormTextParser.h"
#include "FormTree.h"
#include "FormWords.h"
#include "HexDigit.h"

#include <algorithm>

namespace SetupCtrls {

using FormTree::quoted;
using FormTree::sameWord;

using FormWords::isDigit;
using FormWords::isIdentChar;
using FormWords::isIdentStart;

namespace {

// The carriage return counts as blank but the newline does not, so the rest of a CRLF line is
// blank up to its '\n' and the callers decide themselves what a line end means.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The test for empty comes first, as front() needs at least one byte.
bool isName(const QByteArray &name)
{
    if (name.isEmpty() || !isIdentStart(name.front()))
        return false;
    return std::all_of(name.cbegin(), name.cend(), isIdentChar);
}

// Splitting keeps empty segments, so "Font." and "Font..Height" fail in isName(), and so does an
// empty path, which splits into one empty segment.
bool isPath(const QByteArray &path)
{
    const QByteArrayList segments = path.split('.');
    return std::all_of(segments.cbegin(), segments.cend(), isName);
}

[[noreturn]] void refuse(const QString &message, int line = 0)
{
    throw FormError(line, message);
}

} // namespace

// Finds where each object and property of a text the parser has read lies, walking it as the
// parser does.
class FormTextEditor::Scanner
{
public:
    // Keeps references only: the text must stay unchanged while the scan runs, and the spans go
    // straight into the editor's list.
    Scanner(const QByteArray &text, std::vector<ObjectSpan> &objects)
        : m_text(text), m_objects(objects)
    {}

    // The root is scanned first and so has index 0, which removeObject() relies on to recognise
    // it.
    void run()
    {
        m_objects.clear();
        skipSpace();
        object();
    }

private:
    // Gives '\0' past the end, so the loops that test for a kind of character stop there without a
    // bounds check of their own.
    char peek(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : '\0';
    }

    void skipSpace()
    {
        while (m_pos < m_text.size() && (isBlank(peek()) || peek() == '\n'))
            ++m_pos;
    }

    QByteArray peekWord() const { return FormWords::dottedWordAt(m_text, m_pos); }

    bool isKeyword(const QByteArray &word) const
    {
        return FormWords::isKeywordAt(m_text, m_pos, word);
    }

    void skipName()
    {
        skipSpace();
        while (isIdentChar(peek()))
            ++m_pos;
    }

    // Expects to stand on the word object and returns the new span's index. It works through
    // m_objects[index] and never holds a reference, because the recursive call for a child grows
    // the vector and may move its elements. Parents come before their children in the list.
    int object()
    {
        const int index = int(m_objects.size());
        m_objects.emplace_back();
        m_objects[index].begin = m_pos;
        m_pos += qsizetype(qstrlen("object"));
        skipSpace();
        m_objects[index].nameBegin = m_pos;
        skipName();
        m_objects[index].name =
            m_text.mid(m_objects[index].nameBegin, m_pos - m_objects[index].nameBegin);
        skipSpace();
        ++m_pos; // ':'
        skipName();
        // Directly after the class name, before any space or line end: the place setProperty()
        // inserts after when no property precedes the first child.
        m_objects[index].headerEnd = m_pos;
        for (;;) {
            skipSpace();
            if (m_pos >= m_text.size())
                return index;
            const QByteArray word = peekWord();
            if (word.isEmpty())
                return index;
            // A word that isKeyword() does not accept here falls through and is taken as the path
            // of a property, even when it reads end or object.
            if (isKeyword(word) && sameWord(word, "end")) {
                m_objects[index].endKeyword = m_pos;
                m_pos += word.size();
                return index;
            }
            if (isKeyword(word) && sameWord(word, "object")) {
                const int child = object();
                m_objects[index].children.push_back(child);
                continue;
            }
            // The span runs from the path to just after the value, without the space behind it.
            // For "Left = 8" at offset 100, begin is 100, valueBegin 107 and end 108.
            PropertySpan property;
            property.path = word;
            property.begin = m_pos;
            m_pos += word.size();
            skipSpace();
            ++m_pos; // '='
            skipSpace();
            property.valueBegin = m_pos;
            skipValue();
            property.end = m_pos;
            m_objects[index].properties.push_back(std::move(property));
        }
    }

    // The first character decides the form of the value. Nothing is checked here, since the
    // constructor and replace() parse the text before it is scanned.
    void skipValue()
    {
        const char c = peek();
        if (c == '\'' || c == '#') {
            skipString();
        } else if (isDigit(c) || c == '$' || c == '-' || c == '+') {
            skipNumber();
        } else if (c == '[' || c == '{') {
            // The first closing bracket ends the value, whatever lies between; without one the
            // value runs to the end of the text.
            const qsizetype close = m_text.indexOf(c == '[' ? ']' : '}', m_pos);
            m_pos = close < 0 ? m_text.size() : close + 1;
        } else if (c == '(') {
            // A list in parentheses holds strings with only space between them. Each may itself be
            // joined with '+', hence skipString() and not skipRun().
            ++m_pos;
            for (;;) {
                skipSpace();
                if (peek() != '\'' && peek() != '#') {
                    if (peek() == ')')
                        ++m_pos;
                    return;
                }
                skipString();
            }
        } else {
            m_pos += peekWord().size();
        }
    }

    // Runs joined by '+'; the value ends with the last run, before any space after it.
    void skipString()
    {
        // Looking for a '+' means skipping space that may not belong to the value, so the end of
        // the run is kept and restored when no '+' follows. A joined string may go on over several
        // lines.
        for (;;) {
            skipRun();
            const qsizetype end = m_pos;
            skipSpace();
            if (peek() != '+') {
                m_pos = end;
                return;
            }
            ++m_pos;
            skipSpace();
        }
    }

    void skipRun()
    {
        // Quoted parts and character codes follow each other without space, as in 'a'#13#10'b',
        // and form one run.
        while (peek() == '\'' || peek() == '#') {
            if (peek() == '#') {
                ++m_pos;
                // A code is decimal, as in #13, or hexadecimal after a '$', as in #$0D.
                const bool hex = peek() == '$';
                if (hex)
                    ++m_pos;
                while (hex ? hexDigitValue(uchar(peek())) >= 0 : isDigit(peek()))
                    ++m_pos;
                continue;
            }
            ++m_pos;
            while (m_pos < m_text.size()) {
                // Two quotes in a row stand for one inside the text. In 'it''s' the first of the
                // pair sees the second and both are skipped; the last quote has none behind it, so
                // the loop breaks and the step after it passes the closing quote.
                if (peek() == '\'') {
                    if (peek(1) != '\'')
                        break;
                    ++m_pos;
                }
                ++m_pos;
            }
            ++m_pos;
        }
    }

    void skipNumber()
    {
        if (peek() == '-' || peek() == '+')
            ++m_pos;
        if (peek() == '$') {
            ++m_pos;
            while (hexDigitValue(uchar(peek())) >= 0)
                ++m_pos;
            return;
        }
        while (isDigit(peek()))
            ++m_pos;
        // The point belongs to the number only when a digit follows it.
        if (peek() == '.' && isDigit(peek(1))) {
            ++m_pos;
            while (isDigit(peek()))
                ++m_pos;
        }
        // The exponent is taken only when digits follow, with or without a sign. In 1.5e-3 the two
        // steps pass "e-" and the loop passes the 3; in 2e5 they already pass the 5.
        if ((peek() == 'e' || peek() == 'E') &&
            (isDigit(peek(1)) || ((peek(1) == '-' || peek(1) == '+') && isDigit(peek(2))))) {
            m_pos += 2;
            while (isDigit(peek()))
                ++m_pos;
        }
    }

    const QByteArray &m_text;
    std::vector<ObjectSpan> &m_objects;
    qsizetype m_pos = 0;
};

// Parsing comes first because the scanner relies on a well-formed text. A FormError from the
// parser leaves no editor behind.
FormTextEditor::FormTextEditor(const QByteArray &text) : m_text(text)
{
    FormTextParser::parse(m_text);
    scan();
}

// Rebuilds every span, so a reference to an ObjectSpan or PropertySpan, and any offset taken from
// one, is void after a change.
void FormTextEditor::scan()
{
    Scanner(m_text, m_objects).run();
}

// Counted only for a fault: a scan after every change would count the photograph's many lines.
int FormTextEditor::lineOf(const ObjectSpan &object) const
{
    return int(std::count(m_text.cbegin(), m_text.cbegin() + object.begin, '\n')) + 1;
}

// Names match whatever their case, so Button1 and button1 count as the same object and are refused
// as ambiguous, on the line of the second. The result holds only until the next replace().
const FormTextEditor::ObjectSpan &FormTextEditor::find(const QByteArray &name) const
{
    const ObjectSpan *found = nullptr;
    for (const ObjectSpan &object : m_objects) {
        if (object.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            refuse(QStringLiteral("object %1 appears more than once").arg(quoted(name)),
                   lineOf(object));
        found = &object;
    }
    if (!found)
        refuse(QStringLiteral("no object named %1").arg(quoted(name)));
    return *found;
}

// One CRLF anywhere makes all new line ends CRLF; a CR on its own does not count.
QByteArray FormTextEditor::eol() const
{
    // A search for the single CR, which a file of LF endings never holds, runs through a
    // photograph's hundreds of kilobytes many times faster than one for the pair.
    for (qsizetype cr = m_text.indexOf('\r'); cr >= 0; cr = m_text.indexOf('\r', cr + 1)) {
        if (cr + 1 < m_text.size() && m_text.at(cr + 1) == '\n')
            return QByteArrayLiteral("\r\n");
    }
    return QByteArrayLiteral("\n");
}

// Copies the line's own tabs and spaces, so that inserted lines match the text around them.
QByteArray FormTextEditor::indentOf(qsizetype at) const
{
    const qsizetype start = m_text.lastIndexOf('\n', at - 1) + 1;
    qsizetype end = start;
    while (end < m_text.size() && (m_text.at(end) == ' ' || m_text.at(end) == '\t'))
        ++end;
    return m_text.mid(start, end - start);
}

// Follows the first property, then the first child, and only for an empty object makes up an
// indent: two spaces more than the object's own.
QByteArray FormTextEditor::propertyIndent(const ObjectSpan &object) const
{
    if (!object.properties.empty())
        return indentOf(object.properties.front().begin);
    if (!object.children.empty())
        return indentOf(m_objects[object.children.front()].begin);
    return indentOf(object.begin) + "  ";
}

QByteArray FormTextEditor::childIndent(const ObjectSpan &object) const
{
    if (!object.children.empty())
        return indentOf(m_objects[object.children.front()].begin);
    return propertyIndent(object);
}

// The value comes as lines. Those after the first get the indent and two spaces more; the first
// has none, as callers put the indent before the whole assignment. With an indent of two spaces,
// the second line starts after four.
QByteArray FormTextEditor::assignment(const QByteArray &indent, const QByteArray &path,
                                      const QByteArrayList &value) const
{
    return path + " = " + value.join(eol() + indent + "  ");
}

// Changes the value where it stands if its place suits the placement, moves it behind the children
// if not, and inserts it when the object lacks it. All arguments are checked before the text is
// touched.
void FormTextEditor::setProperty(const QByteArray &object, const QByteArray &path,
                                 const QByteArrayList &value, Placement placement)
{
    if (!isPath(path))
        refuse(QStringLiteral("%1 is no property name").arg(quoted(path)));
    if (value.isEmpty() || value.front().isEmpty())
        refuse(QStringLiteral("no value for property %1").arg(quoted(path)));
    const ObjectSpan &target = find(object);
    const PropertySpan *existing = nullptr;
    // The loop runs on after a match, so of several properties with this path the last one is
    // taken.
    for (const PropertySpan &property : target.properties) {
        if (property.path.compare(path, Qt::CaseInsensitive) == 0)
            existing = &property;
    }
    // True while at least one child still follows the property, which is what AfterChildren does
    // not accept.
    const bool beforeChildren = !target.children.empty() && existing &&
                                existing->begin < m_objects[target.children.back()].begin;
    if (existing && (placement == Placement::AfterProperties || !beforeChildren)) {
        const QByteArray text = value.join(eol() + indentOf(existing->begin) + "  ");
        // Only the value is replaced, so the path keeps its spelling, and a value that is the same
        // already records no change.
        if (m_text.mid(existing->valueBegin, existing->end - existing->valueBegin) != text)
            replace(existing->valueBegin, existing->end - existing->valueBegin, text);
        return;
    }
    // Taken before anything is removed, since the property about to go may be the one the indent
    // is read from.
    const QByteArray indent = propertyIndent(target);
    if (existing) {
        // The removal rescans the text, after which target is void: the name is copied first and
        // the object looked up again for its new endKeyword. The move is recorded as separate
        // changes, removal and insertion.
        const QByteArray name = target.name;
        removeProperty(name, path);
        insertLineBefore(find(name).endKeyword, indent + assignment(indent, path, value));
        return;
    }
    if (placement == Placement::AfterChildren) {
        insertLineBefore(target.endKeyword, indent + assignment(indent, path, value));
        return;
    }
    const qsizetype firstChild =
        target.children.empty() ? target.endKeyword : m_objects[target.children.front()].begin;
    // Ends up behind the last property that stands before the first child, or behind the header if
    // there is none. Properties that follow a child are passed over.
    qsizetype anchor = target.headerEnd;
    for (const PropertySpan &property : target.properties) {
        if (property.begin < firstChild)
            anchor = property.end;
    }
    insertLineAfter(anchor, indent + assignment(indent, path, value));
}

// Removes every property of the object with this path, not those of its children, and does nothing
// when there is none. The offsets are copied first because each removal rebuilds the spans.
void FormTextEditor::removeProperty(const QByteArray &object, const QByteArray &path)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const PropertySpan &property : find(object).properties) {
        if (property.path.compare(path, Qt::CaseInsensitive) == 0)
            spans.append({property.begin, property.end});
    }
    // The last first, so that the places of the others hold.
    for (auto it = spans.crbegin(); it != spans.crend(); ++it)
        removeSpan(it->first, it->second);
}

// Changes the name in the object's header only; property values that mention the old name stay as
// they are.
void FormTextEditor::renameObject(const QByteArray &object, const QByteArray &newName)
{
    if (!isName(newName))
        refuse(QStringLiteral("%1 is no name").arg(quoted(newName)));
    const ObjectSpan &target = find(object);
    for (const ObjectSpan &other : m_objects) {
        // The object itself is left out of the comparison, so a change of case alone, button1 to
        // Button1, is allowed.
        if (&other != &target && other.name.compare(newName, Qt::CaseInsensitive) == 0)
            refuse(QStringLiteral("an object named %1 exists already").arg(quoted(newName)),
                   lineOf(other));
    }
    if (target.name != newName)
        replace(target.nameBegin, target.name.size(), newName);
}

// The new object becomes the last child of parent, and its name must be unused in the whole form.
// It is built complete and inserted in one replace(), so it is one change and the parser never
// sees half an object.
void FormTextEditor::insertObject(const QByteArray &parent, const QByteArray &name,
                                  const QByteArray &className, const QList<Assignment> &properties)
{
    if (!isName(name))
        refuse(QStringLiteral("%1 is no name").arg(quoted(name)));
    if (!isName(className))
        refuse(QStringLiteral("%1 is no class name").arg(quoted(className)));
    for (const ObjectSpan &other : m_objects) {
        if (other.name.compare(name, Qt::CaseInsensitive) == 0)
            refuse(QStringLiteral("an object named %1 exists already").arg(quoted(name)),
                   lineOf(other));
    }
    const ObjectSpan &host = find(parent);
    const QByteArray indent = childIndent(host);
    const QByteArray inner = indent + "  ";
    QByteArrayList lines{indent + "object " + name + ": " + className};
    for (const auto &[path, value] : properties) {
        if (!isPath(path) || value.isEmpty())
            refuse(QStringLiteral("%1 is no property name").arg(quoted(path)));
        lines.append(inner + assignment(inner, path, value));
    }
    lines.append(indent + "end");
    insertLineBefore(host.endKeyword, lines.join(eol()));
}

// Takes the children along, as the span runs from the word object to behind its matching end.
void FormTextEditor::removeObject(const QByteArray &object)
{
    const ObjectSpan &target = find(object);
    if (&target == &m_objects.front())
        refuse(QStringLiteral("the form's own object %1 cannot be removed").arg(quoted(object)),
               lineOf(target));
    removeSpan(target.begin, target.endKeyword + qsizetype(qstrlen("end")));
}

// When only blanks precede the place, the new line goes in at the start of that line and pushes it
// down. Otherwise it joins the same line: "object A: B end" becomes "object A: B Left = 1 end".
void FormTextEditor::insertLineBefore(qsizetype at, const QByteArray &line)
{
    const qsizetype start = m_text.lastIndexOf('\n', at - 1) + 1;
    bool blank = true;
    for (qsizetype i = start; i < at; ++i)
        blank = blank && isBlank(m_text.at(i));
    if (blank)
        replace(start, 0, line + eol());
    else
        replace(at, 0, line.trimmed() + ' ');
}

void FormTextEditor::insertLineAfter(qsizetype at, const QByteArray &line)
{
    const qsizetype newline = m_text.indexOf('\n', at);
    // Without a newline behind the place, or with more text before it, there is no line end to
    // insert after, and the line is put in directly at the place instead.
    bool blank = newline >= 0;
    for (qsizetype i = at; blank && i < newline; ++i)
        blank = isBlank(m_text.at(i));
    if (blank)
        replace(newline + 1, 0, line + eol());
    else
        replace(at, 0, ' ' + line.trimmed());
}

// A span alone on its lines goes with its indent and line end, leaving no empty line. One that
// shares a line loses only itself and the blanks behind it: removing A from "A = 1 B = 2" leaves
// "B = 2".
void FormTextEditor::removeSpan(qsizetype begin, qsizetype end)
{
    const qsizetype start = m_text.lastIndexOf('\n', begin - 1) + 1;
    const qsizetype newline = m_text.indexOf('\n', end);
    const qsizetype stop = newline < 0 ? m_text.size() : newline + 1;
    bool alone = true;
    for (qsizetype i = start; alone && i < begin; ++i)
        alone = isBlank(m_text.at(i));
    for (qsizetype i = end; alone && i < stop; ++i)
        alone = isBlank(m_text.at(i)) || m_text.at(i) == '\n';
    if (alone) {
        replace(start, stop - start, {});
        return;
    }
    // Stops at a CR, unlike isBlank(), so that a CRLF line end stays whole.
    while (end < m_text.size() && (m_text.at(end) == ' ' || m_text.at(end) == '\t'))
        ++end;
    replace(begin, end - begin, {});
}

// Every edit ends here. The new text must parse before it is kept; if it does not, the text is put
// back and the exception passed on, with the spans still right for the old text and nothing
// recorded.
void FormTextEditor::replace(qsizetype offset, qsizetype length, const QByteArray &bytes)
{
    const Change change{offset, m_text.mid(offset, length), bytes};
    apply(m_text, change);
    try {
        FormTextParser::parse(m_text);
    } catch (const FormError &) {
        apply(m_text, inverse(change));
        throw;
    }
    scan();
    m_changes.append(change);
}

// The length to replace is that of the removed bytes, so the text must be as it was when the
// change was made. Several changes are therefore applied in order, and undone from the last.
void FormTextEditor::apply(QByteArray &text, const Change &change)
{
    text.replace(change.offset, change.removed.size(), change.inserted);
}

// Swapping the two byte strings is enough, since the offset is the same both ways: if "8" became
// "16" at 107, the inverse replaces the two bytes there with "8".
FormTextEditor::Change FormTextEditor::inverse(const Change &change)
{
    return {change.offset, change.inserted, change.removed};
}

} // namespace SetupCtrls
