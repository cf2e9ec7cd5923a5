// SPDX-License-Identifier: MIT
#pragma once

// A public class as a kit library publishes one, in the variants the ABI check is tried on.
class __attribute__((visibility("default"))) Gauge
{
public:
    Gauge();
    virtual ~Gauge();
    int value() const;
#ifdef GAUGE_ADDED_FUNCTION
    int doubled() const;
#endif
#ifdef GAUGE_ADDED_VIRTUAL
    virtual void reset();
#endif
#ifndef GAUGE_REMOVED_FUNCTION
    void setValue(int value);
#endif

private:
    int m_value = 0;
#ifdef GAUGE_ADDED_MEMBER
    int m_limit = 100;
#endif
};
