// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The texts a user reads in a desktop entry (Name, GenericName, Comment, Keywords of its
// [Desktop Entry] group) and in AppStream metainfo (the component's name and summary, the
// description's paragraphs and items, the screenshots' captions, the keywords, the releases'
// notes), written in English in a template; for translators, the same texts as a source for
// lupdate; for the system, the template with every translation merged in beside its English text.
class DesktopTexts
{
public:
    enum Kind { DesktopEntry, Metainfo };

    struct Text
    {
        QString source;
        // Where the text stands: the desktop entry's key, the metainfo element's name.
        QString disambiguation;
        // For the translator, when the text has a form to keep.
        QString comment;
    };

    // A catalogue's translation of a text, empty when it has none.
    using Translate = std::function<QString(const QString &context, const QString &source,
                                            const QString &disambiguation)>;
    struct Catalogue
    {
        QString language;
        Translate translate;
    };

    // What stops a template being read, and on which line.
    struct Fault
    {
        int line = 0;
        QString message;
    };

    // The kind of a template named "<id>.desktop.in" or "<id>.metainfo.xml.in".
    static Kind kindOf(const QString &fileName);
    // The catalogues' context of a kind's texts.
    static QString context(Kind kind);

    // The texts of a template in their order, or nothing and the fault that stops it being read:
    // a translation written into the template, markup within a text, malformed XML.
    static QList<Text> texts(Kind kind, const QByteArray &file, Fault *fault);

    // texts() as a C++ source that lupdate reads and nothing compiles.
    static QByteArray lupdateSource(Kind kind, const QList<Text> &texts, const QString &origin);

    // The template with each text followed by its translation in each catalogue that has one, in
    // the catalogues' order; the same faults as texts().
    static QByteArray merged(Kind kind, const QByteArray &file, const QList<Catalogue> &catalogues,
                             Fault *fault);
};
