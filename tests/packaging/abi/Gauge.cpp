// SPDX-License-Identifier: MIT
#include "Gauge.h"

Gauge::Gauge() = default;

Gauge::~Gauge() = default;

int Gauge::value() const
{
    return m_value;
}

#ifdef GAUGE_ADDED_FUNCTION
int Gauge::doubled() const
{
    return 2 * m_value;
}
#endif

#ifdef GAUGE_ADDED_VIRTUAL
void Gauge::reset()
{
    m_value = 0;
}
#endif

#ifndef GAUGE_REMOVED_FUNCTION
// Left out under the same condition as its declaration in the header, so the two conditions have
// to change together.
void Gauge::setValue(int value)
{
    m_value = value;
}
#endif
