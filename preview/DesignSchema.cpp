// SPDX-License-Identifier: MIT
#include "DesignSchema.h"

#include "FormError.h"
#include "FormFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace SetupCtrls;

namespace DesignSchema {

FormSchema::Schema load(QString &file)
{
    // A file named by the caller is the sole candidate; the kit's own places are not tried after
    // it.
    QStringList candidates{file};
    if (file.isEmpty()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        candidates = {programs.filePath(QStringLiteral(SETUP_SCHEMA_IN_BUILD)),
                      programs.filePath(QStringLiteral(SETUP_SCHEMA_INSTALLED))};
    }
    for (const QString &candidate : std::as_const(candidates)) {
        // Existence is tested only while there is a choice. A named file that is missing goes on
        // to the read, whose own error is then reported.
        if (!QFileInfo::exists(candidate) && candidates.size() > 1)
            continue;
        QByteArray json;
        try {
            json = FormFile::read(candidate);
        } catch (const FormFile::Error &error) {
            throw FormError(0, QString::fromUtf8(error.what()));
        }
        // Set before the schema is parsed, so the caller knows which file it was even if the
        // parsing throws.
        file = QDir::cleanPath(candidate);
        return FormSchema::read(json);
    }
    // Reached when neither of the kit's own places has the file.
    throw FormError(
        0, QCoreApplication::translate("DesignSchema", "no schema of the kit's classes at %1")
               .arg(candidates.join(QStringLiteral(", "))));
}

} // namespace DesignSchema
