#include "shell/ControlStates.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "features/ui/TLinkListTab.h"
#include "features/ui/TLinkSideBar.h"
#include "shell/TSkin.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "shell/TfrmMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>

#include <map>
#include <memory>

QList<std::uint16_t> ExplorerColumnWidths;

namespace {

QStringList LineMemos()
{
    QStringList names;
    for (int line = 1; line <= 20; ++line)
        names << QStringLiteral("txtAusgabeLeitung%1").arg(line);
    return names;
}

const std::map<std::string, QStringList>& Sets()
{
    static const std::map<std::string, QStringList> sets = [] {
        std::map<std::string, QStringList> s;
        s["DisableTransferControls"] = {
            "cmdNZBClear",    "cmdQeueLaden", "cmdQeueSpeichern",           "cmdQeuePruefen",
            "cmdXMLDownload", "cmdRarandRar", "cmdHauptLeisteEinstellungen"};
        s["EnableTransferControls"] = {"cmdNZBImport",
                                       "cmdNZBClear",
                                       "cmdQeueLaden",
                                       "cmdQeueSpeichern",
                                       "cmdQeuePruefen",
                                       "cmdXMLDownload",
                                       "txtXMLAusgabe",
                                       "cmdXMLDownloadShut",
                                       "VirtualExplorerTreeview1",
                                       "VirtualExplorerListview1",
                                       "cmdRarandRar",
                                       "cmdHauptLeisteEinstellungen"};
        s["PoolIndexInputs"] = {"txtNZBPoolIndexName",    "txtNZBPoolIndexBeschreibung",
                                "txtNZBPoolIndexHost",    "txtNZBPoolIndexPort",
                                "txtNZBPoolIndexVerz",    "txtNZBPoolIndexUsername",
                                "txtNZBPoolIndexPasswort"};
        s["PoolListButton"] = {"cmdPoolSuchenNZB"};
        s["PoolSearchControls"] = {"cmdClearNZB",           "cmdNZBUpload",
                                   "cmdPoolhinzufuegenNZB", "cmdZumDownloadNZB",
                                   "txtSuchmaschineNZB",    "cmdEinsTagNZB",
                                   "cmdEinsGesamtNZB",      "cboTageauswahl",
                                   "cmdBewertungLesenNZB",  "cmdBewertungSchreibenNZB",
                                   "txtBewertungNZB",       "txtNZBAusgabe",
                                   "txtNZBDatum",           "lstPoolServerAuswahl",
                                   "txtNZBPoolSuche",       "cmdNZBPoolSuche"};
        s["WebSearchControls"] = {"cmdConnectbinsearch", "cmdSuchZurueck",
                                  "cmdSuchVor",          "cmdSuchAbb",
                                  "cmdSuchAkt",          "txtSuchmaschineChromeAusgabe"};
        s["IndexSearchControls"] = {"txtIntSuchmaschineSuchbegriff",
                                    "txtIntSuchmaschineNewsgroup",
                                    "cmdSucheStart",
                                    "cmdSucheNewsgroup",
                                    "rdbPostgreDateien",
                                    "rdbPostgreDateigruppen",
                                    "rdbPostgreDateienAlle",
                                    "rdbPostgreDateienFavoriten",
                                    "rdbPostgreDateienFavorit",
                                    "cmdSucheGoogle",
                                    "lstPostgreDatenausgabe",
                                    "txtIntSuchmaschineGroesse",
                                    "txtIntSuchmaschineGroesseVon",
                                    "txtIntSuchmaschineGroesseBis",
                                    "cmdSucheFavoritLoeschen",
                                    "cmdErweiterteEinstellungen",
                                    "txtIntSuchmaschineAlter"};
        s["IndexSearchOptions"] = {
            "rdbPostgreDateienAlle",          "rdbPostgreDateienFavoriten",
            "rdbPostgreDateienFavorit",       "grpIntSuchmaschineFavoritenSuche",
            "grpIntSuchmaschineDateiAnzeige", "grpIntSuchmaschineDateiGroesse",
            "grpIntSuchmaschineDateiAlter"};
        s["LinkListControls"] = {"cmdLinkFavEinAus",     "cmdLinkZurueck", "cmdLinkVor",
                                 "cmdLinkAbb",           "cmdLinkAkt",     "sbxWinXPBar",
                                 "txtLinkListeIEAusgabe"};
        s["SupportControls"] = {"cmdConnectTicketSystem", "cmdTicketZurueck", "cmdTicketVor",
                                "cmdTicketAbb",           "cmdTicketAkt",     "txtTicketAusgabe"};
        s["CommunityControls"] = {"cmdConnectCommunity", "cmdComZurueck",
                                  "cmdComVor",           "cmdComAbb",
                                  "cmdComAkt",           "txtCommunityChromeAusgabe"};
        s["NewsreaderControls"] = {
            "cboNewsServerAuswahl",   "lstNewsServerGroup",         "txtNewsPost",
            "txtNewsPostText",        "cboNewsServerAuswahlFilter", "cmdNewsServerAuswahlFilter",
            "cmdNewsreaderNeuesPost", "cmdNewsreaderPostAntworten"};
        s["LogControls"] = QStringList{"cmdLogSpeichern", "cmdLogTracert"} + LineMemos() +
                           QStringList{"txtLog", "txtAusgabeFehler"};
        return s;
    }();
    return sets;
}

QWidget* Control(const QString& name)
{
    return frmMain != nullptr ? frmMain->findChild<QWidget*>(name) : nullptr;
}

// Controls that arrive with later features are simply not there yet and are passed over.
void SetEnabled(const QStringList& names, bool enabled)
{
    for (const QString& name : names) {
        if (QWidget* w = Control(name))
            w->setEnabled(enabled);
    }
}

// A widget on a toolbar is shown and hidden through its toolbar action.
void SetVisible(const QStringList& names, bool visible)
{
    for (const QString& name : names) {
        QWidget* w = Control(name);
        if (w == nullptr)
            continue;
        QAction* action = nullptr;
        if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget())) {
            for (QAction* a : bar->actions()) {
                if (bar->widgetForAction(a) == w)
                    action = a;
            }
        }
        if (action != nullptr)
            action->setVisible(visible);
        else
            w->setVisible(visible);
    }
}

