#pragma once

// Makes the platform's own component classes known to form descriptions.
namespace StandardClasses {
void registerAll();
}
