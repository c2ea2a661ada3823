#pragma once
// Switching a set of controls together, each in the order given.
#include <initializer_list>

class QWidget;

void SetControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled);
// A control that sits on a toolbar is shown and hidden through its toolbar action: the toolbar
// lays out its actions, and a hidden widget would leave its place empty.
void SetControlShown(QWidget* control, bool visible);
void SetControlsShown(std::initializer_list<QWidget*> controls, bool visible);
