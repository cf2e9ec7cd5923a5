// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace SetupCtrls {

// Reads the classic text form description into an existing root object:
//
//   object MainForm: TMainForm
//     Caption = 'Setup'
//     Font.Height = -11
//     object BoardImage1: TBoardImage
//       First = Base
//       Picture.Data = { 0A544A504547496D616765... }
//     end
//   end
//
// Nested objects are created by class name (ClassRegistry), named, placed inside the enclosing
// object and given their properties in file order through the meta-object system. Object
// references and event-handler names are resolved once every object exists. While properties are
// applied, every object created and the root are flagged as loading.
//
// The texts a user reads (FormTexts: captions, titles, lines, ...) are set in the language of the
// installed translators, with the form's class as their context; a text they lack stays as written.
//
// Throws FormError naming the line of the first fault, and the description by sourceName, or by
// the name a compiled form was compiled from ("MainForm.form"); objects created before it are
// deleted, so nothing half-built survives.
//
// A program embeds the compiled form of its description instead (compile(), at build time:
// setupctrls_add_forms in CMake), which reads without parsing; both forms are read alike.
//
// The classes (ClassRegistry), identifiers and event types (FormRegistry) a description names are
// registered with the classes that use them, before it is read: StandardClasses::registerAll for
// the platform's own. Its values are judged by the rules the build-time check applies as well
// (FormRules), with the same faults, and a misspelled name is answered with the nearest known.
class PLATFORM_EXPORT FormReader
{
public:
    static void read(QObject *root, const QByteArray &description, const QString &sourceName = {});

    // The same for a description that stays in memory as long as the objects read from it, such
    // as a resource compiled into the program: their binary data is used where it lies.
    static void readInPlace(QObject *root, QByteArrayView description,
                            const QString &sourceName = {});

    // While a property is set from a description, the description's name and the property's line
    // ("MainForm.form:12", or "line 12" for a description without a name); empty otherwise. For a
    // component that reports a fault of its own as it is read.
    static QString placeBeingRead();

    // The compiled form of a text description; throws FormError for a fault in its syntax. Faults
    // found while loading it still name the line of the text, and the text by sourceName.
    static QByteArray compile(const QByteArray &text, const QString &sourceName = {});
};

} // namespace SetupCtrls
