// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The project that setup-new-card writes for a new card: the template's files with the card's
// model name and maker put in, each written the way its file needs. Faults are
// std::runtime_error with a translated sentence.
namespace NewCard {

// The names of the project's parts, made of the model name's letters and digits: for "MY-8"
// the program "my-8-setup", the class "TMy8Form", the form "My8Form" and the CMake project
// "My8Setup".
struct Names
{
    QString program;
    QString className;
    QString form;
    QString project;
};

// Throws for a model name that is empty, holds a line break or another control character, or
// has no letter or digit from A to Z and 0 to 9 to name the files after.
Names names(const QString &model);

// text as a quoted string of a form description: "it's" becomes 'it''s'.
QString formString(const QString &text);
// text within a quoted argument of CMake, which reads backslashes and ${...} itself.
QString cmakeString(const QString &text);

struct File
{
    QString path; // relative to the project's folder
    QByteArray content;
};

// The project's files for the model, made by maker (the copyright holder and the company its
// help texts name) in year. Throws for a model name names() refuses, or a maker that holds a
// control character.
QList<File> projectFiles(const QString &model, const QString &maker, int year);

// Writes the files into dir, which is made when missing. Throws, leaving nothing of the files
// behind, when dir is there and not an empty folder or a file cannot be written.
void write(const QString &dir, const QList<File> &files);

} // namespace NewCard
