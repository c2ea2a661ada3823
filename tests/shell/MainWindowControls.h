#pragma once
// The main window's controls as the tests reach them: by their object names, looked up when asked
// for. Ui(window).cmdHauptLeisteSuche() is the one QToolButton of that name under the window; a
// missing or doubled name fails the test.
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "shell/TLogTab.h"
#include "shell/TMainHelp.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "tests/shell/TfrmEinstellungenControls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <memory>

class TMainWindowControls
{
public:
    explicit TMainWindowControls(const QWidget& window) : Window(window) {}

#define MV_CONTROL(Type, Name)                                                                     \
    Type* Name() const                                                                             \
    {                                                                                              \
        return Control<Type>(Window, #Name);                                                       \
    }
    MV_CONTROL(QToolBar, tbrHauptLeiste)
    MV_CONTROL(QToolButton, cmdHauptLeisteSuche)
    MV_CONTROL(QToolButton, cmdHauptLeisteDownload)
    MV_CONTROL(QToolButton, cmdHauptLeisteNewsreader)
    MV_CONTROL(QToolButton, cmdHauptLeisteCommunity)
    MV_CONTROL(QToolButton, cmdHauptLeisteLinkListe)
    MV_CONTROL(QToolButton, cmdHauptLeisteSupport)
    MV_CONTROL(QToolButton, cmdHauptLeisteExplorer)
    MV_CONTROL(QToolButton, cmdHauptLeisteEinstellungen)
    MV_CONTROL(QToolButton, cmdHauptLeisteHilfe)
    MV_CONTROL(QWidget, pnlHauptLeisteUserdaten)
    MV_CONTROL(QLineEdit, txtHauptLeisteUserdatenUsername)
    MV_CONTROL(QLineEdit, txtHauptLeisteUserdatenUserpasswort)
    MV_CONTROL(QComboBox, txtHauptLeisteUserdatenHost)
    MV_CONTROL(QTabWidget, PageControl1)
    MV_CONTROL(TCommunityTab, TabSheet1)
    MV_CONTROL(TSupportTab, TabSheet2)
    MV_CONTROL(TLogTab, TabSheet3)
    MV_CONTROL(TTransferTab, TabSheet5)
    MV_CONTROL(TSearchTab, TabSheet6)
    MV_CONTROL(TLinkListTab, TabSheet7)
    MV_CONTROL(TNewsreaderTab, TabSheet8)
    MV_CONTROL(TVersionsinfoTab, TabSheet9)
    MV_CONTROL(TMainStatusBar, stbStatus)
    MV_CONTROL(QMenu, Files1)
    MV_CONTROL(QAction, Exit1)
    MV_CONTROL(QMenu, Sprache1)
    MV_CONTROL(QMenu, Extras1)
    MV_CONTROL(QAction, Protokolleinblenden1)
    MV_CONTROL(QAction, Copyrightverletzungenanzeigen1)
    MV_CONTROL(QAction, Updateprfung1)
    MV_CONTROL(QMenu, N1)
    MV_CONTROL(QAction, Hilfe1)
    MV_CONTROL(QAction, HilfeKilwoCommunity1)
    MV_CONTROL(QAction, HilfeDorvSuchmaschine1)
    MV_CONTROL(QAction, HilfeDorvNZBPoolSuchmaschine1)
    MV_CONTROL(QAction, HilfeDorvDownloadManager1)
    MV_CONTROL(QAction, HilfeTicketsystem1)
    MV_CONTROL(QAction, ber1)
    MV_CONTROL(QMenu, pmTray)
    MV_CONTROL(QAction, ShowWindow1)
    MV_CONTROL(QAction, Updateprogrammstarten1)
    MV_CONTROL(QAction, MenuItem3)
#undef MV_CONTROL

    // The five items of the language menu, "LanguageItem0" to "LanguageItem4".
    QList<QAction*> LanguageItems() const
    {
        QList<QAction*> items;
        for (int i = 0; i < 5; ++i)
            items << Control<QAction>(
                Window, QStringLiteral("LanguageItem%1").arg(i).toLatin1().constData());
        return items;
    }

    // The window's parts that are no widgets: found by name, they have no meta-object of their own.
    TMainTray* Tray() const
    {
        return Part<TMainTray>("Tray");
    }
    TMainTimers* Timers() const
    {
        return Part<TMainTimers>("Timers");
    }
    TMainPowerHandling* Power() const
    {
        return Part<TMainPowerHandling>("Power");
    }
    TMainHelp* Help() const
    {
        return Part<TMainHelp>("Help");
    }

private:
    template <typename T> T* Part(const char* name) const
    {
        T* part = dynamic_cast<T*>(
            Window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        if (part == nullptr)
            throw std::runtime_error(std::string("part ") + name + " not found");
        return part;
    }

    const QWidget& Window;
};

inline TMainWindowControls Ui(const QWidget& window)
{
    return TMainWindowControls(window);
}