const QStringList ModeControls = {
    "cmdPoolhinzufuegenNZB", "cmdNZBUpload",   "ToolButton14", "cmdBewertungSchreibenNZB",
    "cmdBewertungLesenNZB",  "cmdQeuePruefen", "ToolButton8"};

std::unique_ptr<QTranslator>& ProgramTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The translation file of a localizer code (":/translations/morvantigrade_en.qm").
QString TranslationFile(const QString& code)
{
    static const std::map<QString, QString> files = {{QStringLiteral("EN"), QStringLiteral("en")},
                                                     {QStringLiteral("LVI"), QStringLiteral("lv")},
                                                     {QStringLiteral("ITA"), QStringLiteral("it")},
                                                     {QStringLiteral("PLK"), QStringLiteral("pl")}};
    const auto it = files.find(code);
    return it == files.end() ? QString() : it->second;
}

void SwitchLocalizer(const QString& code)
{
    auto& program = ProgramTranslator();
    auto& qt = QtTranslator();
    if (program) {
        QCoreApplication::removeTranslator(program.get());
        program.reset();
    }
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    const QString language =
        code == QLatin1String("NTV") ? QStringLiteral("de") : TranslationFile(code);
    // Qt's own dialog texts follow the program's language.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        qt = std::move(qtTranslator);
    }
    if (code == QLatin1String("NTV"))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/translations/morvantigrade_") + language)) {
        QCoreApplication::installTranslator(translator.get());
        program = std::move(translator);
    }
}

// The window shows the new language when the switch returns, as the localizer did.
void DeliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

QStringList ControlSet(const char* setName)
{
    const auto it = Sets().find(setName);
    return it == Sets().end() ? QStringList() : it->second;
}

