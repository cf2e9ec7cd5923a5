// SPDX-License-Identifier: MIT
#include "RtfReader.h"

#include "HexDigit.h"
#include "InstalledFonts.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace SetupCtrls {

namespace {

// Converts RTF bytes into formatted text in a QTextDocument in a single forward pass.
// Reader::run() sends braces, backslash sequences and plain bytes to their handlers, and whatever
// yields a character ends in character(), which files it by the current group's destination: shown
// text, a font name, a colour table separator or nothing. Text gathers in m_text until flush()
// inserts it with the format of the innermost group, so a change of format must flush first. Fonts
// and colours are looked up at that moment, so their tables have to come before the text that uses
// them.
enum class Destination { Text, FontTable, ColorTable, Skipped };

// What a group carries; a closing brace brings back its parent's.
struct GroupState
{
    Destination destination = Destination::Text;
    int font = 0;
    // Font size in half points, as \fs gives it: 24 is 12 points.
    int halfPoints = 24;
    // An index into the colour table; -1 sets no colour, and so for the highlight.
    int colour = -1;
    int highlight = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int unicodeSkip = 1;
};

// The largest value a control word's parameter may reach.
constexpr qint64 MaxParameter = 0x7FFFFFFF;
constexpr int MaxHalfPoints = 2 * RtfReader::MaxFontSize;
// Longer than every word compared here, so a word cut to this length cannot match one by accident.
constexpr int MaxWordLength = 32;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Code page 1252, decoded once; a byte the code page leaves undefined stays its Latin-1 self.
const std::array<QChar, 256> &codePage1252()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> result;
        QStringDecoder decoder("windows-1252");
        // Bytes are decoded one at a time so that each result stays at its own index. Without a
        // decoder for the code page, every byte maps to its Latin-1 character.
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            const QString decoded =
                decoder.isValid() ? decoder.decode(QByteArrayView(&c, 1)) : QString();
            result[byte] = decoded.size() == 1 && decoded.front() != QChar::ReplacementCharacter
                               ? decoded.front()
                               : QChar(char16_t(byte));
        }
        return result;
    }();
    return table;
}

// Destinations whose content is never shown.
bool isSkippedDestination(const QByteArray &word)
{
    // Groups nested in such a destination are skipped too, because openGroup() copies the parent's
    // state.
    static const QList<QByteArray> words = {
        "stylesheet",   "info",
        "pict",         "object",
        "header",       "footer",
        "headerl",      "headerr",
        "headerf",      "footerl",
        "footerr",      "footerf",
        "listtable",    "listoverridetable",
        "revtbl",       "rsidtbl",
        "generator",    "xmlnstbl",
        "themedata",    "colorschememapping",
        "latentstyles", "datastore",
        "filetbl",      "footnote",
        "fldinst",
    };
    return words.contains(word);
}

class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *document) : m_rtf(rtf), m_cursor(document) {}

    void run()
    {
        // The base state, so that state() is valid even for input without an opening brace.
        m_stack.append(GroupState());
        while (m_pos < m_rtf.size() && m_shown < RtfReader::MaxLength) {
            // The position moves on before the dispatch, so handlers start at the byte after the
            // brace or backslash.
            const char c = m_rtf.at(m_pos++);
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            default:
                // Line breaks and other control characters in the text are layout, not content.
                if (uchar(c) >= 0x20 || c == '\t')
                    character(codePage1252()[uchar(c)]);
            }
        }
        // Input may end, or the length limit strike, with text still pending.
        flush();
    }

