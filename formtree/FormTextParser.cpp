// SPDX-License-Identifier: MIT
#include "FormTextParser.h"

#include "FormWords.h"
#include "HexDigit.h"

#include <algorithm>
#include <limits>

namespace SetupCtrls {

using namespace FormTree;

using FormWords::isDigit;
using FormWords::isIdentChar;
using FormWords::isIdentStart;

namespace {

// Turns the whole text into a tree first, so a syntax fault is reported before any object exists.
class Parser
{
public:
    // Keeps a reference rather than a copy, so the text must outlive the parser. Position, line
    // and object count start fresh here and are never reset, so one instance parses one text once.
    explicit Parser(const QByteArray &text) : m_text(text) {}

    // Accepts exactly one root object with nothing but space around it. The root is parsed at
    // depth 1, and the recursion in parseObject reads everything up to its matching "end".
    ObjectNode parseForm()
    {
        skipSpace();
        const QByteArray word = peekWord();
        // Comes before the check for "object" so that a form starting with "inherited" gets the
        // specific message, not "expected 'object'".
        rejectUnsupportedBlock(word);
        if (!sameWord(word, "object"))
            fail(m_line, QStringLiteral("expected 'object'"));
        ObjectNode form = parseObject(1);
        skipSpace();
        if (!atEnd())
            fail(m_line, QStringLiteral("unexpected text after the end of the form"));
        return form;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The file's last line: a final line break starts none.
    int lastLine() const { return m_text.endsWith('\n') ? std::max(1, m_line - 1) : m_line; }
    // Gives '\0' past the end, so the scanning loops and the lookahead of one or two characters
    // need no bounds checks of their own. A NUL byte in the text looks the same, so code that must
    // tell the end apart asks atEnd().
    char peek(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : '\0';
    }

    // Keeps m_line in step with m_pos. Only '\n' counts, so CR LF is one line. Any code that moves
    // over a line break without calling this must count it itself, as parseBinary does.
    void skipSpace()
    {
        while (!atEnd()) {
            const char c = peek();
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_pos;
        }
    }

    // A dotted identifier at the current position, without consuming it.
    QByteArray peekWord() const { return FormWords::dottedWordAt(m_text, m_pos); }

    // A keyword only when it does not start an assignment to a property of the same name.
    bool isKeyword(const QByteArray &word) const
    {
        return FormWords::isKeywordAt(m_text, m_pos, word);
    }

    void rejectUnsupportedBlock(const QByteArray &word) const
    {
        if (sameWord(word, "inherited") || sameWord(word, "inline"))
            fail(m_line, QStringLiteral("'%1' blocks are not supported")
                             .arg(QString::fromUtf8(word.toLower())));
    }

    // Reads a plain identifier without dots: for "object A.B: T" the name is A, and the following
    // expect(':') then fails at the dot.
    QByteArray readName(const QString &expected)
    {
        skipSpace();
        if (!isIdentStart(peek()))
            fail(m_line, QStringLiteral("expected %1").arg(expected));
        const qsizetype start = m_pos;
        while (isIdentChar(peek()))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Skips past c after any space; `message` words the fault, made only when there is one.
    template <typename Message> void expect(char c, Message &&message)
    {
        skipSpace();
        if (peek() != c)
            fail(m_line, message());
        ++m_pos;
    }

    // Expects m_pos on the keyword "object", which the caller has only peeked at, and returns just
    // past the matching "end". Properties and children may be mixed in the text. Each kind keeps
    // its own order, but not its order relative to the other, and a property set twice is stored
    // twice.
    ObjectNode parseObject(int depth)
    {
        ObjectNode node;
        node.line = m_line;
        m_pos += qsizetype(qstrlen("object"));
        // The root has depth 1, so 64 levels pass and the 65th fails, before the recursion goes
        // any deeper.
        if (depth > MaxDepth)
            fail(node.line, QStringLiteral("objects nested too deeply"));
        // Counts over the whole form, root included, not per parent: the 10000th object passes and
        // the next one fails.
        if (++m_objects > MaxObjects)
            fail(node.line, QStringLiteral("too many objects"));
        node.name = readName(QStringLiteral("an object name"));
        expect(':', [] { return QStringLiteral("expected ':' after the object name"); });
        node.className = readName(QStringLiteral("a class name"));

        for (;;) {
            skipSpace();
            // An "end" closes the innermost open object, so when a child lacks its own, it takes
            // its parent's and the fault surfaces further out. The object named is the one still
            // open at the end of the text, which is why its first line is given too.
            if (atEnd())
                fail(lastLine(),
                     QStringLiteral("missing 'end' for object %1, which begins on line %2")
                         .arg(quoted(node.name), QString::number(node.line)));
            const QByteArray word = peekWord();
            if (word.isEmpty())
                fail(m_line,
                     QStringLiteral("unexpected character '%1'").arg(QChar::fromLatin1(peek())));
            // Anything that fails this test is a property name, so "End = 1" or "Inline = True"
            // inside an object is an ordinary assignment.
            if (isKeyword(word)) {
                if (sameWord(word, "end")) {
                    m_pos += word.size();
                    return node;
                }
                if (sameWord(word, "object")) {
                    node.children.push_back(parseObject(depth + 1));
                    continue;
                }
                rejectUnsupportedBlock(word);
            }
            // The line is taken before the value is parsed, since a string, list or binary value
            // can move m_line on.
            PropertyNode property;
            property.line = m_line;
            property.path = word;
            m_pos += word.size();
            expect('=', [&] { return QStringLiteral("expected '=' after %1").arg(quoted(word)); });
            property.value = parseValue(word);
            node.properties.push_back(std::move(property));
        }
    }

    // The first character decides the kind. A sign counts as a number only with a digit or '$'
    // right behind it; a lone '-' falls through to the last branch and fails. The path serves only
    // to word that message.
    Value parseValue(const QByteArray &path)
    {
        skipSpace();
        Value value;
        // Set after the space is skipped, so a value written on the line below its "=" carries its
        // own line, not the property's.
        value.line = m_line;
        const char c = peek();
        if (c == '\'' || c == '#') {
            value.kind = Value::String;
            value.string = parseString();
        } else if (isDigit(c) || c == '$' ||
                   ((c == '-' || c == '+') && (isDigit(peek(1)) || peek(1) == '$'))) {
            parseNumber(value);
        } else if (c == '[') {
            value.kind = Value::Set;
            value.set = parseSet();
        } else if (c == '(') {
            value.kind = Value::List;
            value.list = parseList();
        } else if (c == '{') {
            value.kind = Value::Binary;
            value.binary = parseBinary();
        } else if (c == '<') {
            fail(m_line, QStringLiteral("collections are not supported"));
        } else if (isIdentStart(c)) {
            value.kind = Value::Ident;
            // The word may be dotted, so a value such as Data.Source is one identifier.
            value.ident = peekWord();
            m_pos += value.ident.size();
        } else {
            fail(m_line, QStringLiteral("expected a value for property %1").arg(quoted(path)));
        }
        return value;
    }

    // Scans the extent of the number first and converts it afterwards, with the sign handled apart
    // from the digits. An empty or overflowing run makes the conversion clear ok, which ends in
    // "invalid number".
    void parseNumber(Value &value)
    {
        const int line = m_line;
        const bool negative = peek() == '-';
        if (peek() == '-' || peek() == '+')
            ++m_pos;
        const auto invalid = [line] { fail(line, QStringLiteral("invalid number")); };
        bool ok = false;
        if (peek() == '$') {
            ++m_pos;
            const qsizetype start = m_pos;
            while (hexDigitValue(uchar(peek())) >= 0)
                ++m_pos;
            // Magnitudes above the qint64 maximum are refused, so the cast keeps the value and the
            // negation cannot overflow. A bare "$" leaves no digits and fails here as well.
            const quint64 magnitude = m_text.mid(start, m_pos - start).toULongLong(&ok, 16);
            if (!ok || magnitude > quint64(std::numeric_limits<qint64>::max()))
                invalid();
            value.kind = Value::Integer;
            value.hex = true;
            value.integer = negative ? -qint64(magnitude) : qint64(magnitude);
        } else {
            const qsizetype start = m_pos;
            while (isDigit(peek()))
                ++m_pos;
            bool isFloat = false;
            // The point belongs to the number only when a digit follows. In "1." it stays unread
            // and the check at the end of the method rejects it.
            if (peek() == '.' && isDigit(peek(1))) {
                isFloat = true;
                ++m_pos;
                while (isDigit(peek()))
                    ++m_pos;
            }
            if ((peek() == 'e' || peek() == 'E') &&
                (isDigit(peek(1)) || ((peek(1) == '-' || peek(1) == '+') && isDigit(peek(2))))) {
                isFloat = true;
                // Steps over the 'e' and the character after it, a sign or the first digit, both
                // already checked: "1e5" and "1e+5" each end up just past the 5.
                m_pos += 2;
                while (isDigit(peek()))
                    ++m_pos;
            }
            const QByteArray digits = m_text.mid(start, m_pos - start);
            if (isFloat) {
                value.kind = Value::Float;
                value.real = digits.toDouble(&ok);
                if (negative)
                    value.real = -value.real;
            } else {
                value.kind = Value::Integer;
                value.integer = digits.toLongLong(&ok);
                if (negative)
                    value.integer = -value.integer;
            }
            if (!ok)
                invalid();
        }
        // A number must not run into a word: "12ab", "1.2.3" and "$1G" fail here instead of
        // leaving a tail to be read as the next property.
        if (isIdentChar(peek()) || peek() == '.')
            invalid();
    }

    // Quoted pieces and character codes run together; '+' joins such runs, also across lines.
    QString parseString()
    {
        QString result;
        for (;;) {
            parseStringRun(result);
            skipSpace();
            if (peek() != '+')
                return result;
            ++m_pos;
            skipSpace();
            if (peek() != '\'' && peek() != '#')
                fail(m_line, QStringLiteral("expected a string after '+'"));
        }
    }

    // Appends to result until neither a quote nor '#' follows directly: 'a'#13'b' is one run of
    // three characters. Space ends the run, which is what separates the items of a list.
    void parseStringRun(QString &result)
    {
        while (peek() == '\'' || peek() == '#') {
            if (peek() == '#') {
                result += parseCharacterCode();
                continue;
            }
            ++m_pos;
            QByteArray bytes;
            for (;;) {
                // A quoted piece cannot cross a line; a line break inside a string has to be
                // written as character codes.
                if (atEnd() || peek() == '\n' || peek() == '\r')
                    fail(m_line, QStringLiteral("unterminated string"));
                if (peek() == '\'') {
                    // Of a doubled quote the first is stepped over and the second appended below,
                    // so 'it''s' gives it's. A single one closes the piece.
                    if (peek(1) != '\'')
                        break;
                    ++m_pos;
                }
                bytes += peek();
                ++m_pos;
            }
            ++m_pos;
            // Decoded once per piece, not per byte, so a UTF-8 character of several bytes stays
            // whole.
            result += QString::fromUtf8(bytes);
        }
    }

    // Reads #13 as decimal and #$0D as hex. A '#' without digits fails the conversion and is
    // reported as an invalid code.
    QString parseCharacterCode()
    {
        ++m_pos;
        const bool hex = peek() == '$';
        if (hex)
            ++m_pos;
        const qsizetype start = m_pos;
        while (hex ? hexDigitValue(uchar(peek())) >= 0 : isDigit(peek()))
            ++m_pos;
        bool ok = false;
        const uint code = m_text.mid(start, m_pos - start).toUInt(&ok, hex ? 16 : 10);
        if (!ok || code > 0x10FFFF)
            fail(m_line, QStringLiteral("invalid character code"));
        // Codes up to $FFFF are UTF-16 units, so a surrogate pair written as two codes survives.
        if (code <= 0xFFFF)
            return QString(QChar(char16_t(code)));
        // Beyond $FFFF one code becomes two UTF-16 units: #128512 is $1F600 and gives D83D DE00.
        const char32_t point = code;
        return QString::fromUcs4(&point, 1);
    }

    QList<QByteArray> parseSet()
    {
        const int line = m_line;
        ++m_pos;
        QList<QByteArray> items;
        skipSpace();
        // The empty set needs its own exit, because the loop starts by demanding a name. For the
        // same reason "[a,]" is a fault.
        if (peek() == ']') {
            ++m_pos;
            return items;
        }
        for (;;) {
            items.append(readName(QStringLiteral("a set element")));
            skipSpace();
            if (atEnd())
                fail(line, QStringLiteral("unterminated set"));
            const char c = peek();
            ++m_pos;
            if (c == ']')
                return items;
            if (c != ',')
                fail(m_line, QStringLiteral("expected ',' or ']' in a set"));
        }
    }

    // Items have no commas between them; space or a line break separates them, while '+' joins:
    // ('a' 'b' + 'c') holds two items, a and bc.
    QStringList parseList()
    {
        // Kept so that an unterminated list is reported where it opens, not at the end of the
        // file.
        const int line = m_line;
        ++m_pos;
        QStringList items;
        for (;;) {
            skipSpace();
            if (atEnd())
                fail(line, QStringLiteral("unterminated list"));
            if (peek() == ')') {
                ++m_pos;
                return items;
            }
            if (peek() != '\'' && peek() != '#')
                fail(m_line, QStringLiteral("expected a string in the list"));
            items.append(parseString());
        }
    }

    // Works directly on the bytes between the braces and leaves m_pos alone until the end, so it
    // must count line breaks itself. Space may stand anywhere, even between the two digits of a
    // byte: "{4 D}" is the single byte 4D.
    QByteArray parseBinary()
    {
        const int line = m_line;
        const qsizetype close = m_text.indexOf('}', m_pos);
        if (close < 0)
            fail(line, QStringLiteral("unterminated binary data"));
        // A picture's data runs to hundreds of thousands of digits: decode in one tight pass, with
        // the position in a local, which the byte stores cannot alias.
        QByteArray bytes((close - m_pos) / 2, Qt::Uninitialized);
        char *out = bytes.data();
        const char *text = m_text.constData();
        qsizetype pos = m_pos + 1;
        // The first digit of a byte whose second has not come yet, or -1 when none is pending. The
        // pair loop may run only at -1, or it would split the digits at the wrong place.
        int high = -1;
        for (; pos < close; ++pos) {
            // Digits come in pairs between line breaks: take a whole byte while both are digits.
            while (high < 0 && pos + 1 < close) {
                const int pair = hexPairValue(uchar(text[pos]), uchar(text[pos + 1]));
                if (pair < 0)
                    break;
                *out++ = char(pair);
                pos += 2;
            }
            // The pair loop may have consumed the last digits, and text[pos] would then be the
            // closing brace, which is no valid data character.
            if (pos == close)
                break;
            const char c = text[pos];
            if (const int nibble = hexDigitValue(uchar(c)); nibble >= 0) {
                if (high < 0) {
                    high = nibble;
                } else {
                    *out++ = char(high << 4 | nibble);
                    high = -1;
                }
            } else if (c == '\n') {
                ++m_line;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                fail(m_line, QStringLiteral("invalid character in binary data"));
            }
        }
        m_pos = close + 1;
        if (high >= 0)
            fail(line, QStringLiteral("odd number of hex digits in binary data"));
        bytes.truncate(out - bytes.constData());
        return bytes;
    }

    const QByteArray &m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_objects = 0;
};

} // namespace

// The parser lives only for this expression, so its reference to text stays valid throughout, and
// the tree comes back by value.
ObjectNode FormTextParser::parse(const QByteArray &text)
{
    return Parser(text).parseForm();
}

} // namespace SetupCtrls
