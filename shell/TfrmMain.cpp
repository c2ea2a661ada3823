/*
 * The program's main window: a toolbar with the account fields, eight pages in one tab control,
 * the menus, the tray menu and the helpers for status bar, tray, timers, power, help and minimum
 * size, all built in the constructor in an order where each part finds the parts it takes.
 * Toolbar, menu and tray actions mostly show a page or call a hook in Hooks. The window keeps its
 * normal bounds in Settings: PlaceAt and ApplyWindowBounds put it at the kept bounds fitted to the
 * screen, FitPlacedBoundsToFrame refits once the frame is known, and a settle timer writes bounds
 * the user gave back into Settings. PlaceMainTabs and MainTabPlaces turn the tabs' places and
 * visibility into a string and back, and the remaining methods forward to the pages.
 */
#include "shell/TfrmMain.h"

#include "core/LogService.h"
#include "core/MainThread.h"
#include "core/ProgramPaths.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/UpdateVersions.h"
#include "features/ui/MessageBoxes.h"
#include "features/ui/TCommunityTab.h"
#include "features/ui/TIndexSearchPage.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "features/ui/TSupportTab.h"
#include "platform/DesktopOpen.h"
#include "shell/AccountBar.h"
#include "shell/ControlStates.h"
#include "shell/IRunState.h"
#include "shell/KeyOriginGuard.h"
#include "shell/ShutDown.h"
#include "shell/TLogTab.h"
#include "shell/TMainHelp.h"
#include "shell/TMainMinimumSize.h"
#include "shell/TMainPowerHandling.h"
#include "shell/TMainStatusBar.h"
#include "shell/TMainTimers.h"
#include "shell/TMainTray.h"
#include "shell/TSettingsDialogHooks.h"
#include "shell/TTransferTab.h"
#include "shell/TVersionsinfoTab.h"
#include "shell/UpdateCheck.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

// Order matters: the toolbar comes before the account bar and the transfer page, which take its
// fields and the settings button; the tray comes before the menus, which use its images; the
// timers need the transfer page and the status bar; RetranslateUi needs every text-bearing part;
// MinimumSize is created after the texts are set, and UpdateMinimumSize must come after it.
TfrmMain::TfrmMain(TTransferListe& list, IRunState& runState, TMainWindowHooks hooks,
                   QWidget* parent)
    : QMainWindow(parent), TransferListe(list), RunState(runState), Hooks(std::move(hooks)),
      Updates(ProgramFolder() + LocalUpdaterName)
{
    setObjectName(QStringLiteral("frmMain"));
    // Every window of the program, its boxes and menus included: a held key repeats only where
    // it was pressed.
    qApp->installEventFilter(new TKeyOriginGuard(this));
    // The default opener is set only when the caller gave none, so a test or another caller can
    // replace opening with the desktop.
    if (!Hooks.OpenPath)
        Hooks.OpenPath = [this](const QString& path) { OpenWithDesktopProgram(path); };
    resize(1157, 770);
    setMinimumSize(TMainMinimumSize::Designed);
    BoundsSettle = new QTimer(this);
    BoundsSettle->setObjectName(QStringLiteral("BoundsSettle"));
    BoundsSettle->setSingleShot(true);
    BoundsSettle->setInterval(BoundsSettleMs);
    // Each move or resize restarts this single-shot timer, so KeepNormalBounds runs only after
    // BoundsSettleMs without a further change.
    connect(BoundsSettle, &QTimer::timeout, this, &TfrmMain::KeepNormalBounds);
    BuildToolbar();
    AccountBar = std::make_unique<TAccountBar>(txtHauptLeisteUserdatenUsername,
                                               txtHauptLeisteUserdatenUserpasswort,
                                               txtHauptLeisteUserdatenHost, *this, AccountState);
    BuildTabs();
    stbStatus = new TMainStatusBar(this);
    setStatusBar(stbStatus);
    Tray = new TMainTray(*this);
    setWindowIcon(Tray->ImageIcon64[4]);
    BuildMenus();
    Timers = new TMainTimers(this, Hooks, RunState, TransferListe, *TabSheet5);
    TabSheet5->AttachWindowParts(*stbStatus, *Timers);
    Power = new TMainPowerHandling(this, RunState, TransferListe, *TabSheet5, *Timers);
    Help = new TMainHelp(this, Hooks, *PageControl1, Parts());
    Tray->setObjectName(QStringLiteral("Tray"));
    Timers->setObjectName(QStringLiteral("Timers"));
    Power->setObjectName(QStringLiteral("Power"));
    Help->setObjectName(QStringLiteral("Help"));
    ConnectHandlers();
    RetranslateUi();
    MinimumSize = new TMainMinimumSize(*this, *tbrHauptLeiste, [this] { UpdateMinimumSize(); });
    MinimumSize->setObjectName(QStringLiteral("MinimumSize"));
    UpdateMinimumSize();
    SetLogSurface(this);
}

// The log surface is cleared only while it is still this window, so a surface set later by other
// code is kept.
TfrmMain::~TfrmMain()
{
    if (LogSurface() == this)
        SetLogSurface(nullptr);
}

