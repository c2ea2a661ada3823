/*
 * A white, framed panel whose margin-free layout holds at most one view. SetView deletes the
 * previous view before it adds the new one.
 */
#include "features/ui/TBrowserHost.h"

#include <QVBoxLayout>

TBrowserHost::TBrowserHost(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
}

void TBrowserHost::SetView(QWidget* view)
{
    delete ViewWidget;
    ViewWidget = view;
    if (view != nullptr)
        Layout->addWidget(view);
}
