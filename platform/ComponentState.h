#pragma once

class QObject;

// The two per-component states of the original component model: "loading" while a form
// description applies property values, and "designing" while a component sits in a form
// designer. This program has no designer, so design mode is only ever switched on by tests.
class ComponentState
{
public:
    static bool isLoading(const QObject *component);
    static void setLoading(QObject *component, bool loading);

    static bool isDesigning(const QObject *component);
    static void setDesigning(QObject *component, bool designing);
};
