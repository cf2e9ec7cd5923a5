// SPDX-License-Identifier: MIT
#pragma once

#include "PlatformExport.h"

#include <QObject>

namespace SetupCtrls {

// Enumerations shared by the controls of the component model. A property of one of them spells its
// type in full (SetupCtrls::Controls::TAlign): the meta-object system finds a property's
// enumeration by the scope the property names, and knows this one only by its full name.
namespace Controls {
// Gives the enumerations run-time meta-data, so that code can look enumerators up by name, as the
// form reader does for enum and flag properties. Plain enums take one value; the flag types
// combine power-of-two bits, so [akLeft, akRight] is 0x1 | 0x4 = 0x5. Renaming an enumerator
// therefore changes what a form description must spell.
Q_NAMESPACE_EXPORT(PLATFORM_EXPORT)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
Q_ENUM_NS(TPosition)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TAnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TShiftKind {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40
};
Q_DECLARE_FLAGS(TShiftState, TShiftKind)
Q_FLAG_NS(TShiftState)

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
Q_ENUM_NS(TBiDiMode)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

// Beside the flags, where argument-dependent lookup finds them from any namespace.
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

} // namespace Controls

} // namespace SetupCtrls
