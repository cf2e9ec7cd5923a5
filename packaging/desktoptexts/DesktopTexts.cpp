// SPDX-License-Identifier: MIT
#include "DesktopTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Finds the texts a user reads in a template, then either lists them for translators or writes the
// template out again with translations added. texts() and merged() run the same walker for a kind,
// walkDesktopEntry() or walkMetainfo(), and differ only in the callbacks they pass, so the texts
// that are extracted are also the ones looked up later. A lookup succeeds only if context, source
// text and disambiguation match what lupdateSource() wrote. At the first fault a walker stops, and
// its caller drops the partial result.
const QStringList desktopKeys = {QStringLiteral("Name"), QStringLiteral("GenericName"),
                                 QStringLiteral("Comment"), QStringLiteral("Keywords")};

// An element of metainfo whose text a user reads, known by its parent.
bool translatable(const QString &element, const QString &parent)
{
    if (parent == u"component")
        return element == u"name" || element == u"summary";
    // Only the direct parent counts, so the paragraphs in the description of a release match here
    // as well as those of the component.
    if (parent == u"description")
        return element == u"p";
    if (parent == u"ul" || parent == u"ol")
        return element == u"li";
    if (parent == u"screenshot")
        return element == u"caption";
    if (parent == u"keywords")
        return element == u"keyword";
    return false;
}

QString commentFor(const QString &disambiguation)
{
    if (disambiguation == u"Keywords")
        return QStringLiteral("Search words, each ending with a semicolon");
    return QString();
}

// Walks a desktop entry: visit(key, value) for each text, other(line) for every other line; false
// with the fault set at the first one.
bool walkDesktopEntry(const QByteArray &file,
                      const std::function<void(const QString &, const QString &)> &visit,
                      const std::function<void(const QString &)> &other, DesktopTexts::Fault *fault)
{
    // Captures the key, an optional language in brackets and the value: "Name[de]=Karten" gives
    // "Name", "[de]" and "Karten". A line with spaces before the equals sign does not match and is
    // passed on as it is.
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z0-9-]+)(\\[[^]]*\\])?=(.*)$"));
    const QStringList lines = QString::fromUtf8(file).split(u'\n');
    bool inEntry = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Every group header switches this on or off, so a Name key in another group goes to
        // other() untranslated.
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        const QRegularExpressionMatch match = entry.match(line);
        if (inEntry && match.hasMatch() && desktopKeys.contains(match.captured(1))) {
            // A bracketed language on one of the text keys is a fault even when the brackets are
            // empty, because merged() adds such lines itself.
            if (match.hasCaptured(2)) {
                *fault = {int(i + 1), match.captured(1) + match.captured(2) +
                                          QStringLiteral(" is translated in the template; "
                                                         "translations come from the catalogues")};
                return false;
            }
            visit(match.captured(1), match.captured(3));
        } else if (i + 1 < lines.size() || !line.isEmpty()) {
            // The empty piece that split() leaves after a final newline is skipped, as it would
            // become an extra blank line in the merged file.
            other(line);
        }
    }
    return true;
}

// Walks metainfo as walkDesktopEntry does, writing every other part of it to writer (if any);
// indent is the white space that stood before the last text.
bool walkMetainfo(const QByteArray &file,
                  const std::function<void(const QString &, const QString &)> &visit,
                  QXmlStreamWriter *writer, QString *indent, DesktopTexts::Fault *fault)
{
    QXmlStreamReader reader(file);
    // The open elements around the current position, innermost last. Text elements are not pushed,
    // because they are read whole.
    QStringList parents;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            // At the root element the stack is empty and value(-1) gives an empty string, which
            // matches no parent.
            if (translatable(name, parents.value(parents.size() - 1))) {
                if (reader.attributes().hasAttribute(QStringLiteral("xml:lang"))) {
                    *fault = {int(reader.lineNumber()),
                              QStringLiteral("a <%1> in another language; translations come "
                                             "from the catalogues")
                                  .arg(name)};
                    return false;
                }
                // Reads up to and including the end tag. A child element within the text raises a
                // reader error, which is reported after the loop.
                const QString text =
                    reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (reader.hasError())
                    break;
                // Line breaks and indentation inside a paragraph shrink to single spaces, so
                // "Draw\n    a card" is visited as "Draw a card". Rewrapping the template
                // therefore leaves its translations valid.
                visit(name, text.simplified());
                // The reader now stands on the end tag of the text. Going on would pop a parent
                // that was never pushed and write a second end tag.
                continue;
            }
            parents.append(name);
        } else if (reader.isEndElement()) {
            parents.removeLast();
        } else if (indent && reader.isWhitespace()) {
            *indent = reader.text().toString();
        }
        // merged() writes the start and end of the document itself, so those tokens are not
        // copied.
        if (writer && !reader.isStartDocument() && !reader.isEndDocument()) {
            writer->writeCurrentToken(reader);
            // Outside the root element the reader keeps no white space.
            if (parents.isEmpty() && !reader.isEndElement())
                writer->writeCharacters(QStringLiteral("\n"));
        }
    }
    // A reader error also makes atEnd() true, so malformed XML ends the loop and arrives here.
    if (reader.hasError()) {
        *fault = {int(reader.lineNumber()), reader.errorString()};
        return false;
    }
    return true;
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash put in
    // front of a quote would be doubled too, and the quote would end the literal.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

} // namespace