namespace {

// The main help file, relative to the program folder.
const QString MainHelpFile = QStringLiteral("Help/MorvantigradeHilfe.pdf");

// Adds an auto-raised button with its icon above the text to the bar; the text is set in
// RetranslateUi.
QToolButton* MainButton(QToolBar* bar, const char* name, const QString& icon)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// Watches the tab bar's presses; the handler runs once the press has switched the tab.
class TTabBarPressFilter : public QObject
{
public:
    TTabBarPressFilter(QObject* parent, std::function<void()> pressed)
        : QObject(parent), Pressed(std::move(pressed))
    {
    }

protected:
    // The handler is queued, not called: when it runs, the press has already switched the tab, so
    // currentWidget is the pressed tab. The event is passed on unchanged, so the tab bar still
    // gets the press.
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

void TfrmMain::BuildToolbar()
{
    tbrHauptLeiste = new QToolBar(this);
    tbrHauptLeiste->setObjectName(QStringLiteral("tbrHauptLeiste"));
    tbrHauptLeiste->setMovable(false);
    tbrHauptLeiste->setFloatable(false);
    tbrHauptLeiste->setIconSize(QSize(30, 30));
    tbrHauptLeiste->setContextMenuPolicy(Qt::PreventContextMenu);
    cmdHauptLeisteSuche =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteSuche", QStringLiteral("search"));
    cmdHauptLeisteDownload =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteDownload", QStringLiteral("transfer"));
    cmdHauptLeisteNewsreader =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteNewsreader", QStringLiteral("newsreader"));
    tbrHauptLeiste->addSeparator();
    cmdHauptLeisteCommunity =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteCommunity", QStringLiteral("community"));
    cmdHauptLeisteLinkListe =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteLinkListe", QStringLiteral("links"));
    cmdHauptLeisteSupport =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteSupport", QStringLiteral("support"));
    tbrHauptLeiste->addSeparator();
    cmdHauptLeisteExplorer =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteExplorer", QStringLiteral("files"));
    cmdHauptLeisteEinstellungen =
        MainButton(tbrHauptLeiste, "cmdHauptLeisteEinstellungen", QStringLiteral("settings"));
    tbrHauptLeiste->addSeparator();
    cmdHauptLeisteHilfe = MainButton(tbrHauptLeiste, "cmdHauptLeisteHilfe", QStringLiteral("help"));
    tbrHauptLeiste->addSeparator();

    pnlHauptLeisteUserdaten = new QWidget(tbrHauptLeiste);
    pnlHauptLeisteUserdaten->setObjectName(QStringLiteral("pnlHauptLeisteUserdaten"));
    // Labels above their fields keep the panel narrow enough for every language's toolbar.
    auto* grid = new QGridLayout(pnlHauptLeisteUserdaten);
    grid->setContentsMargins(6, 0, 4, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    txtHauptLeisteUserdatenUsername = new QLineEdit(pnlHauptLeisteUserdaten);
    txtHauptLeisteUserdatenUsername->setObjectName(
        QStringLiteral("txtHauptLeisteUserdatenUsername"));
    txtHauptLeisteUserdatenUserpasswort = new QLineEdit(pnlHauptLeisteUserdaten);
    txtHauptLeisteUserdatenUserpasswort->setObjectName(
        QStringLiteral("txtHauptLeisteUserdatenUserpasswort"));
    txtHauptLeisteUserdatenUserpasswort->setEchoMode(QLineEdit::Password);
    txtHauptLeisteUserdatenHost = new QComboBox(pnlHauptLeisteUserdaten);
    txtHauptLeisteUserdatenHost->setObjectName(QStringLiteral("txtHauptLeisteUserdatenHost"));
    txtHauptLeisteUserdatenHost->setEditable(true);
    txtHauptLeisteUserdatenUsername->setFixedWidth(100);
    txtHauptLeisteUserdatenUserpasswort->setFixedWidth(90);
    txtHauptLeisteUserdatenHost->setFixedWidth(170);
    // One label above each field, in the same order as the labels array in RetranslateUi, which
    // sets their texts by index.
    int column = 0;
    for (QWidget* field : {static_cast<QWidget*>(txtHauptLeisteUserdatenUsername),
                           static_cast<QWidget*>(txtHauptLeisteUserdatenUserpasswort),
                           static_cast<QWidget*>(txtHauptLeisteUserdatenHost)}) {
        auto* label = new QLabel(pnlHauptLeisteUserdaten);
        UserdatenLabels << label;
        grid->addWidget(label, 0, column);
        grid->addWidget(field, 1, column);
        ++column;
    }
    // The fields are filled before ConnectHandlers runs, so these settings do not reach the change
    // hooks.
    txtHauptLeisteUserdatenUsername->setText(Settings.Username);
    txtHauptLeisteUserdatenUserpasswort->setText(Settings.Password);
    txtHauptLeisteUserdatenHost->setEditText(Settings.HostName);
    // Shows the host from its start when it is longer than the fixed width.
    txtHauptLeisteUserdatenHost->lineEdit()->setCursorPosition(0);
    tbrHauptLeiste->addWidget(pnlHauptLeisteUserdaten);
    addToolBar(Qt::TopToolBarArea, tbrHauptLeiste);
}

void TfrmMain::BuildTabs()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabsClosable(true);
    PageControl1->setMovable(false);
    PageControl1->setDocumentMode(false);
    PageControl1->setUsesScrollButtons(true);
    TabSheet1 = new TCommunityTab(PageControl1);
    TabSheet2 = new TSupportTab(PageControl1);
    TabSheet3 = new TLogTab(PageControl1);
    // The transfer page is built with this window as parent; addTab below places it in the tab
    // control all the same.
    TabSheet5 =
        new TTransferTab(this, Hooks, RunState, TransferListe, *cmdHauptLeisteEinstellungen);
    TabSheet6 = new TSearchTab(PageControl1);
    TabSheet7 = new TLinkListTab(PageControl1);
    TabSheet8 = new TNewsreaderTab(PageControl1);
    TabSheet9 = new TVersionsinfoTab(PageControl1);
    // In the same order as FixedTabOrder, which the loop below pairs them with by index.
    const QString icons[] = {"community", "support", "log",        "transfer",
                             "search",    "links",   "newsreader", "info"};
    const QList<QWidget*> order = FixedTabOrder();
    for (int i = 0; i < order.size(); ++i)
        PageControl1->addTab(order[i], QIcon(QStringLiteral(":/icons/%1.svg").arg(icons[i])),
                             QString());
    // Community has no close button; the button stays with its tab when tabs move.
    PageControl1->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    PageControl1->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    // Only Community is visible at start; the other tabs appear through ShowMainTab or
    // PlaceMainTabs.
    for (int i = 1; i < order.size(); ++i)
        PageControl1->setTabVisible(i, false);
    setCentralWidget(PageControl1);
}

// The fixed order that the icon array, the captions and the place string of PlaceMainTabs and
// MainTabPlaces are indexed by; it does not change when tabs are moved in the bar.
QList<QWidget*> TfrmMain::FixedTabOrder() const
{
    return {TabSheet1, TabSheet2, TabSheet3, TabSheet5, TabSheet6, TabSheet7, TabSheet8, TabSheet9};
}

bool TfrmMain::IsTabVisible(QWidget* page) const
{
    const int index = PageControl1->indexOf(page);
    // A page that is not in the tab control (index -1) counts as not visible.
    return index >= 0 && PageControl1->isTabVisible(index);
}

void TfrmMain::BuildMenus()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Files1 = MainMenu1->addMenu(QString());
    Exit1 = Files1->addAction(QIcon(QStringLiteral(":/icons/exit.svg")), QString());
    Sprache1 = MainMenu1->addMenu(QString());
    // A QActionGroup is exclusive by default, so checking one language item unchecks the others.
    auto* languages = new QActionGroup(this);
    for (int i = 0; i < 5; ++i) {
        // All menu texts start empty and are set in RetranslateUi, which also runs again on each
        // language change.
        LanguageItems[i] = Sprache1->addAction(QString());
        LanguageItems[i]->setCheckable(true);
        languages->addAction(LanguageItems[i]);
    }
    Extras1 = MainMenu1->addMenu(QString());
    Protokolleinblenden1 = Extras1->addAction(QIcon(QStringLiteral(":/icons/log.svg")), QString());
    Extras1->addSeparator();
    Copyrightverletzungenanzeigen1 = Extras1->addAction(QString());
    Extras1->addSeparator();
    Updateprfung1 = Extras1->addAction(QIcon(QStringLiteral(":/icons/update.svg")), QString());
    N1 = MainMenu1->addMenu(QString());
    Hilfe1 = N1->addAction(QIcon(QStringLiteral(":/icons/help.svg")), QString());
    N1->addSeparator();
    HilfeKilwoCommunity1 = N1->addAction(QString());
    HilfeDorvSuchmaschine1 = N1->addAction(QString());
    HilfeDorvNZBPoolSuchmaschine1 = N1->addAction(QString());
    HilfeDorvDownloadManager1 = N1->addAction(QString());
    HilfeTicketsystem1 = N1->addAction(QString());
    N1->addSeparator();
    ber1 = N1->addAction(QIcon(QStringLiteral(":/icons/info.svg")), QString());

