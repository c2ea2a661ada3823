#pragma once
// The main window: toolbar with the user fields, the eight main tabs, the status bar and the menus.
// Each tab is its own widget, and so are the tray icons, the timers and the standby handling; the
// window holds what belongs to no single tab and shows the logs and the status line for the log
// service.
#include "core/LogService.h"
#include "features/AccountInfo.h"
#include "features/ProviderVisibility.h"
#include "shell/IMainWindowFrame.h"
#include "shell/TMainWindowHooks.h"
#include "shell/TMainWindowParts.h"
#include "shell/TfrmWarteForm.h"
#include "shell/UpdateCheck.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <memory>

class IPowerMonitor;
class IRunState;
class QColor;
class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TAccountBar;
class TCommunityTab;
class TLinkListTab;
class TLogTab;
class TMainHelp;
class TMainMinimumSize;
class TMainPowerHandling;
class TMainStatusBar;
class TMainTimers;
class TMainTray;
class TNewsreaderTab;
class TSearchTab;
class TSupportTab;
class TTransferListe;
class TTransferTab;
class TVersionsinfoTab;

class TfrmMain : public QMainWindow, public ILogSurface, public IMainWindowFrame
{
    Q_OBJECT
public:
    TfrmMain(TTransferListe& list, IRunState& runState, TMainWindowHooks hooks = {},
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    TTransferListe& TransferListe;
    IRunState& RunState;
    TMainWindowHooks Hooks;
    // The update check's Updater, last published versions and close request.
    TUpdateCheck Updates;

    // The parts, for the wiring that hands them to those that work with them; taken once.
    TMainWindowParts Parts();
    // IMainWindowFrame: the start-up's and the close's view of the window.
    QWidget& Widget() override { return *this; }

    // ILogSurface: status panel 7 and the log memos.
    void SetStatusPanelText(const QString& text) override;
    int MemoLineCount(int channel) const override;
    void ClearMemo(int channel) override;
    void AppendMemoLine(int channel, const QString& line) override;
    QStringList MemoLines(int channel) const override;
    void ProcessEventsOnce() override;

    // IControlStateWindow's settings store (TfrmMainHosts.cpp), through the hooks.
    void SaveSettings() override;
    void LoadSettings() override;

    // IProviderProfileView: the top bar's buttons and the menu items, the tabs' own controls
    // through the tabs.
    void SetProfileGroupVisible(TProfileGroup group, bool visible) override;
    void HideSupportTab() override;

    // The quick-help balloon of the active search page, shown only while the quick-help tray
    // icon is visible and "Suche" is the main tab.
    void ShowSearchQuickHelp();
    // A main tab by its place in the fixed order: shown, activated, stored.
    void ShowFixedTab(int fixedIndex);
    // Takes a tab off the tab bar (it stays where it is, hidden).
    void HideMainTab(QWidget* page) override;
    QWidget* CurrentMainTab() const;
    // The tab places of Settings.Page: per tab of the fixed order its place, "-" when hidden, "0"
    // also makes it the active one.
    void PlaceMainTabs(const QString& page) override;
    QString MainTabPlaces() const override;
    // The language menu's check mark on item number.
    void CheckLanguageItem(int number) override;
    // The skin's colours where a tab paints them itself.
    void ApplySkinColours(const QColor& background, const QColor& font) override;
    // Standby and resume from the platform.
    void SetPowerMonitor(IPowerMonitor& monitor);

    // The eight main tabs in their fixed order: Community, Support, Protokoll, Transferliste,
    // Suche, Link Liste, Newsreader, Versionsinfo.
    QList<QWidget*> FixedTabOrder() const override;
    // Shows a tab (moved to the end when it was hidden), makes it active and stores the layout.
    void ShowMainTab(QWidget* page);
    bool IsTabVisible(QWidget* page) const;

    // Handlers of the toolbar, the menus and the tabs.
    void cmdHauptLeisteSucheClick();
    void cmdHauptLeisteDownloadClick();
    void cmdHauptLeisteNewsreaderClick();
    void cmdHauptLeisteLinkListeClick();
    void cmdHauptLeisteCommunityClick();
    void cmdHauptLeisteExplorerClick();
    void cmdHauptLeisteEinstellungenClick();
    void cmdHauptLeisteHilfeClick();
    void Protokolleinblenden1Click();
    void Copyrightverletzungenanzeigen1Click();
    void ber1Click();
    // "&Online Update".
    void Updateprfung1Click();
    void PageControl1CloseBtnClick(int index);
    void PageControl1Change();
    // The support tab's page loads behind the wait form when the tab bar is pressed while the
    // support tab is active (after the press switched tabs), and from the toolbar's button,
    // which first shows the tab.
    void PageControl1MouseDown();
    void cmdHauptLeisteSupportClick();
    // Language items: 0 Deutsch, 1 Englisch, 2 Lettisch, 3 Italienisch, 4 Polnisch.
    void LanguageItemClick(int number);
    void ShowWindow1Click();
    // Set by the tray menu's restore: the show that follows skips the start-up's show work once.
    bool TrayRestorePending() const { return TrayRestored; }
    // Reads the mark and clears it.
    bool TakeTrayRestore() override;
    // The wait form of the window's long operations.
    TWaitFormHolder& WaitForm() { return WaitForms; }
    // What the last account query of this program found.
    TAccountState& Account() override { return AccountState; }
    void CoolTrayIcon2BalloonHintClick();

    // The bounds kept in FormLeft, FormTop, FormWidth and FormHeight (the frame's top left, the
    // client area's size): the window's own while it is shown normally; while maximised, minimised
    // or full-screen the last ones it had in the normal state. FormResize follows them in the
    // normal state only, taking a rectangle once it has held for BoundsSettleMs.
    QRect RestorableBounds() const override;
    static constexpr int BoundsSettleMs = 250;
    // Settings.Maximiert "1" gives the window the kept bounds and then maximises it; anything
    // else gives it the kept bounds.
    void ApplyWindowBounds() override;
    bool InNormalState() const;

    // Line clients' work events: Begin and End set the count to 0, Work to the byte count.
    enum class TLineWorkEvent { Begin, Work, End };
    void DownloadWorkEvent(int line, TLineWorkEvent kind, qint64 count);
    // Decoder events on the item being decoded.
    void yDecoderDLStartPart();
    void yDecoderDLDoneDecode();
    void QuvelUUEProgress(int percent);

    // Every tab's controls off but the browsers, the pool's own search, the index search's age
    // box and the settings button; the message loop runs once after.
    void DisableAllControls();
    // The start-up order of the control sets: everything the tabs offer on, but the pool search
    // (until the pool index is loaded) and the abort button (until a run starts).
    void SetStartUpControlStates() override;
    // The buttons that only the normal mode shows.
    void SetModeControlsVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Top bar.
    QToolBar* tbrHauptLeiste;
    QToolButton* cmdHauptLeisteSuche;
    QToolButton* cmdHauptLeisteDownload;
    QToolButton* cmdHauptLeisteNewsreader;
    QToolButton* cmdHauptLeisteCommunity;
    QToolButton* cmdHauptLeisteLinkListe;
    QToolButton* cmdHauptLeisteSupport;
    QToolButton* cmdHauptLeisteExplorer;
    QToolButton* cmdHauptLeisteEinstellungen;
    QToolButton* cmdHauptLeisteHilfe;
    QWidget* pnlHauptLeisteUserdaten;
    QLineEdit* txtHauptLeisteUserdatenUsername;
    QLineEdit* txtHauptLeisteUserdatenUserpasswort;
    QComboBox* txtHauptLeisteUserdatenHost;

    // Tabs.
    QTabWidget* PageControl1;
    TCommunityTab* TabSheet1 = nullptr;
    TSupportTab* TabSheet2 = nullptr;
    TLogTab* TabSheet3 = nullptr;
    TTransferTab* TabSheet5 = nullptr;
    TSearchTab* TabSheet6 = nullptr;
    TLinkListTab* TabSheet7 = nullptr;
    TNewsreaderTab* TabSheet8 = nullptr;
    TVersionsinfoTab* TabSheet9 = nullptr;

    TMainStatusBar* stbStatus;

    // Menus.
    QMenu* Files1;
    QAction* Exit1;
    QMenu* Sprache1;
    QAction* LanguageItems[5] = {};
    QMenu* Extras1;
    QAction* Protokolleinblenden1;
    QAction* Copyrightverletzungenanzeigen1;
    QAction* Updateprfung1;
    QMenu* N1;
    QAction* Hilfe1;
    QAction* HilfeKilwoCommunity1;
    QAction* HilfeDorvSuchmaschine1;
    QAction* HilfeDorvNZBPoolSuchmaschine1;
    QAction* HilfeDorvDownloadManager1;
    QAction* HilfeTicketsystem1;
    QAction* ber1;
    QMenu* pmTray;
    QAction* ShowWindow1;
    QAction* Updateprogrammstarten1;
    QAction* MenuItem3;

    // The parts of the window that are classes of their own; the window owns them as its children,
    // made after the tabs so that they outlive them.
    TMainTray* Tray;
    TMainTimers* Timers;
    TMainPowerHandling* Power;
    TMainHelp* Help;
    TMainMinimumSize* MinimumSize = nullptr;

    void BuildToolbar();
    void BuildTabs();
    void BuildMenus();
    void ConnectHandlers();
    void RetranslateUi();
    void FormResize();
    void KeepNormalBounds();
    // The frame's top left and the client area's size.
    QRect NormalBounds() const;
    // Shows the window at the kept bounds, fitted into the screen's available area where they
    // do not fit it (PlacedBounds then holds what it was given instead).
    void PlaceAt(const QRect& kept);
    // The minimum the layouts need now (TMainMinimumSize), taken before the window is placed.
    void UpdateMinimumSize();
    QRect FittedToScreen(const QRect& kept) const;
    // The window manager's frame around the client area; empty before the window is shown.
    QMargins KnownFrame() const;
    void FitPlacedBoundsToFrame();
    // The default of Hooks.OpenPath: the desktop's program for the file or folder, and an error
    // box naming it when it could not be opened.
    void OpenWithDesktopProgram(const QString& path);

    QList<QLabel*> UserdatenLabels;
    QTimer* BoundsSettle = nullptr;
    // The bounds the program last gave the window (invalid once the user moved or resized it),
    // and whether they are the kept ones fitted into the screen, which are then not kept.
    QRect PlacedBounds;
    bool PlacedFitted = false;
    bool MaximiseWhenShown = false;
    bool TrayRestored = false;
    TWaitFormHolder WaitForms{*this};
    TAccountState AccountState;
    // Works the account fields; ends before the fields do.
    std::unique_ptr<TAccountBar> AccountBar;
};