void ApplyPageTabs()
{
    PumpEventsOnce();
    if (frmMain == nullptr)
        return;
    QTabWidget* pages = frmMain->PageControl1;
    const QList<QWidget*> order = frmMain->FixedTabOrder();
    const QString page = Settings.Page.left(8);
    auto place = [&](QWidget* tab, int position) {
        const int index = pages->indexOf(tab);
        if (index != position && position < pages->count())
            pages->tabBar()->moveTab(index, position);
        pages->setTabVisible(pages->indexOf(tab), true);
    };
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

void StorePageTabs()
{
    if (frmMain == nullptr)
        return;
    QString page;
    for (QWidget* tab : frmMain->FixedTabOrder()) {
        page += frmMain->IsTabVisible(tab) ? QString::number(frmMain->PageControl1->indexOf(tab))
                                           : QStringLiteral("-");
    }
    Settings.Page = page;
    CallHook(frmMain->Hooks.SaveSettings);
}

void ApplyMode(const QString& mode)
{
    if (frmMain == nullptr)
        return;
    if (mode == QLatin1String("0")) {
        SetVisible(ModeControls, false);
        PumpEventsOnce();
        ApplyPageTabs();
        CallHook(frmMain->Hooks.LoadSettings);
    } else if (mode == QLatin1String("1")) {
        SetVisible(ModeControls, true);
        PumpEventsOnce();
        CallHook(frmMain->Hooks.LoadSettings);
        ApplyPageTabs();
    }
}

void ApplySkin()
{
    TSkin skin;
    if (!LoadSkin(Settings.Style, skin) && !LoadSkin(InternalSkinName, skin))
        return;
    CurrentSkinColors() = skin.Colors;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(skin.StyleSheet);
    if (frmMain == nullptr)
        return;
    const QColor b = skin.Colors.Background;
    const QColor f = skin.Colors.Font;
    TLinkListTab* links = frmMain->TabSheet7;
    for (QWidget* w : {static_cast<QWidget*>(links->sbxWinXPToolBar), links->JvXPContainer1,
                       links->JvXPContainer2}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, b);
        w->setPalette(p);
    }
    for (TLinkSideBar* bar :
         {links->JvXPBar1, links->JvXPBar2, links->JvXPBar3, links->JvXPBar4, links->JvXPBar5})
        bar->SetColours(b, f);
    frmMain->TabSheet5->txtXMLAusgabe->viewport()->update();
}

QString LanguageCode(const QString& sprache)
{
    static const QStringList codes = {"NTV", "EN", "LVI", "ITA", "PLK"};
    bool ok = false;
    const int n = sprache.toInt(&ok);
    return ok && n >= 0 && n < codes.size() && sprache == QString::number(n) ? codes[n] : QString();
}

void ApplyLanguage()
{
    const QString code = LanguageCode(Settings.Sprache);
    if (code.isEmpty())
        return;
    if (frmMain != nullptr) {
        const int n = Settings.Sprache.toInt();
        for (int i = 0; i < 5; ++i)
            frmMain->LanguageItems[i]->setChecked(i == n);
    }
    SwitchLocalizer(code);
    DeliverLanguageChange();
}

void SaveExplorerColumnWidths()
{
    if (frmMain == nullptr || frmMain->TabSheet5 == nullptr)
        return;
    QHeaderView* header = frmMain->TabSheet5->VirtualExplorerListview1->header();
    ExplorerColumnWidths.clear();
    for (int c = 0; c < header->count(); ++c)
        ExplorerColumnWidths << std::uint16_t(header->sectionSize(c));
}

void RestoreExplorerColumnWidths()
{
    if (frmMain == nullptr || frmMain->TabSheet5 == nullptr)
        return;
    QHeaderView* header = frmMain->TabSheet5->VirtualExplorerListview1->header();
    if (ExplorerColumnWidths.isEmpty() || ExplorerColumnWidths.size() != header->count())
        return;
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, ExplorerColumnWidths[c]);
}