    pmTray = new QMenu(this);
    pmTray->setObjectName(QStringLiteral("pmTray"));
    ShowWindow1 = pmTray->addAction(Tray->ImageIcon64[0], QString());
    pmTray->addSeparator();
    Updateprogrammstarten1 =
        pmTray->addAction(QIcon(QStringLiteral(":/icons/update.svg")), QString());
    pmTray->addSeparator();
    MenuItem3 = pmTray->addAction(QIcon(QStringLiteral(":/icons/exit.svg")), QString());
    Tray->SetWindowIconMenu(pmTray);

    // Named like the other controls, so that they can be found by name.
    const std::pair<QObject*, const char*> names[] = {
        {Files1, "Files1"},
        {Exit1, "Exit1"},
        {Sprache1, "Sprache1"},
        {Extras1, "Extras1"},
        {Protokolleinblenden1, "Protokolleinblenden1"},
        {Copyrightverletzungenanzeigen1, "Copyrightverletzungenanzeigen1"},
        {Updateprfung1, "Updateprfung1"},
        {N1, "N1"},
        {Hilfe1, "Hilfe1"},
        {HilfeKilwoCommunity1, "HilfeKilwoCommunity1"},
        {HilfeDorvSuchmaschine1, "HilfeDorvSuchmaschine1"},
        {HilfeDorvNZBPoolSuchmaschine1, "HilfeDorvNZBPoolSuchmaschine1"},
        {HilfeDorvDownloadManager1, "HilfeDorvDownloadManager1"},
        {HilfeTicketsystem1, "HilfeTicketsystem1"},
        {ber1, "ber1"},
        {ShowWindow1, "ShowWindow1"},
        {Updateprogrammstarten1, "Updateprogrammstarten1"},
        {MenuItem3, "MenuItem3"}};
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));
    for (int i = 0; i < 5; ++i)
        LanguageItems[i]->setObjectName(QStringLiteral("LanguageItem%1").arg(i));
}

