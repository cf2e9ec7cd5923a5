// SPDX-License-Identifier: MIT
#pragma once

// Makes every class a form description can name come out of its factory in design mode, the
// state a component has in a form designer, before the reader applies any property.
namespace DesignFactories {
void wrapAll();
}
