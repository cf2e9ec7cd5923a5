// SPDX-License-Identifier: MIT
#pragma once

#include "PreviewText.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TPreviewForm;

// Reads a form description as the previewer shows it: without the program it belongs to.
namespace PreviewLoader {

// The file's bytes, from a regular file of a bounded size (FormFile); none, with the reason in
// error, when it cannot be read.
std::optional<QByteArray> readFile(const QString &path, QString &error);

// Reads the description into the form, its root taking the form's class and its handlers left
// out (PreviewText); throws FormError, or another exception a component throws as it is read.
PreviewText read(TPreviewForm *form, const QByteArray &description, const QString &sourceName);

} // namespace PreviewLoader
