/*
 * Gives typed getters for the named controls of the search tab and its two inner pages. Each
 * getter comes from MV_PAGE_CONTROL, which hands the method's own name, as a string, to
 * Control<Type> together with the stored page, so a getter and the object name it looks for always
 * share one spelling. The three classes differ only in their lists of getters and share the page
 * reference kept by TControlsBelow. IndexUi, PoolUi and SearchUi wrap a page in the fitting class
 * by value, so a test writes IndexUi(page).cmdSucheStart().
 */
#pragma once
// The controls of the search tab's pages as the tests, the search demo and the benchmark reach
// them: by their object names below the page, looked up when asked for. The two pages have menu
// items of the same names, so each is asked below its own page: IndexUi(tab.IndexPage()).
#include "tests/support/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

// #Name turns the macro argument into the literal, so cmdSucheStart() asks for the object named
// "cmdSucheStart"; nothing is cached, and every call goes through Control again.
#define MV_PAGE_CONTROL(Type, Name)                                                                \
    Type* Name() const                                                                             \
    {                                                                                              \
        return Control<Type>(Page, QStringLiteral(#Name));                                         \
    }

// What the three share: the widget below which they look.
class TControlsBelow
{
public:
    // Only a reference is kept, so the page must outlive the controls object that wraps it; a
    // temporary page would leave Page dangling.
    explicit TControlsBelow(const QWidget& owner) : Page(owner) {}

protected:
    // Every getter scopes its lookup to this widget, which is how the same name can mean different
    // controls on different pages.
    const QWidget& Page;
};

// The index page's controls; its QMenu and QAction getters name the page's context menu and its
// items.
class TIndexSearchPageControls : public TControlsBelow
{
public:
    using TControlsBelow::TControlsBelow;

    // Each line below is one getter; adding a control means adding a line whose name matches the
    // widget's object name exactly, case included.
    MV_PAGE_CONTROL(QLineEdit, txtIntSuchmaschineSuchbegriff)
    MV_PAGE_CONTROL(QComboBox, txtIntSuchmaschineNewsgroup)
    MV_PAGE_CONTROL(QPushButton, cmdSucheStart)
    MV_PAGE_CONTROL(QPushButton, cmdSucheNewsgroup)
    MV_PAGE_CONTROL(QPushButton, cmdSucheGoogle)
    MV_PAGE_CONTROL(QPushButton, cmdSucheFavoritLoeschen)
    MV_PAGE_CONTROL(QCheckBox, cmdErweiterteEinstellungen)
    MV_PAGE_CONTROL(QGroupBox, grpIntSuchmaschineFavoritenSuche)
    MV_PAGE_CONTROL(QRadioButton, rdbPostgreDateienAlle)
    MV_PAGE_CONTROL(QRadioButton, rdbPostgreDateienFavoriten)
    MV_PAGE_CONTROL(QRadioButton, rdbPostgreDateienFavorit)
    MV_PAGE_CONTROL(QGroupBox, grpIntSuchmaschineDateiAnzeige)
    MV_PAGE_CONTROL(QRadioButton, rdbPostgreDateien)
    MV_PAGE_CONTROL(QRadioButton, rdbPostgreDateigruppen)
    MV_PAGE_CONTROL(QGroupBox, grpIntSuchmaschineDateiGroesse)
    MV_PAGE_CONTROL(QComboBox, txtIntSuchmaschineGroesse)
    MV_PAGE_CONTROL(QLineEdit, txtIntSuchmaschineGroesseVon)
    MV_PAGE_CONTROL(QLineEdit, txtIntSuchmaschineGroesseBis)
    MV_PAGE_CONTROL(QGroupBox, grpIntSuchmaschineDateiAlter)
    MV_PAGE_CONTROL(QComboBox, txtIntSuchmaschineAlter)
    MV_PAGE_CONTROL(QTreeView, lstPostgreDatenausgabe)
    MV_PAGE_CONTROL(QWidget, pnlInterneSuchmaschine)
    MV_PAGE_CONTROL(QLineEdit, txtInterneSuchmaschineSuchen)
    MV_PAGE_CONTROL(QPushButton, cmdInterneSuchmaschineSuchen)
    MV_PAGE_CONTROL(QProgressBar, prbPostgreFortschritt)
    MV_PAGE_CONTROL(QMenu, pmNZB)
    MV_PAGE_CONTROL(QAction, AuswahlindasDownloadCenterbertragen1)
    MV_PAGE_CONTROL(QAction, BeschriftunginGooglesuchen1)
    MV_PAGE_CONTROL(QAction, KompletteNewsgrouplisteanzeigen1)
    MV_PAGE_CONTROL(QAction, Favoritenspeichern1)
    MV_PAGE_CONTROL(QAction, Suchergebnisladen1)
    MV_PAGE_CONTROL(QAction, Suchergebnisspeichern1)

    // The result list's rows as the view shows them.
    QAbstractItemModel* Results() const { return lstPostgreDatenausgabe()->model(); }
};

// The pool page's controls; AuswahlindasDownloadCenterbertragen1 and BeschriftunginGooglesuchen1
// also exist on the index page, so these two only resolve to this page's items when the wrapped
// widget is the pool page.
class TPoolSearchPageControls : public TControlsBelow
{
public:
    using TControlsBelow::TControlsBelow;

    // Most buttons here are QToolButtons, unlike the index page's QPushButtons; the type given
    // must fit the widget's real class for the lookup to work as a typed getter.
    MV_PAGE_CONTROL(QToolButton, cmdPoolSuchenNZB)
    MV_PAGE_CONTROL(QToolButton, cmdClearNZB)
    MV_PAGE_CONTROL(QToolButton, cmdZumDownloadNZB)
    MV_PAGE_CONTROL(QToolButton, cmdNZBUpload)
    MV_PAGE_CONTROL(QToolButton, cmdPoolhinzufuegenNZB)
    MV_PAGE_CONTROL(QToolButton, cmdBewertungLesenNZB)
    MV_PAGE_CONTROL(QToolButton, cmdBewertungSchreibenNZB)
    MV_PAGE_CONTROL(QToolButton, cmdNZBPoolAbbruch)
    MV_PAGE_CONTROL(QListWidget, lstPoolServerAuswahl)
    MV_PAGE_CONTROL(QPlainTextEdit, txtBewertungNZB)
    MV_PAGE_CONTROL(QSplitter, splNZBSuchmaschine)
    MV_PAGE_CONTROL(QLineEdit, txtSuchmaschineNZB)
    MV_PAGE_CONTROL(QDateEdit, txtNZBDatum)
    MV_PAGE_CONTROL(QPushButton, cmdEinsTagNZB)
    MV_PAGE_CONTROL(QComboBox, cboTageauswahl)
    MV_PAGE_CONTROL(QPushButton, cmdEinsGesamtNZB)
    MV_PAGE_CONTROL(QTreeWidget, txtNZBAusgabe)
    MV_PAGE_CONTROL(QWidget, pnlNZBPoolSuche)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolSuche)
    MV_PAGE_CONTROL(QPushButton, cmdNZBPoolSuche)
    MV_PAGE_CONTROL(QProgressBar, prbDownloadNZB)
    MV_PAGE_CONTROL(QWidget, pnlNZBPoolIndex)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexName)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexHost)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexPort)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexVerz)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexUsername)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexPasswort)
    MV_PAGE_CONTROL(QLineEdit, txtNZBPoolIndexBeschreibung)
    MV_PAGE_CONTROL(QPushButton, cmdNZBPoolIndexSpeichern)
    MV_PAGE_CONTROL(QPushButton, cmdNZBPoolIndexAbbruch)
    MV_PAGE_CONTROL(QMenu, pmNZBPopup)
    MV_PAGE_CONTROL(QAction, AuswahlindasDownloadCenterbertragen1)
    MV_PAGE_CONTROL(QAction, BeschriftunginGooglesuchen1)
};

