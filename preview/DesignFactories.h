// SPDX-License-Identifier: MIT
#pragma once

// Makes every class a form description can name come out of its factory in design mode, the
// state a component has in a form designer, before the reader applies any property.
namespace DesignFactories {

void wrapAll();

// While one lives, the wrapped factories make components as a program does.
class RunTime
{
public:
    RunTime();
    ~RunTime();
    RunTime(const RunTime &) = delete;
    RunTime &operator=(const RunTime &) = delete;
};

} // namespace DesignFactories
