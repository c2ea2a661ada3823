/*
 * Tests reach the main window's controls through a short-lived value that Ui(window) builds around
 * a reference to the window. Each accessor looks its control up by object name at the moment it is
 * called, so nothing is cached and a control that is rebuilt or renamed is seen as it is now.
 * Widgets, actions, menus and timers go through Control<T>. The non-widget helper parts go through
 * Part, which throws when its name is absent or the object is not of the wanted type.
 */
#pragma once
// The main window's controls as the tests reach them: by their object names, looked up when asked
// for. Ui(window).cmdHauptLeisteSuche() is the one QToolButton of that name under the window; a
// missing or doubled name fails the test.
#include "features/ui/TCommunityTab.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "shell/TLogTab.h"
#include "shell/TMainHelp.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <memory>

class TMainWindowControls
{
public:
    // Only a reference is kept, so the window must outlive this value.
    explicit TMainWindowControls(const QWidget& window) : Window(window) {}

// The name is passed as #Name, so an accessor and the object name it looks up always match. For
// example, MV_CONTROL(QToolBar, tbrHauptLeiste) gives tbrHauptLeiste(), which returns
// Control<QToolBar>(Window, "tbrHauptLeiste").
#define MV_CONTROL(Type, Name)                                                                     \
    Type* Name() const                                                                             \
    {                                                                                              \
        return Control<Type>(Window, #Name);                                                       \
    }
    // Each entry pairs the class the test expects with the object name it searches for.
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
    MV_CONTROL(QPlainTextEdit, txtLog)
    MV_CONTROL(QPlainTextEdit, txtLogTracertAusagbe)
    MV_CONTROL(TTransferTab, TabSheet5)
    MV_CONTROL(QToolButton, cmdNZBClear)
    MV_CONTROL(QToolButton, cmdRarandRar)
    MV_CONTROL(QToolButton, cmdQeuePruefen)
    MV_CONTROL(QToolButton, cmdXMLDownload)
    MV_CONTROL(QToolButton, cmdXMLDownloadShut)
    MV_CONTROL(QToolButton, cmdXMLAbort)
    MV_CONTROL(TTransferListView, txtXMLAusgabe)
    MV_CONTROL(QTreeView, VirtualExplorerTreeview1)
    MV_CONTROL(QTreeView, VirtualExplorerListview1)
    MV_CONTROL(QMenu, pmDMKopfMenu)
    MV_CONTROL(QAction, mnuNZBLaden)
    MV_CONTROL(QAction, mnuAuftragLaden)
    MV_CONTROL(QAction, mnuAuftragSpeichern)
    MV_CONTROL(QMenu, mnuAuftragLoeschen)
    MV_CONTROL(QAction, mnuAllesLoeschen)
    MV_CONTROL(QAction, mnuAuswahlLoeschen)
    MV_CONTROL(QAction, mnuAuftragMarkieren)
    MV_CONTROL(QMenu, mnuAuftragVerschieben)
    MV_CONTROL(QAction, mnuNachOben)
    MV_CONTROL(QAction, mnuNachUnten)
    MV_CONTROL(QAction, mnuDownloadStarten)
    MV_CONTROL(QAction, mnuPruefungStarten)
    MV_CONTROL(QAction, mnuDownloadAbbrechen)
    MV_CONTROL(QMenu, mnuSpeichernUnter)
    MV_CONTROL(QAction, mnuGruppenname)
    MV_CONTROL(QAction, mnuNeuesVerzeichnis)
    MV_CONTROL(QMenu, mnuStatusAendern)
    MV_CONTROL(QAction, mnuAuswahlWarte)
    MV_CONTROL(QAction, mnuAuswahlDeaktiviert)
    MV_CONTROL(QAction, mnuAlleWarte)
    MV_CONTROL(QAction, mnuAlleDeaktiviert)
    MV_CONTROL(TSearchTab, TabSheet6)
    MV_CONTROL(TLinkListTab, TabSheet7)
    MV_CONTROL(TNewsreaderTab, TabSheet8)
    MV_CONTROL(TVersionsinfoTab, TabSheet9)
    MV_CONTROL(QPlainTextEdit, txtVersionsinfo)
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
    MV_CONTROL(QSystemTrayIcon, CoolTrayIcon1)
    MV_CONTROL(QTimer, tmrAppIcon)
    MV_CONTROL(QTimer, tmrFestplatte)
    MV_CONTROL(QTimer, tmrBeginnerConnect)
    MV_CONTROL(QTimer, tmrZwangsdisconnect)
    MV_CONTROL(QTimer, timAutomaticSpeichern)
    MV_CONTROL(QTimer, tmrBeginDownload)
    MV_CONTROL(QTimer, tmrSilentDownload)
#undef MV_CONTROL

    // The five items of the language menu, "LanguageItem0" to "LanguageItem4".
    QList<QAction*> LanguageItems() const
    {
        QList<QAction*> items;
        // With i from 0 to 4, arg(i) gives the names "LanguageItem0" to "LanguageItem4". The
        // temporary byte array from toLatin1() lives until the end of the full expression, so
        // constData() stays valid for the Control call.
        for (int i = 0; i < 5; ++i)
            items << Control<QAction>(
                Window, QStringLiteral("LanguageItem%1").arg(i).toLatin1().constData());
        return items;
    }

    // The window's parts that are no widgets: found by name, they have no meta-object of their own.
    TMainTray* Tray() const
    {
        // The helper parts are found under the object names "Tray", "Timers", "Power" and "Help".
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
    // Only direct children of the window are searched, found as plain QObjects.
    template <typename T> T* Part(const char* name) const
    {
        // dynamic_cast goes by the C++ type, so it works for parts without a meta-object of their
        // own, where a qobject_cast to T would not. It yields null both when the name is missing
        // and when the object has another type.
        T* part = dynamic_cast<T*>(
            Window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        // The exception carries the name, for example "part Tray not found". GoogleTest reports an
        // exception that escapes a test body as a failure of that test.
        if (part == nullptr)
            throw std::runtime_error(std::string("part ") + name + " not found");
        return part;
    }

    const QWidget& Window;
};

// The value is cheap to build, so callers write Ui(window).Control() anew each time instead of
// keeping one.
inline TMainWindowControls Ui(const QWidget& window)
{
    return TMainWindowControls(window);
}