// The search tab's own controls: the row of inner pages and the web-search page.
class TSearchTabControls : public TControlsBelow
{
public:
    using TControlsBelow::TControlsBelow;

    // The tab's own level: the inner QTabWidget, its sheets as plain QWidgets, and the tab-wide
    // button and progress bar.
    MV_PAGE_CONTROL(QTabWidget, sPageControl2)
    MV_PAGE_CONTROL(QWidget, sTabSheet4)
    MV_PAGE_CONTROL(QWidget, sTabSheet7)
    MV_PAGE_CONTROL(QWidget, sTabSheet6)
    MV_PAGE_CONTROL(QToolButton, cmdConnectbinsearch)
    MV_PAGE_CONTROL(QProgressBar, prgSuchmaschineProgress)
};

#undef MV_PAGE_CONTROL

// Returned by value; the object holds only the page reference, so it is cheap to make again for
// each use.
inline TIndexSearchPageControls IndexUi(const QWidget& page)
{
    return TIndexSearchPageControls(page);
}
// Expects the pool page; passing the index page would make the two shared menu-item getters find
// that page's items instead.
inline TPoolSearchPageControls PoolUi(const QWidget& page)
{
    return TPoolSearchPageControls(page);
}
// Takes the whole search tab rather than one of its pages.
inline TSearchTabControls SearchUi(const QWidget& tab)
{
    return TSearchTabControls(tab);
}
