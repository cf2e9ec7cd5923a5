// SPDX-License-Identifier: MIT
#pragma once

#include "FormTree.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace SetupCtrls {

// The texts of a form description that a user reads: the reader translates them as it reads the
// form, and the form compiler extracts them for Qt Linguist. Both ask the one table here, so every
// text the reader translates is in the catalogue. A text's context is the form's class
// ("TMainForm"), its disambiguation the component and the property ("BasePanel.Lines"), or the
// class and the property where the text links components ("TBoardHighlight.Title"); a list of
// lines is one text, its lines joined by line breaks. Names, references, numbers and pictures are
// never texts.
namespace FormTexts {

// Whether the property at path of an object of the class, as the description writes them, holds
// text a user reads.
bool isText(QByteArrayView className, QByteArrayView path);

// "BasePanel.Lines" for the path Lines.Strings of the component BasePanel; for a property whose
// text is the same for every component of the class, "TBoardHighlight.Title".
QByteArray comment(QByteArrayView className, QByteArrayView component, QByteArrayView path);

// The value a text property is set to, a string or a list of lines, in the language of the
// installed translators; unchanged where they have no translation.
QVariant translated(const char *context, const QByteArray &comment, const QVariant &value);

struct Text
{
    QByteArray comment;
    QString source;
};

// Every text of the form, in the order of the description; empty ones are none.
std::vector<Text> collect(const FormTree::ObjectNode &form);

// A C++ source that lupdate reads: one QT_TRANSLATE_NOOP3 per text, never compiled.
QByteArray lupdateSource(const FormTree::ObjectNode &form);

} // namespace FormTexts

} // namespace SetupCtrls
