#pragma once
// The "Link Liste" tab: the five link side bars with their toolbar and add-link panel, and a
// browser with its toolbar and address box. The side bars show the shared link list of the
// provider's FTP server and the user's favourites ("Daten/Favoriten.txt").
#include "core/TStruckturdaten.h"

#include <QWidget>

class IWebTabHost;
class QColor;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class TBrowserHost;
class TLinkSideBar;
class TWebBrowser;
class TWebToolbar;

class TLinkListTab : public QWidget
{
    Q_OBJECT
public:
    explicit TLinkListTab(QWidget* parent = nullptr);
    void RetranslateUi();

    // Puts the browser into the tab and connects the tab's controls; the partner request's
    // answer goes to the host.
    void AttachBrowser(IWebTabHost& host);

    // Sets the address box and opens its text (other tabs' web searches).
    void NavigateLinkList(const QString& address);
    // The first page of the browser (LinkListStartUrl); false when none is configured.
    bool OpenLinkListStartPage();
    void OpenPartnerSitePage();
    // Fetches the shared list and fills the side bars (favourites first).
    void LoadLinkList();
    // The same, once for the session: the toggle then shows the bars without fetching again.
    void LoadLinkListForSession();
    bool IsLinkListLoaded() const { return LinkListLoaded; }
    // Adds the link of the add-link panel to the shared list or to the favourites.
    void AddLinkToList();

    // Handlers.
    void txtLinkListeAdresseChange(const QString& text);
    void txtLinkListeAdresseKeyDown();
    // link: the item's whole link (its caption may be cut).
    void JvXPBar1ItemClick(TLinkSideBar* bar, const QString& link);
    void cmdLinkFavEinAusClick(bool pressed);
    // The tab's control set, switched while the list loads or grows: the favourites toggle, the
    // browser's buttons, the side bar and the browser.
    void SetLinkListControlsEnabled(bool enabled);
    // The start-up state: the control set off but the browser.
    void DisableAllControls();
    // The skin's background (the side bar's toolbar, its containers and its bars) and font colour
    // (the bars' headers and items).
    void SetSkinColours(const QColor& background, const QColor& font);
    void dxWinXPLadenClick();
    void dxWinXPHinzufuegenClick(bool pressed);
    void dxWinXPSpeichernClick();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSplitter* splLinkSystem;
    QWidget* JvXPContainer1;
    QToolBar* sbxWinXPToolBar;
    QToolButton* dxWinXPLaden;
    QToolButton* dxWinXPHinzufuegen;
    QWidget* JvXPContainer2; // the add-link panel
    QComboBox* dxWinXPKategorie;
    QLineEdit* dxWinXPLink;
    QLineEdit* dxWinXPLinkBeschreibung;
    QComboBox* dxWinXPLinkSprache;
    QPushButton* dxWinXPSpeichern;
    QScrollArea* sbxWinXPBar;
    QWidget* sbxWinXPBarContent;
    TLinkSideBar* JvXPBar1;
    TLinkSideBar* JvXPBar2;
    TLinkSideBar* JvXPBar3;
    TLinkSideBar* JvXPBar4;
    TLinkSideBar* JvXPBar5;
    TWebToolbar* tbrLink;
    QToolButton* cmdLinkFavEinAus;
    QComboBox* txtLinkListeAdresse;
    QProgressBar* prbLinkSystemProgress;
    TBrowserHost* txtLinkListeIEAusgabe;
    TWebBrowser* Browser = nullptr;

    TStruckturdaten LinkListTable;
    TStruckturdaten FavoritesTable;

    QWidget* BuildSidePanel();
    QWidget* BuildAddLinkPanel(QWidget* parent);
    void SetLinkListBusy(bool busy);
    void ResetAddLinkInputs();
    void FocusSideBars();
    void AdoptProgramFolderFavourites();
    void FillFavouritesBar();
    bool FetchSharedList(class TLinkListConnection& connection, const QString& localPath,
                         bool withBoxes);
    void FillSharedBars();
    // false: the box (and status) already told the user.
    bool AddSharedLink(const QString& category, const QString& link, const QString& description,
                       const QString& country);
    bool AddFavourite(const QString& category, const QString& link, const QString& description,
                      const QString& country);
    void SetAddressText(const QString& text);
    void ClearRefusal();
    void FillAddressHistory();

    IWebTabHost* Host = nullptr;
    bool LinkListBusy = false;
    bool LinkListLoaded = false;
};