void TfrmMain::ConnectHandlers()
{
    connect(cmdHauptLeisteSuche, &QToolButton::clicked, this, &TfrmMain::cmdHauptLeisteSucheClick);
    connect(cmdHauptLeisteDownload, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteDownloadClick);
    connect(cmdHauptLeisteNewsreader, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteNewsreaderClick);
    connect(cmdHauptLeisteCommunity, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteCommunityClick);
    connect(cmdHauptLeisteLinkListe, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteLinkListeClick);
    connect(cmdHauptLeisteSupport, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteSupportClick);
    PageControl1->tabBar()->installEventFilter(
        new TTabBarPressFilter(this, [this] { PageControl1MouseDown(); }));
    connect(cmdHauptLeisteExplorer, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteExplorerClick);
    connect(cmdHauptLeisteEinstellungen, &QToolButton::clicked, this,
            &TfrmMain::cmdHauptLeisteEinstellungenClick);
    connect(cmdHauptLeisteHilfe, &QToolButton::clicked, this, &TfrmMain::cmdHauptLeisteHilfeClick);
    // textEdited fires for user edits only, while currentTextChanged on the host box also fires
    // when code sets its text, so setting the host from code also calls HostChanged.
    connect(txtHauptLeisteUserdatenUsername, &QLineEdit::textEdited, this,
            [this](const QString& text) { CallHook(Hooks.UsernameChanged, text); });
    connect(txtHauptLeisteUserdatenUserpasswort, &QLineEdit::textEdited, this,
            [this](const QString& text) { CallHook(Hooks.PasswordChanged, text); });
    connect(txtHauptLeisteUserdatenHost, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { CallHook(Hooks.HostChanged, text); });

    connect(PageControl1, &QTabWidget::tabCloseRequested, this,
            &TfrmMain::PageControl1CloseBtnClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(TabSheet6, &TSearchTab::InnerPageChanged, this,
            [this] { TabSheet6->sPageControl2Change(); });

    // Exit in the file menu and in the tray menu both go through close(), so they take the same
    // way as the window's own close.
    connect(Exit1, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < 5; ++i)
        connect(LanguageItems[i], &QAction::triggered, this, [this, i] { LanguageItemClick(i); });
    connect(Protokolleinblenden1, &QAction::triggered, this, &TfrmMain::Protokolleinblenden1Click);
    connect(Copyrightverletzungenanzeigen1, &QAction::triggered, this,
            &TfrmMain::Copyrightverletzungenanzeigen1Click);
    connect(Updateprfung1, &QAction::triggered, this, &TfrmMain::Updateprfung1Click);
    connect(Hilfe1, &QAction::triggered, this, [this] { Help->OpenHelpFile(MainHelpFile); });
    connect(HilfeKilwoCommunity1, &QAction::triggered, this,
            [this] { Help->OpenHelpFile(QStringLiteral("Help/Hilfe Community.pdf")); });
    connect(HilfeDorvSuchmaschine1, &QAction::triggered, this,
            [this] { Help->OpenHelpFile(QStringLiteral("Help/Hilfe Suchmaschine.pdf")); });
    connect(HilfeDorvNZBPoolSuchmaschine1, &QAction::triggered, this,
            [this] { Help->OpenHelpFile(QStringLiteral("Help/Hilfe NZB-Pool.pdf")); });
    connect(HilfeDorvDownloadManager1, &QAction::triggered, this,
            [this] { Help->OpenHelpFile(QStringLiteral("Help/Hilfe Downloadcenter.pdf")); });
    connect(HilfeTicketsystem1, &QAction::triggered, this,
            [this] { Help->OpenHelpFile(QStringLiteral("Help/Hilfe Ticketsystem.pdf")); });
    connect(ber1, &QAction::triggered, this, &TfrmMain::ber1Click);
    connect(ShowWindow1, &QAction::triggered, this, &TfrmMain::ShowWindow1Click);
    connect(Updateprogrammstarten1, &QAction::triggered, this,
            [this] { CallHook(Hooks.StartUpdater); });
    connect(MenuItem3, &QAction::triggered, this, &QWidget::close);
    connect(Tray, &TMainTray::WindowIconActivated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A single click only selects the icon; the double click restores the window.
                if (reason == QSystemTrayIcon::DoubleClick)
                    ShowWindow1Click();
            });
    connect(Tray, &TMainTray::QuickHelpMessageClicked, this,
            &TfrmMain::CoolTrayIcon2BalloonHintClick);
}

void TfrmMain::RetranslateUi()
{
    setWindowTitle(tr("Morvantigrade Version 0.1.0.17"));
    cmdHauptLeisteSuche->setText(tr("Suche"));
    cmdHauptLeisteDownload->setText(tr("Transferliste"));
    cmdHauptLeisteNewsreader->setText(tr("Newsreader"));
    cmdHauptLeisteCommunity->setText(tr("Community"));
    cmdHauptLeisteLinkListe->setText(tr("Link Liste"));
    cmdHauptLeisteSupport->setText(tr("Support"));
    cmdHauptLeisteExplorer->setText(tr("Dateien"));
    cmdHauptLeisteEinstellungen->setText(tr("Einstellungen"));
    cmdHauptLeisteHilfe->setText(tr("Hilfe"));
    cmdHauptLeisteSuche->setToolTip(tr("Die Suchmaschinen anzeigen"));
    cmdHauptLeisteDownload->setToolTip(tr("Die Transferliste anzeigen"));
    cmdHauptLeisteNewsreader->setToolTip(tr("Den Newsreader anzeigen"));
    cmdHauptLeisteCommunity->setToolTip(tr("Die Community anzeigen"));
    cmdHauptLeisteLinkListe->setToolTip(tr("Die Link Liste anzeigen"));
    cmdHauptLeisteSupport->setToolTip(tr("Den Support anzeigen"));
    cmdHauptLeisteExplorer->setToolTip(tr("Das Downloadverzeichnis öffnen"));
    cmdHauptLeisteEinstellungen->setToolTip(tr("Die Einstellungen öffnen"));
    cmdHauptLeisteHilfe->setToolTip(tr("Die Hilfe zur aktuellen Seite öffnen"));
    // Relies on three labels being built in BuildToolbar; the index runs over UserdatenLabels, so
    // fewer labels only leave texts unset.
    const QString labels[] = {tr("User :"), tr("Pass :"), tr("Host :")};
    for (int i = 0; i < UserdatenLabels.size(); ++i)
        UserdatenLabels[i]->setText(labels[i]);
    const QString captions[] = {tr("Community"),     tr("Support"),     tr("Protokoll"),
                                tr("Transferliste"), tr("Suche"),       tr("Link Liste"),
                                tr("Newsreader"),    tr("Versionsinfo")};
    // Tabs may have been moved, so each caption is set at its page's current index, not at
    // position i.
    const QList<QWidget*> order = FixedTabOrder();
    for (int i = 0; i < order.size(); ++i)
        PageControl1->setTabText(PageControl1->indexOf(order[i]), captions[i]);
    Files1->setTitle(tr("&Datei"));
    Exit1->setText(tr("&Beenden"));
    Sprache1->setTitle(tr("&Sprache"));
    const QString languages[] = {tr("&Deutsch"), tr("&Englisch"), tr("&Lettisch"),
                                 tr("&Italienisch"), tr("&Polnisch")};
    for (int i = 0; i < 5; ++i)
        LanguageItems[i]->setText(languages[i]);
    Extras1->setTitle(tr("&Extras"));
    Protokolleinblenden1->setText(tr("&Protokoll anzeigen"));
    Copyrightverletzungenanzeigen1->setText(tr("Copyrightverletzungen anzeigen"));
    Updateprfung1->setText(tr("&Online Update"));
    N1->setTitle(tr("&Hilfe"));
    Hilfe1->setText(tr("Hilfe M&orvantigrade"));
    HilfeKilwoCommunity1->setText(tr("Hilfe &Community"));
    HilfeDorvSuchmaschine1->setText(tr("Hilfe &Suche"));
    HilfeDorvNZBPoolSuchmaschine1->setText(tr("Hilfe N&ZB-Pool Suche"));
    HilfeDorvDownloadManager1->setText(tr("Hilfe &Transferliste"));
    HilfeTicketsystem1->setText(tr("Hilfe S&upport"));
    ber1->setText(tr("Über / &Versionsinfo"));
    ShowWindow1->setText(tr("Morvantigrade &öffnen"));
    Updateprogrammstarten1->setText(tr("&Updateprogramm starten"));
    MenuItem3->setText(tr("&Beenden"));
    Tray->SetQuickHelpToolTip(tr("Morvantigrade Kurzhilfe"));
}