DesktopTexts::Kind DesktopTexts::kindOf(const QString &fileName)
{
    // Every name without this ending counts as metainfo.
    return fileName.endsWith(QStringLiteral(".desktop.in")) ? DesktopEntry : Metainfo;
}

QString DesktopTexts::context(Kind kind)
{
    return kind == DesktopEntry ? QStringLiteral("Desktop entry")
                                : QStringLiteral("AppStream metainfo");
}

QList<DesktopTexts::Text> DesktopTexts::texts(Kind kind, const QByteArray &file, Fault *fault)
{
    QList<Text> found;
    const auto visit = [&found](const QString &where, const QString &text) {
        found.append({text, where, commentFor(where)});
    };
    // Only the texts matter here, so the other lines of a desktop entry go to an empty callback,
    // and metainfo is walked without a writer or an indent.
    const bool read = kind == DesktopEntry ? walkDesktopEntry(
                                                 file, visit, [](const QString &) {}, fault)
                                           : walkMetainfo(file, visit, nullptr, nullptr, fault);
    return read ? found : QList<Text>();
}

QByteArray DesktopTexts::lupdateSource(Kind kind, const QList<Text> &texts, const QString &origin)
{
    QString source =
        QStringLiteral("// Generated from %1 for lupdate; never compiled.\n").arg(origin);
    for (const Text &text : texts) {
        // lupdate attaches a "//:" comment to the message that follows it, so it has to come
        // directly before the macro.
        if (!text.comment.isEmpty())
            source += QStringLiteral("//: ") + text.comment + u'\n';
        // One arg() call with three strings replaces all the markers in a single pass, so a "%2"
        // inside a text stays as it is. Chained calls would substitute into it.
        source += QStringLiteral("QT_TRANSLATE_NOOP3(%1, %2, %3);\n")
                      .arg(quoted(context(kind)), quoted(text.source), quoted(text.disambiguation));
    }
    return source.toUtf8();
}

QByteArray DesktopTexts::merged(Kind kind, const QByteArray &file,
                                const QList<Catalogue> &catalogues, Fault *fault)
{
    const QString where = context(kind);
    // Each catalogue's translation of a text, where it has one that differs.
    const auto translations = [&](const QString &text, const QString &disambiguation) {
        QList<std::pair<QString, QString>> found;
        for (const Catalogue &catalogue : catalogues) {
            const QString translated = catalogue.translate(where, text, disambiguation);
            // A translation equal to the English text is left out, since readers fall back to the
            // untranslated entry anyway.
            if (!translated.isEmpty() && translated != text)
                found.append({catalogue.language, translated});
        }
        return found;
    };
    if (kind == DesktopEntry) {
        QString out;
        const auto visit = [&](const QString &key, const QString &text) {
            // The English line comes first, then one line per language, such as "Name=Cards"
            // followed by "Name[de]=Karten".
            out += key + u'=' + text + u'\n';
            for (const auto &[language, translated] : translations(text, key))
                out += key + u'[' + language + QStringLiteral("]=") + translated + u'\n';
        };
        if (!walkDesktopEntry(
                file, visit, [&out](const QString &line) { out += line + u'\n'; }, fault))
            return QByteArray();
        return out.toUtf8();
    }
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // The reader reports no white space outside the root element, so the line break after the XML
    // declaration is written by hand.
    writer.writeCharacters(QStringLiteral("\n"));
    // Shared between the walker, which stores the latest white space here, and visit(), which
    // repeats it before each translation to line it up with the English element.
    QString indent;
    const auto visit = [&](const QString &element, const QString &text) {
        // The white space before this element has already been copied by the walker, so only the
        // translations need the indent.
        writer.writeTextElement(element, text);
        for (const auto &[language, translated] : translations(text, element)) {
            writer.writeCharacters(indent);
            writer.writeStartElement(element);
            writer.writeAttribute(QStringLiteral("xml:lang"), language);
            writer.writeCharacters(translated);
            writer.writeEndElement();
        }
    };
    if (!walkMetainfo(file, visit, &writer, &indent, fault))
        return QByteArray();
    writer.writeEndDocument();
    return out;
}
