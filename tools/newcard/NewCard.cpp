// SPDX-License-Identifier: MIT
#include "NewCard.h"

#include "FormEmbed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

// Turns a card's model name and maker into a complete set of project files held in memory, then
// puts them on disk. names() splits the model into ASCII words and builds the identifiers from
// them; projectFiles() adds differently escaped forms of model and maker and fills the embedded
// templates with them. write() is a separate second step, so a refused name is reported before the
// disk is touched. Refusals travel as std::runtime_error through refuse().
static void initTemplate()
{
    // The macro declares an external function, so it has to be expanded outside any namespace;
    // that is why this wrapper stands at global scope rather than inside NewCard.
    Q_INIT_RESOURCE(newcard_template);
}

namespace NewCard {

namespace {

[[noreturn]] void refuse(const QString &sentence)
{
    throw std::runtime_error(sentence.toStdString());
}

bool hasControlCharacter(const QString &text)
{
    // The line separator U+2028 and paragraph separator U+2029 have Unicode categories of their
    // own, so the Other_Control test alone would let them through. A tab is a control character
    // and counts too.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The model name's runs of ASCII letters and digits, accents taken off: "PCI-DIO 24/S" gives
// PCI, DIO, 24, S, and "Zähler" Zahler.
QStringList words(const QString &model)
{
    QStringList result;
    QString word;
    // Form KD splits "ä" into "a" and a combining mark. The mark is skipped without ending the
    // word, so "Zähler" stays whole, whereas a letter with no decomposition, such as "ß",
    // separates: "Maß 8" gives Ma and 8.
    for (const QChar c : model.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (isAsciiLetterOrDigit(c)) {
            word += c;
        } else if (!word.isEmpty()) {
            result.append(word);
            word.clear();
        }
    }
    // A word is otherwise stored only when a separator follows it, so one that reaches the end of
    // the name is added here.
    if (!word.isEmpty())
        result.append(word);
    return result;
}

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/newcard/") + name);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("the template has no %1").arg(name));
    return file.readAll();
}

} // namespace

Names names(const QString &model)
{
    if (model.trimmed().isEmpty())
        refuse(QCoreApplication::translate("main", "the model name is empty"));
    if (hasControlCharacter(model))
        refuse(QCoreApplication::translate(
            "main", "the model name may not hold a line break or another control character"));
    // Checked after the empty and control character tests, so that a name such as "***" gets its
    // own message. Past this point there is at least one non-empty part.
    const QStringList parts = words(model);
    if (parts.isEmpty())
        refuse(QCoreApplication::translate("main", "the model name '%1' has no letter or digit "
                                                   "from A to Z and 0 to 9 to name the files "
                                                   "after")
                   .arg(model));
    // Only the first character of each part keeps a capital: "PCI-DIO 24/S" becomes PciDio24S,
    // hence "TPciDio24SForm", while the program is "pci-dio-24-s-setup".
    QString camel;
    for (const QString &part : parts)
        camel += part.left(1).toUpper() + part.mid(1).toLower();
    return {parts.join(u'-').toLower() + QStringLiteral("-setup"),
            QStringLiteral("T") + camel + QStringLiteral("Form"), camel + QStringLiteral("Form"),
            camel + QStringLiteral("Setup")};
}

QString formString(const QString &text)
{
    QString escaped = text;
    // Only the quotes inside the text are doubled; the enclosing pair is not added here.
    escaped.replace(u'\'', QStringLiteral("''"));
    return escaped;
}

QString cmakeString(const QString &text)
{
    QString escaped;
    // One pass over the source characters, so a backslash added here is not escaped again: A$B
    // becomes A\$B, and a single backslash becomes two.
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"' || c == u'$')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QList<File> projectFiles(const QString &model, const QString &maker, int year)
{
    // Has to come before the first resource() call, which reads the template from the embedded
    // resources.
    initTemplate();
    const Names name = names(model);
    if (maker.trimmed().isEmpty() || hasControlCharacter(maker))
        refuse(QCoreApplication::translate(
            "main", "the maker's name is empty or holds a line break or another control "
                    "character"));
    // Read once and used twice, as the picture text within the form description and as the file
    // resources/card.jpg, so both hold the same image.
    const QByteArray jpeg = resource(QStringLiteral("resources/card.jpg"));
    const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("MODEL"), model},
        {QStringLiteral("MODEL_FORM"), formString(model)},
        {QStringLiteral("MODEL_CMAKE"), cmakeString(model)},
        {QStringLiteral("MAKER_FORM"), formString(maker)},
        {QStringLiteral("MAKER_CMAKE"), cmakeString(maker)},
        {QStringLiteral("YEAR"), QString::number(year)},
        {QStringLiteral("PROGRAM"), name.program},
        {QStringLiteral("CLASS"), name.className},
        {QStringLiteral("FORM"), name.form},
        {QStringLiteral("PROJECT"), name.project},
        {QStringLiteral("KIT_VERSION"), QStringLiteral(SETUPCTRLS_MAJOR_MINOR)},
        {QStringLiteral("PICTURE"),
         QString::fromLatin1(FormEmbed::propertyText(FormEmbed::pictureData(jpeg), "    ", "\n"))},
    };
    // Each value goes in once, so that a model name holding "@FORM@" stays as it is.
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z_]+)@"));
    const auto fill = [&](const QString &templateName) {
        const QString text = QString::fromUtf8(resource(templateName));
        QString filled;
        qsizetype at = 0;
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
            const auto value = std::find_if(values.begin(), values.end(), [&](const auto &pair) {
                return pair.first == match.capturedView(1);
            });
            // A name that isn't in the table is left as it stands. Because at doesn't move, the
            // next slice carries the text along: in "a@X@b@FORM@" the slice before the form's name
            // is "a@X@b".
            if (value == values.end())
                continue;
            filled += QStringView(text).sliced(at, match.capturedStart() - at);
            filled += value->second;
            at = match.capturedEnd();
        }
        filled += QStringView(text).sliced(at);
        return filled.toUtf8();
    };
    return {
        {QStringLiteral("CMakeLists.txt"), fill(QStringLiteral("CMakeLists.txt.in"))},
        {QStringLiteral("README.md"), fill(QStringLiteral("README.md.in"))},
        {QStringLiteral("main.cpp"), fill(QStringLiteral("main.cpp.in"))},
        {name.className + QStringLiteral(".h"), fill(QStringLiteral("Form.h.in"))},
        {name.className + QStringLiteral(".cpp"), fill(QStringLiteral("Form.cpp.in"))},
        {QStringLiteral("resources/") + name.form + QStringLiteral(".form"),
         fill(QStringLiteral("resources/Form.form.in"))},
        {QStringLiteral("resources/card.jpg"), jpeg},
        {QStringLiteral("translations/") + name.program + QStringLiteral("_de.ts"),
         fill(QStringLiteral("translations/catalogue_de.ts.in"))},
    };
}