void TfrmMain::changeEvent(QEvent* event)
{
    // A language change retranslates every text and then recomputes the minimum size, since the
    // toolbar's width depends on the texts.
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // Before the window is placed: StartUp applies the language first.
        if (MinimumSize != nullptr)
            UpdateMinimumSize();
    }
    if (event->type() == QEvent::WindowStateChange) {
        // Back in the normal state the window has its restored bounds (X11 sends them ahead of
        // the state); any other state drops what had not settled yet.
        if (InNormalState())
            BoundsSettle->start();
        else
            BoundsSettle->stop();
    }
    // The hide is deferred with a zero-time timer, so it runs after this state change has been
    // handled by the base class.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && Settings.TrayOn() &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        // Only a tray the desktop offers takes the window; without one it stays on the task bar.
        Tray->SetWindowIconShown(true);
        QTimer::singleShot(0, this, &QWidget::hide);
    }
    QMainWindow::changeEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's frame is known once the window is mapped: fitted before it was
    // shown, the frame may still stick out of the screen by its title bar.
    if (!event->spontaneous() && PlacedBounds.isValid())
        QTimer::singleShot(0, this, &TfrmMain::FitPlacedBoundsToFrame);
    // Set by ApplyWindowBounds for a window that was not yet shown; reset here, so only the first
    // show by the program maximises.
    if (MaximiseWhenShown && !event->spontaneous()) {
        MaximiseWhenShown = false;
        // After the window is mapped at its normal bounds.
        QTimer::singleShot(0, this, [this] {
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        });
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The manager's answer to the placement comes with the frame it drew: fitted again, the
    // whole frame lies in the work area.
    if (event->spontaneous() && PlacedBounds.isValid() && NormalBounds() != PlacedBounds)
        FitPlacedBoundsToFrame();
    FormResize();
}

void TfrmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FormResize();
}

void TfrmMain::FormResize()
{
    // Taken once the window has kept still for a moment: under X11 a window manager that
    // maximises sends the new rectangle before the new state, so a rectangle that is followed
    // at once by a change to maximised (or full-screen) never becomes the kept one.
    if (InNormalState())
        BoundsSettle->start();
}

// Writes the window's normal bounds into Settings once the settle timer ran. Maximised, minimised
// or full-screen windows and invalid rectangles are skipped, so Settings keep the bounds to
// restore to.
void TfrmMain::KeepNormalBounds()
{
    if (!InNormalState())
        return;
    const QRect bounds = NormalBounds();
    if (!bounds.isValid())
        return;
    // Where the program showed the kept bounds fitted into the screen, they stay kept until the
    // user moves or resizes the window.
    if (bounds == PlacedBounds && PlacedFitted)
        return;
    // A window the user moved or resized is no longer the program's placement, so the next fitted
    // placement starts afresh.
    if (bounds != PlacedBounds)
        PlacedBounds = QRect();
    Settings.FormLeft = bounds.x();
    Settings.FormTop = bounds.y();
    // The kept size never goes below 850 by 550: a window of 800 by 600 is kept as 850 by 600.
    Settings.FormWidth = qMax(850, bounds.width());
    Settings.FormHeight = qMax(550, bounds.height());
}

bool TfrmMain::InNormalState() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QRect TfrmMain::NormalBounds() const
{
    // Left and top are the frame's outer edge, as the Windows form kept them: 0/0 puts the
    // title bar at the screen's corner, not above it. Width and height stay the client area's,
    // which is all that can be given before the window manager has framed the window, so a
    // window put back at its kept bounds does not grow by its frame at every start.
    return QRect(pos(), size());
}