private:
    GroupState &state() { return m_stack.last(); }

    void openGroup()
    {
        flush();
        m_skipFallback = 0;
        m_starPending = false;
        // The base state counts towards the limit. A group beyond it is only counted, so that its
        // closing brace does not remove a state belonging to an outer group; what it changes lands
        // in the deepest state kept.
        if (m_stack.size() >= RtfReader::MaxDepth)
            ++m_overflow;
        else
            m_stack.append(m_stack.last());
    }

    void closeGroup()
    {
        // Pending text must go in before the pop, or it would take on the parent's format.
        flush();
        m_skipFallback = 0;
        m_starPending = false;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // The outermost state stays: a surplus closing brace is dropped.
        if (m_stack.size() > 1) {
            // Has to run before the pop, since it looks at the destination of the group being
            // closed.
            finishTableEntry();
            m_stack.removeLast();
        }
    }

    // Reads one control word with its optional number, or one symbol. For "\fs28 A" the word is
    // "fs", the parameter 28, the space is swallowed and "A" is left as text.
    void controlSequence()
    {
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf.at(m_pos);
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf.at(m_pos)))
            ++m_pos;
        // Overlong words are not RTF; they are read as one unknown word all the same.
        const QByteArray word = m_rtf.mid(start, std::min<qsizetype>(m_pos - start, MaxWordLength));
        std::optional<int> parameter;
        const bool negative = m_pos < m_rtf.size() && m_rtf.at(m_pos) == '-';
        if (negative)
            ++m_pos;
        if (m_pos < m_rtf.size() && isDigit(m_rtf.at(m_pos))) {
            qint64 value = 0;
            while (m_pos < m_rtf.size() && isDigit(m_rtf.at(m_pos))) {
                // Capped at every digit, so the 64-bit product cannot overflow and the result fits
                // an int with either sign: 9999999999 becomes 2147483647.
                value = std::min(value * 10 + (m_rtf.at(m_pos) - '0'), MaxParameter);
                ++m_pos;
            }
            parameter = int(negative ? -value : value);
        }
        // Only one space belongs to the control word; a second one is text.
        if (m_pos < m_rtf.size() && m_rtf.at(m_pos) == ' ')
            ++m_pos;
        controlWord(word, parameter);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            const int high = m_pos < m_rtf.size() ? hexDigitValue(uchar(m_rtf.at(m_pos))) : -1;
            const int low =
                m_pos + 1 < m_rtf.size() ? hexDigitValue(uchar(m_rtf.at(m_pos + 1))) : -1;
            // With a bad first digit nothing more is consumed and what follows is read as ordinary
            // input; with a bad second digit the first is dropped.
            if (high < 0 || low < 0) {
                m_pos = std::min(m_pos + (high < 0 ? 0 : 1), m_rtf.size());
                return;
            }
            m_pos += 2;
            // For \'93 this is 9 * 16 + 3 = 147, the left double quote in code page 1252.
            character(codePage1252()[high * 16 + low]);
            return;
        }
        case '*':
            m_starPending = true;
            return;
        case '~':
            character(QChar::Nbsp);
            return;
        case '_':
            character(QChar(0x2011));
            return;
        case '-':
            character(QChar::SoftHyphen);
            return;
        case '\r':
        case '\n':
            // An escaped line break equals \par. With CR LF the CR makes the paragraph and run()
            // then ignores the bare LF, so only one results.
            paragraph();
            return;
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(c));
            return;
        default:
            return;
        }
    }

    void controlWord(const QByteArray &word, std::optional<int> parameter)
    {
        // The star applies to the next control word only, whatever that word is.
        const bool starred = std::exchange(m_starPending, false);
        // A missing parameter counts as 1, so \b switches bold on just as \b1 does, and \b0
        // switches it off.
        const int value = parameter.value_or(1);
        GroupState &s = state();
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColorTable;
            m_colourEntry = QColor(0, 0, 0);
            m_colourEntryUsed = false;
        } else if (starred || isSkippedDestination(word)) {
            s.destination = Destination::Skipped;
        } else if (word == "bin") {
            // Binary data never shows; its length is taken on trust only up to the input's end.
            flush();
            // Handled ahead of the fallback check, because the raw bytes must be jumped in any
            // case: read as RTF, a brace among them would upset the group stack. A missing or
            // negative length jumps nothing.
            m_pos = std::min(m_pos + std::max(0, parameter.value_or(0)), m_rtf.size());
        } else if (word == "u") {
            // RTF writes code units above 32767 as negative numbers, and the cast wraps them back:
            // -10179 becomes 55357, or 0xD83D.
            character(QChar(char16_t(value)));
            m_skipFallback = s.unicodeSkip;
            return;
        } else if (m_skipFallback > 0) {
            // A control word stands for one fallback character after \u.
            --m_skipFallback;
            return;
        } else if (word == "uc") {
            s.unicodeSkip = std::clamp(value, 0, 16);
        } else if (s.destination == Destination::ColorTable) {
            colourComponent(word, value);
        } else if (word == "f") {
            // Inside the font table \f numbers the entry being defined; elsewhere it selects a
            // font.
            if (s.destination == Destination::FontTable)
                m_fontEntry = value;
            else
                setFormat(&GroupState::font, value);
        } else if (word == "deff") {
            // Kept apart from the group state as well, because \plain returns to this font.
            m_defaultFont = value;
            setFormat(&GroupState::font, value);
        } else if (word == "fs") {
            // Zero and negative sizes leave the current size as it is.
            if (value > 0)
                setFormat(&GroupState::halfPoints, std::min(value, MaxHalfPoints));
        } else if (word == "cf") {
            setFormat(&GroupState::colour, value);
        } else if (word == "highlight") {
            // 0 means no highlight; the table's first entry is not used for it.
            setFormat(&GroupState::highlight, value > 0 ? value : -1);
        } else if (word == "b") {
            setFormat(&GroupState::bold, value != 0);
        } else if (word == "i") {
            setFormat(&GroupState::italic, value != 0);
        } else if (word == "ul") {
            setFormat(&GroupState::underline, value != 0);
        } else if (word == "ulnone") {
            setFormat(&GroupState::underline, false);
        } else if (word == "plain") {
            flush();
            const GroupState plain;
            s.font = m_defaultFont;
            s.halfPoints = plain.halfPoints;
            s.colour = plain.colour;
            s.highlight = plain.highlight;
            s.bold = s.italic = s.underline = false;
        } else if (word == "par") {
            paragraph();
        } else if (word == "line") {
            character(QChar::LineSeparator);
        } else if (word == "tab") {
            character(QLatin1Char('\t'));
        } else if (word == "emdash") {
            character(QChar(0x2014));
        } else if (word == "endash") {
            character(QChar(0x2013));
        } else if (word == "bullet") {
            character(QChar(0x2022));
        } else if (word == "lquote") {
            character(QChar(0x2018));
        } else if (word == "rquote") {
            character(QChar(0x2019));
        } else if (word == "ldblquote") {
            character(QChar(0x201C));
        } else if (word == "rdblquote") {
            character(QChar(0x201D));
        }
        // \pard resets paragraph properties, none of which are kept; everything else is unknown.
    }

    // Every single-property change goes through here. An unchanged value returns early and does
    // not split the run; otherwise the pending text is inserted first, so in "a\b b" the "a" stays
    // normal.
    template <typename T> void setFormat(T GroupState::*member, T value)
    {
        if (state().*member == value)
            return;
        flush();
        state().*member = value;
    }

    void colourComponent(const QByteArray &word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            m_colourEntry.setRed(component);
        else if (word == "green")
            m_colourEntry.setGreen(component);
        else if (word == "blue")
            m_colourEntry.setBlue(component);
        else
            return;
        // Set even for a component of 0, so that an explicit \red0\green0\blue0 is black and not
        // the automatic colour.
        m_colourEntryUsed = true;
    }

    void character(QChar c)
    {
        // Checked before the destination, so fallback characters are dropped in the font table
        // too.
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (state().destination) {
        case Destination::Text:
            // \'hh and \uN can name control characters, which are no text either.
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t')) {
                m_text += c;
                // Counts UTF-16 units, so a character outside the basic plane counts as two.
                ++m_shown;
            }
            break;
        case Destination::FontTable:
            if (c == QLatin1Char(';'))
                finishTableEntry();
            else
                m_fontName += c;
            break;
        case Destination::ColorTable:
            if (c == QLatin1Char(';')) {
                // An entry without components is the "automatic" colour: no colour of its own.
                m_colours.append(m_colourEntryUsed ? m_colourEntry : QColor());
                // Each entry starts again from black. "{\colortbl;\red255;}" gives entry 0 as
                // automatic and entry 1 as red, which \cf1 selects.
                m_colourEntry = QColor(0, 0, 0);
                m_colourEntryUsed = false;
            }
            break;
        case Destination::Skipped:
            break;
        }
    }

    // A font entry may end with its group instead of a semicolon.
    void finishTableEntry()
    {
        if (state().destination != Destination::FontTable)
            return;
        const QString name = m_fontName.trimmed();
        // The first definition of a font number wins. The name is resolved here, once per entry,
        // so format() only looks it up.
        if (!name.isEmpty() && !m_fonts.contains(m_fontEntry))
            m_fonts.insert(m_fontEntry, InstalledFonts::family(name));
        m_fontName.clear();
    }

    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        // Pending text belongs to the paragraph that ends here, so it goes in before the new
        // block.
        flush();
        m_cursor.insertBlock();
        ++m_shown;
    }

    QTextCharFormat format() const
    {
        const GroupState &s = m_stack.last();
        QTextCharFormat result;
        const auto font = m_fonts.constFind(s.font);
        // An unknown font number sets no family; likewise, a colour index outside the table sets
        // no colour.
        if (font != m_fonts.cend())
            result.setFontFamilies({*font});
        // Divided as a floating-point number to keep half sizes: 25 gives 12.5 points.
        result.setFontPointSize(s.halfPoints / 2.0);
        result.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        result.setFontItalic(s.italic);
        result.setFontUnderline(s.underline);
        if (s.colour >= 0 && s.colour < m_colours.size() && m_colours.at(s.colour).isValid())
            result.setForeground(m_colours.at(s.colour));
        if (s.highlight >= 0 && s.highlight < m_colours.size() &&
            m_colours.at(s.highlight).isValid())
            result.setBackground(m_colours.at(s.highlight));
        return result;
    }

    // Reads the innermost state as it is now, so callers run it before they change or pop that
    // state.
    void flush()
    {
        if (m_text.isEmpty())
            return;
        m_cursor.insertText(m_text, format());
        m_text.clear();
    }

    // Only a reference: the caller's bytes must outlive the reader.
    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    // Characters and paragraph breaks put into the document so far; each step of the loop adds
    // at most one.
    int m_shown = 0;
    QList<GroupState> m_stack;
    // Open groups beyond MaxDepth, which have no entry in m_stack.
    int m_overflow = 0;
    bool m_starPending = false;
    int m_skipFallback = 0;
    QString m_text;
    int m_defaultFont = 0;
    QHash<int, QString> m_fonts;
    // The table entry being read is held per reader, not per group, so it carries over braces
    // inside the font table.
    int m_fontEntry = 0;
    QString m_fontName;
    QList<QColor> m_colours;
    QColor m_colourEntry{0, 0, 0};
    bool m_colourEntryUsed = false;
};

} // namespace

void RtfReader::read(const QByteArray &rtf, QTextDocument *document)
{
    document->clear();
    Reader(rtf, document).run();
}

} // namespace SetupCtrls
