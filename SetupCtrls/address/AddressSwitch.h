// SPDX-License-Identifier: MIT
#pragma once

#include "SetupCtrlsExport.h"

#include <QObject>

namespace SetupCtrls {

// Types shared by the address switch drawing and the base-address entry.
namespace AddressSwitch {
Q_NAMESPACE_EXPORT(SETUPCTRLS_EXPORT)

// The side of the drawn switch on which its ON edge lies.
enum TOrientationType : quint8 { otUp, otDown, otLeft, otRight };
Q_ENUM_NS(TOrientationType)

} // namespace AddressSwitch

} // namespace SetupCtrls
