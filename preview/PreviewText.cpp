// SPDX-License-Identifier: MIT
#include "PreviewText.h"

#include <QRegularExpression>

// Goes through the description line by line, tracking the open objects on a stack so that each
// assignment can be tied to the innermost one. The first object line has its class replaced by the
// given one, and event assignments move from the text into the handler list.
PreviewText PreviewText::prepare(const QByteArray &description, const QByteArray &rootClass,
                                 const EventTest &isEvent)
{
    // A handler is a bare identifier; a line of a string list starts with a quote and a line of
    // binary data is hexadecimal, so neither looks like an assignment.
    static const QRegularExpression objectLine(
        QStringLiteral(R"(^(\s*object\s+)(\w+)(\s*:\s*)(\w+)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endLine(QStringLiteral(R"(^\s*end\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assignment(
        QStringLiteral(R"(^\s*(\w+)\s*=\s*([A-Za-z_]\w*)\s*$)"));

    // An object whose end has not been reached. For the root, the class is the substitute, since
    // events are looked up in the class that will really be loaded.
    struct Open
    {
        QByteArray name;
        QByteArray className;
    };
    PreviewText result;
    QList<Open> open;
    const QList<QByteArray> lines = description.split('\n');
    QList<QByteArray> out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        const QString text = QString::fromLatin1(line);
        if (const auto object = objectLine.match(text); object.hasMatch()) {
            QByteArray className = object.captured(4).toLatin1();
            if (open.isEmpty() && result.rootClass.isEmpty()) {
                result.rootClass = className;
                className = rootClass;
                // Only the class changes: with "TPreviewForm" as the given class, "object Main:
                // TMain" becomes "object Main: TPreviewForm".
                line = (object.captured(1) + object.captured(2) + object.captured(3)).toLatin1() +
                       rootClass + object.captured(5).toLatin1();
            }
            open.append({object.captured(2).toLatin1(), className});
        } else if (endLine.match(text).hasMatch()) {
            if (!open.isEmpty())
                open.removeLast();
        } else if (const auto set = assignment.match(text); set.hasMatch() && !open.isEmpty()) {
            const QByteArray property = set.captured(1).toLatin1();
            // An enumeration value such as "Align = alClient" has the same shape as a handler, so
            // only the class can tell them apart.
            if (isEvent(open.last().className, property)) {
                result.handlers.append(
                    {int(i) + 1, open.last().name, property, set.captured(2).toLatin1()});
                // The line is emptied but still appended below, which keeps the numbers of all
                // later lines.
                line.clear();
            }
        }
        out.append(line);
    }
    result.text = out.join('\n');
    return result;
}
