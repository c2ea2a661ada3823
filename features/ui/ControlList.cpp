/*
 * Enables or shows the given widgets one after another. Showing goes through SetControlShown,
 * which switches the toolbar action that carries the control, or the widget's own visibility when
 * no such action exists.
 */
#include "features/ui/ControlList.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

void SetControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void SetControlShown(QWidget* control, bool visible)
{
    if (auto* bar = qobject_cast<QToolBar*>(control->parentWidget())) {
        for (QAction* a : bar->actions()) {
            // The first action whose widget is this control is switched, and the call ends there.
            if (bar->widgetForAction(a) == control) {
                a->setVisible(visible);
                return;
            }
        }
    }
    control->setVisible(visible);
}

void SetControlsShown(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* control : controls)
        SetControlShown(control, visible);
}
