// The main window's handlers that lead to the web tabs' support page.
#include "features/ui/TCommunityTab.h"
#include "shell/TfrmMain.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Watches the tab bar's presses; the handler runs once the press has switched the tab.
class TTabBarPressFilter : public QObject
{
public:
    TTabBarPressFilter(QObject* parent, std::function<void()> pressed)
        : QObject(parent), Pressed(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            QMetaObject::invokeMethod(this, Pressed, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Pressed;
};

} // namespace

void TfrmMain::ConnectWebTabHandlers()
{
    connect(cmdHauptLeisteSupport, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteSupportClick);
    PageControl1->tabBar()->installEventFilter(
        new TTabBarPressFilter(this, [this] { PageControl1MouseDown(); }));
}

void TfrmMain::PageControl1MouseDown()
{
    if (PageControl1->currentWidget() == TabSheet2)
        CallHook(Hooks.LoadSupportPage);
}

void TfrmMain::cmdHauptLeisteSupportClick()
{
    ShowMainTab(TabSheet2);
    CallHook(Hooks.LoadSupportPage);
}
