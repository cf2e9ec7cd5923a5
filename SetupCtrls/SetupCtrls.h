#pragma once

// Makes the component library's classes known to form descriptions.
namespace SetupCtrls {
void registerClasses();
}
