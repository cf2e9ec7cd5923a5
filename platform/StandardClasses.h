#pragma once

// Makes the platform's own component classes and event types known to form descriptions.
namespace StandardClasses {
void registerAll();
}