// The bounds to keep on exit: Settings' values while the window is not in the normal state or
// still sits at the program's fitted placement, else its current normal bounds.
QRect TfrmMain::RestorableBounds() const
{
    const QRect kept(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight);
    if (!InNormalState())
        return kept;
    const QRect bounds = NormalBounds();
    return PlacedFitted && bounds == PlacedBounds ? kept : bounds;
}

// The frame's width on each side, zero while the window is hidden. Example: frame at 0/0 sized 800
// by 630 and client at 4/26 sized 792 by 600 give margins 4, 26, 4 and 4.
QMargins TfrmMain::KnownFrame() const
{
    if (!isVisible())
        return {};
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QRect TfrmMain::FittedToScreen(const QRect& kept) const
{
    const QMargins frame = KnownFrame();
    // Kept bounds below the minimum are shown at the minimum, with the frame placed as for the
    // size the window really gets.
    const QRect wanted(kept.topLeft(), kept.size().expandedTo(minimumSize()));
    // The kept rectangle and the frame go to FitIntoArea, which fits them into the area
    // AvailableAreaFor chooses for them.
    return FitIntoArea(wanted, frame, minimumSize(), AvailableAreaFor(wanted, frame));
}

void TfrmMain::UpdateMinimumSize()
{
    // A window the program placed and that grows to a new minimum stays placed by the program:
    // its kept bounds are not the user's yet, and the frame is still to be fitted after the show.
    const bool placed = PlacedBounds.isValid() && InNormalState() && NormalBounds() == PlacedBounds;
    MinimumSize->Update();
    if (placed && size() != PlacedBounds.size()) {
        PlacedBounds.setSize(size());
        // The resize gave the window manager the client area's position; the position is the
        // frame's (move() takes it for the same point as a no-op).
        if (windowHandle() != nullptr)
            windowHandle()->setFramePosition(PlacedBounds.topLeft());
    }
}

void TfrmMain::PlaceAt(const QRect& kept)
{
    // The minimum comes first, so the fit uses the size the window really gets.
    UpdateMinimumSize();
    const QRect shown = FittedToScreen(kept);
    PlacedBounds = shown;
    // True when fitting changed the kept bounds; KeepNormalBounds then does not write the fitted
    // bounds over the kept ones.
    PlacedFitted = shown != kept;
    resize(shown.size());
    // move() places the frame; setGeometry() would place the client area.
    move(shown.topLeft());
}

void TfrmMain::FitPlacedBoundsToFrame()
{
    // Without a placement or outside the normal state there is nothing to refit.
    if (!PlacedBounds.isValid() || !InNormalState())
        return;
    // A window manager that keeps windows out of its panels shrinks one given more than the work
    // area holds as it frames it (by the frame it adds); the window is still the program's
    // placement then, now with a known frame.
    const QRect now = NormalBounds();
    const bool shrunkByManager = now.topLeft() == PlacedBounds.topLeft() &&
                                 now.width() <= PlacedBounds.width() &&
                                 now.height() <= PlacedBounds.height();
    // A window at another place or larger than placed was moved or sized by the user, who then
    // owns its bounds.
    if (now != PlacedBounds && !shrunkByManager)
        return;
    const QRect kept(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight);
    const QRect shown = FittedToScreen(kept);
    // Unchanged result: nothing to resize, which also ends the refits that resizeEvent would start
    // again.
    if (shown == PlacedBounds)
        return;
    PlacedBounds = shown;
    PlacedFitted = shown != kept;
    resize(shown.size());
    move(shown.topLeft());
}

void TfrmMain::ApplyWindowBounds()
{
    const QRect kept(Settings.FormLeft, Settings.FormTop, Settings.FormWidth, Settings.FormHeight);
    if (Settings.MaximiertOn()) {
        // The kept bounds first: they are what the window returns to when it is restored. A
        // window manager takes the size to restore to from the window it first maps, so a
        // window not shown yet maximises once it is.
        if (InNormalState())
            PlaceAt(kept);
        // Not shown yet: maximising is left to showEvent, after the window has been mapped at its
        // kept bounds.
        if (!isVisible()) {
            MaximiseWhenShown = true;
            return;
        }
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    MaximiseWhenShown = false;
    // Leaves maximised and full-screen first, so the placement below applies to a normal window.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    PlaceAt(kept);
}

void TfrmMain::SetStatusPanelText(const QString& text)
{
    // The text goes to panel 7 of the status bar.
    stbStatus->SetPanelText(7, text);
}

int TfrmMain::MemoLineCount(int channel) const
{
    const QPlainTextEdit* memo = TabSheet3->Memo(channel);
    // An empty document still has one block, so it is tested first and counts as 0 lines, not 1.
    if (memo == nullptr || memo->document()->isEmpty())
        return 0;
    return memo->document()->blockCount();
}

void TfrmMain::ClearMemo(int channel)
{
    if (QPlainTextEdit* memo = TabSheet3->Memo(channel))
        memo->clear();
}

void TfrmMain::AppendMemoLine(int channel, const QString& line)
{
    TabSheet3->AppendMemoLine(channel, line);
}

QStringList TfrmMain::MemoLines(int channel) const
{
    const QPlainTextEdit* memo = TabSheet3->Memo(channel);
    if (memo == nullptr || memo->document()->isEmpty())
        return {};
    // Like MemoLineCount, an empty memo gives an empty list rather than a list with one empty
    // line.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

void TfrmMain::ProcessEventsOnce()
{
    // Only PumpEventsOnce asks for it, which the log routines no longer call.
    ProcessMainThreadEvents();
}

void TfrmMain::ShowMainTab(QWidget* page)
{
    // A hidden tab is moved to the end before it is shown, so newly opened pages line up on the
    // right; its index is looked up again after the move.
    const int index = PageControl1->indexOf(page);
    if (!PageControl1->isTabVisible(index)) {
        PageControl1->tabBar()->moveTab(index, PageControl1->count() - 1);
        PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    }
    PageControl1->setCurrentWidget(page);
    // The tabs' new places are stored at once after each opening.
    StorePageTabs(*this);
}

void TfrmMain::cmdHauptLeisteSucheClick()
{
    ShowMainTab(TabSheet6);
}
void TfrmMain::cmdHauptLeisteDownloadClick()
{
    ShowMainTab(TabSheet5);
}
void TfrmMain::cmdHauptLeisteNewsreaderClick()
{
    ShowMainTab(TabSheet8);
}
void TfrmMain::cmdHauptLeisteLinkListeClick()
{
    ShowMainTab(TabSheet7);
}
void TfrmMain::Protokolleinblenden1Click()
{
    ShowMainTab(TabSheet3);
}
void TfrmMain::Copyrightverletzungenanzeigen1Click()
{
    ShowMainTab(TabSheet2);
}
void TfrmMain::ber1Click()
{
    ShowMainTab(TabSheet9);
}

// Community is never hidden, so it is only selected, not moved.
void TfrmMain::cmdHauptLeisteCommunityClick()
{
    PageControl1->setCurrentWidget(TabSheet1);
    StorePageTabs(*this);
}

void TfrmMain::PageControl1CloseBtnClick(int index)
{
    QWidget* page = PageControl1->widget(index);
    // Community ignores the close request; any other closed tab is hidden, not removed, so
    // ShowMainTab can bring it back.
    if (page == nullptr || page == TabSheet1)
        return;
    PageControl1->setTabVisible(index, false);
    PageControl1->setCurrentWidget(TabSheet1);
}

void TfrmMain::OpenWithDesktopProgram(const QString& path)
{
    // The callback runs only when opening failed; it builds one message from the failure kind and
    // whether the path is a folder.
    OpenWithDesktop(path, this, [this, path](TOpenFailure failure) {
        const QString shown = QDir::toNativeSeparators(path);
        QString text;
        if (failure == TOpenFailure::Missing) {
            text = tr("„%1“ ist nicht vorhanden und kann nicht geöffnet werden.").arg(shown);
        } else {
            text = QFileInfo(path).isDir()
                       ? tr("Der Ordner „%1“ konnte nicht geöffnet werden.").arg(shown)
                       : tr("Die Datei „%1“ konnte nicht geöffnet werden.").arg(shown);
            text += QLatin1Char(' ');
            text += failure == TOpenFailure::NoOpener
                        ? tr("Auf diesem Rechner ist kein Programm zum Öffnen eingerichtet "
                             "(xdg-open fehlt).")
                        : tr("Es ist kein passendes Programm dafür eingerichtet, oder es "
                             "konnte nicht gestartet werden.");
        }
        // The one line the log keeps of it; what the openers printed is not kept.
        WriteMainLog(text);
        ShowErrorBox(this, text);
    });
}

void TfrmMain::cmdHauptLeisteExplorerClick()
{
    CallHook(Hooks.OpenPath, Settings.Download);
}

void TfrmMain::cmdHauptLeisteEinstellungenClick()
{
    // Opened from the newsreader tab, the settings start on the par/rar and newsreader page; from
    // any other tab on the programme page.
    CallHook(Hooks.EinstellungenWaehlen, PageControl1->currentWidget() == TabSheet8
                                             ? TSettingsStartPage::ParNewsreader
                                             : TSettingsStartPage::Programm);
}

void TfrmMain::cmdHauptLeisteHilfeClick()
{
    Help->OpenHelpFile(Help->ActiveTabHelpFile());
}

void TfrmMain::CoolTrayIcon2BalloonHintClick()
{
    Help->OpenHelpFile(Help->ActiveTabHelpFile());
}

void TfrmMain::PageControl1Change()
{
    // With quick help on, each tab change shows the quick help text of the page now current.
    if (Tray->IsQuickHelpShown())
        Tray->ShowQuickHelpMessage(tr("Kurz-Tip:"), Help->QuickHelpText());
    if (PageControl1->currentWidget() == TabSheet6)
        TabSheet6->SelectDefaultPoolDays();
}

void TfrmMain::LanguageItemClick(int number)
{
    // Exactly the chosen item is checked; the language is stored as its number, 0 for German up to
    // 4 for Polish, in menu order.
    for (int i = 0; i < 5; ++i)
        LanguageItems[i]->setChecked(i == number);
    Settings.Sprache = QString::number(number);
    ApplyLanguage(*this);
    // Saved at once, so the chosen language holds even if the program does not end normally.
    CallHook(Hooks.SaveSettings);
    update();
}

void TfrmMain::ShowWindow1Click()
{
    // Marks the restore for TakeTrayRestore; the minimised flag is dropped before show so the
    // window comes back in its earlier state.
    TrayRestored = true;
    Tray->SetWindowIconShown(false);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Reads and resets the flag, so each restore from the tray is reported once.
bool TfrmMain::TakeTrayRestore()
{
    const bool restored = TrayRestored;
    TrayRestored = false;
    return restored;
}

void TfrmMain::DownloadWorkEvent(int line, TLineWorkEvent kind, qint64 count)
{
    // A Work event sets the line's count, any other kind sets 0.
    RunState.SetLineWorkCount(line, kind == TLineWorkEvent::Work ? std::uint32_t(count) : 0u);
}

void TfrmMain::yDecoderDLStartPart()
{
    TTransferListeItem* item = RunState.CurrentTransferItem();
    if (item != nullptr) {
        // Progress is atomic, so the add counts the started part also while other threads update
        // it.
        item->Progress.fetch_add(1);
        TabSheet5->RepaintItemRow(item);
    }
}

void TfrmMain::yDecoderDLDoneDecode()
{
    if (TTransferListeItem* item = RunState.CurrentTransferItem())
        item->Progress = 0;
}

void TfrmMain::QuvelUUEProgress(int percent)
{
    if (TTransferListeItem* item = RunState.CurrentTransferItem()) {
        item->Progress = percent;
        TabSheet5->RepaintItemRow(item);
    }
}

// Runs queued after the press, so the support page is loaded for each press on the support tab
// while it is the current tab.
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

void TfrmMain::Updateprfung1Click()
{
    QString resultText;
    Updates.RunUpdateCheck(resultText, this, &WaitForms);
    // The check may ask for the program to close; then the close waits CloseWaitMs, stops the
    // engine threads with a limit of 30000, saves the transfer list through its hook and ends the
    // event loop with code 0.
    if (Updates.CloseRequested()) {
        // The Updater replaces the program's files: a running download is stopped and its list
        // kept in "automatic.mrv" first, then the program ends without the close questions.
        QTimer::singleShot(UpdateCheckTiming().CloseWaitMs, this, [this] {
            TShutDown::StopEngineThreads(RunState, 30000);
            CallHook(Hooks.SaveAutomaticTransferList);
            QCoreApplication::exit(0);
        });
        return;
    }
    // An empty result text means nothing to tell the user.
    if (!resultText.isEmpty())
        ShowInformationBox(this, resultText);
}

void TfrmMain::DisableAllControls()
{
    TabSheet1->DisableAllControls();
    TabSheet2->DisableAllControls();
    TabSheet6->DisableAllControls();
    TabSheet5->DisableAllControls();
    TabSheet7->DisableAllControls();
    TabSheet3->DisableAllControls();
    TabSheet8->DisableAllControls();
}

void TfrmMain::SetStartUpControlStates()
{
    // Everything is disabled first; what is not enabled below stays disabled, and the transfer
    // page's abort button ends disabled after its group was enabled.
    DisableAllControls();
    TabSheet6->IndexPage().SetIndexSearchOptionsVisible(false);
    TabSheet1->SetCommunityControlsEnabled(true);
    TabSheet6->SetWebSearchControlsEnabled(true);
    TabSheet2->SetSupportControlsEnabled(true);
    TabSheet6->PoolPage().SetPoolListButtonEnabled(true);
    TabSheet5->SetTransferControlsEnabled(true);
    TabSheet7->SetLinkListControlsEnabled(true);
    TabSheet3->SetLogControlsEnabled(true);
    TabSheet6->IndexPage().SetIndexSearchControlsEnabled(true);
    TabSheet8->SetNewsreaderControlsEnabled(true);
    TabSheet5->SetAbortButtonEnabled(false);
}

void TfrmMain::SetModeControlsVisible(bool visible)
{
    TabSheet6->PoolPage().SetModeControlsVisible(visible);
    TabSheet5->SetModeControlsVisible(visible);
    // Shown or hidden mode controls change the widths the minimum size is taken from; before
    // MinimumSize exists there is nothing to update.
    if (MinimumSize != nullptr)
        UpdateMinimumSize();
}

void TfrmMain::HideMainTab(QWidget* page)
{
    const int index = PageControl1->indexOf(page);
    // A page not in the tab control is ignored.
    if (index >= 0)
        PageControl1->setTabVisible(index, false);
}

QWidget* TfrmMain::CurrentMainTab() const
{
    return PageControl1->currentWidget();
}

// Reads a string with one character per page in FixedTabOrder: a digit is its tab position, any
// other character leaves the page untouched. Example: "0-3-12--" puts the log at 3, the link list
// at 2, the search at 1 and Community at 0, shows those four, and makes Community current.
void TfrmMain::PlaceMainTabs(const QString& page)
{
    QTabWidget* pages = PageControl1;
    const QList<QWidget*> order = FixedTabOrder();
    auto place = [&](QWidget* tab, int position) {
        const int index = pages->indexOf(tab);
        // A position past the last tab leaves the tab where it is but still shows it; the index is
        // looked up again after the move.
        if (index != position && position < pages->count())
            pages->tabBar()->moveTab(index, position);
        pages->setTabVisible(pages->indexOf(tab), true);
    };
    // Positions are placed from 7 down to 1, and 0 last, so the tab marked 0 ends at the front and
    // is selected.
    for (QChar digit = u'7'; digit >= u'1'; digit = QChar(digit.unicode() - 1)) {
        for (int k = 0; k < page.size(); ++k) {
            if (page[k] == digit)
                place(order[k], digit.digitValue());
        }
    }
    for (int k = 0; k < page.size(); ++k) {
        if (page[k] == QLatin1Char('0')) {
            place(order[k], 0);
            pages->setCurrentWidget(order[k]);
        }
    }
}

// The inverse of PlaceMainTabs: Community visible at 0 and the transfer list at 1, all else
// hidden, gives "0--1----".
QString TfrmMain::MainTabPlaces() const
{
    QString page;
    for (QWidget* tab : FixedTabOrder()) {
        page +=
            IsTabVisible(tab) ? QString::number(PageControl1->indexOf(tab)) : QStringLiteral("-");
    }
    return page;
}

// Checks the menu item only; unlike LanguageItemClick it neither applies nor saves a language.
void TfrmMain::CheckLanguageItem(int number)
{
    for (int i = 0; i < 5; ++i)
        LanguageItems[i]->setChecked(i == number);
}

void TfrmMain::ApplySkinColours(const QColor& background, const QColor& font)
{
    // The link list takes the colours; the transfer view is only repainted.
    TabSheet7->SetSkinColours(background, font);
    TabSheet5->RepaintTransferView();
}

void TfrmMain::SetPowerMonitor(IPowerMonitor& monitor)
{
    Power->SetPowerMonitor(monitor);
}