void DisableAllControls()
{
    static const QStringList kept = {"cmdHauptLeisteEinstellungen",
                                     "txtCommunityChromeAusgabe",
                                     "txtSuchmaschineChromeAusgabe",
                                     "txtTicketAusgabe",
                                     "txtLinkListeIEAusgabe",
                                     "txtNZBPoolSuche",
                                     "cmdNZBPoolSuche",
                                     "txtIntSuchmaschineAlter"};
    QStringList all;
    for (const char* set :
         {"CommunityControls", "WebSearchControls", "SupportControls", "PoolListButton",
          "PoolSearchControls", "EnableTransferControls", "LinkListControls", "LogControls",
          "NewsreaderControls", "IndexSearchControls"}) {
        for (const QString& name : ControlSet(set)) {
            if (!kept.contains(name) && !all.contains(name))
                all << name;
        }
    }
    all << QStringLiteral("cmdXMLAbort");
    SetEnabled(all, false);
    PumpEventsOnce();
}

void DisableTransferControls()
{
    SetEnabled(ControlSet("DisableTransferControls"), false);
    PumpEventsOnce();
}

void EnableTransferControls()
{
    QStringList names = ControlSet("EnableTransferControls");
    names.removeAll(QStringLiteral("cmdRarandRar"));
    names.removeAll(QStringLiteral("cmdHauptLeisteEinstellungen"));
    SetEnabled(names, true);
    if (Settings.ParNRar == QLatin1String("1"))
        SetEnabled({QStringLiteral("cmdRarandRar")}, true);
    SetEnabled({QStringLiteral("cmdHauptLeisteEinstellungen")}, true);
    PumpEventsOnce();
}

void DisablePoolIndexInputs()
{
    SetEnabled(ControlSet("PoolIndexInputs"), false);
}

void EnablePoolIndexInputs()
{
    SetEnabled(ControlSet("PoolIndexInputs"), true);
}

void DisablePoolListButton()
{
    SetEnabled(ControlSet("PoolListButton"), false);
    PumpEventsOnce();
}

void EnablePoolListButton()
{
    SetEnabled(ControlSet("PoolListButton"), true);
    PumpEventsOnce();
}

void DisablePoolSearchControls()
{
    SetEnabled(ControlSet("PoolSearchControls"), false);
    PumpEventsOnce();
}

void EnablePoolSearchControls()
{
    SetEnabled(ControlSet("PoolSearchControls"), true);
    PumpEventsOnce();
}

void EnableWebSearchControls()
{
    SetEnabled(ControlSet("WebSearchControls"), true);
    PumpEventsOnce();
}

void EnableIndexSearchControls()
{
    SetEnabled(ControlSet("IndexSearchControls"), true);
    PumpEventsOnce();
}

void DisableIndexSearchControls()
{
    SetEnabled(ControlSet("IndexSearchControls"), false);
    PumpEventsOnce();
}

void ShowIndexSearchOptions()
{
    SetVisible(ControlSet("IndexSearchOptions"), true);
    PumpEventsOnce();
}

void HideIndexSearchOptions()
{
    SetVisible(ControlSet("IndexSearchOptions"), false);
    PumpEventsOnce();
}

void EnableLinkListControls()
{
    SetEnabled(ControlSet("LinkListControls"), true);
    PumpEventsOnce();
}

void DisableLinkListControls()
{
    SetEnabled(ControlSet("LinkListControls"), false);
    PumpEventsOnce();
}

void EnableSupportControls()
{
    SetEnabled(ControlSet("SupportControls"), true);
    PumpEventsOnce();
}

void EnableCommunityControls()
{
    SetEnabled(ControlSet("CommunityControls"), true);
    PumpEventsOnce();
}

void EnableNewsreaderControls()
{
    SetEnabled(ControlSet("NewsreaderControls"), true);
}

void DisableNewsreaderControls()
{
    SetEnabled(ControlSet("NewsreaderControls"), false);
}

void EnableLogControls()
{
    SetEnabled(ControlSet("LogControls"), true);
    PumpEventsOnce();
}