void write(const QString &dir, const QList<File> &files)
{
    const QFileInfo info(dir);
    if (info.exists() && !info.isDir())
        refuse(QCoreApplication::translate("main", "%1 is there and is not a folder").arg(dir));
    // Hidden entries count, so a folder holding only a .git is refused. undo() depends on this
    // check: it deletes whatever it finds in a folder that was there before.
    if (info.isDir() && !QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        refuse(QCoreApplication::translate("main", "%1 is there and is not empty: name a new or "
                                                   "an empty folder")
                   .arg(dir));
    // Taken before the loop, since the first mkpath() creates the folder and the answer would then
    // be lost to undo().
    const bool made = !info.exists();
    QDir root(dir);
    // Nothing half-written stays behind: a folder this made goes again, and in a folder that was
    // there, whatever was written in it.
    const auto undo = [&] {
        if (made) {
            root.removeRecursively();
            return;
        }
        for (const QString &entry :
             root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (QFileInfo(root.filePath(entry)).isDir())
                QDir(root.filePath(entry)).removeRecursively();
            else
                root.remove(entry);
        }
    };
    for (const File &file : files) {
        const QString path = root.filePath(file.path);
        QSaveFile out(path);
        // The order matters: the file's folder, such as resources, must exist before open(),
        // because QSaveFile writes a temporary file beside the target. Only commit() gives it the
        // final name, and a short write counts as a failure.
        if (!QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly) ||
            out.write(file.content) != file.content.size() || !out.commit()) {
            const QString reason = out.errorString();
            undo();
            refuse(QStringLiteral("%1: %2").arg(path, reason));
        }
    }
}

} // namespace NewCard
