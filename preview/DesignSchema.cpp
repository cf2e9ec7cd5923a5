// SPDX-License-Identifier: MIT
#include "DesignSchema.h"

#include "FormError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace DesignSchema {

FormSchema::Schema load(QString &file)
{
    QStringList candidates{file};
    if (file.isEmpty()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        candidates = {programs.filePath(QStringLiteral(SETUP_SCHEMA_IN_BUILD)),
                      programs.filePath(QStringLiteral(SETUP_SCHEMA_INSTALLED))};
    }
    for (const QString &candidate : std::as_const(candidates)) {
        QFile schema(candidate);
        if (!schema.open(QIODevice::ReadOnly))
            continue;
        file = QDir::cleanPath(candidate);
        return FormSchema::read(schema.readAll());
    }
    throw FormError(
        0, QCoreApplication::translate("DesignSchema", "no schema of the kit's classes at %1")
               .arg(candidates.join(QStringLiteral(", "))));
}

} // namespace DesignSchema
