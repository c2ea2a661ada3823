#pragma once
// The "Suche" tab with its three inner pages: the outside search web site, the NZB-pool search and
// the provider's index search. The pages hold the controls that their features fill and drive.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QPushButton;
class QDateEdit;
class TBrowserHost;
class TWebToolbar;

class TSearchTab : public QWidget
{
    Q_OBJECT
public:
    explicit TSearchTab(QWidget* parent = nullptr);
    void RetranslateUi();

    QTabWidget* sPageControl2;
    QWidget* sTabSheet4; // "Suchmaschine"
    QWidget* sTabSheet7; // "NZB-Pool Suchmaschine"
    QWidget* sTabSheet6; // "Morvantigrade Suchmaschine"

    // Outside search web site.
    TWebToolbar* tbrSuch;
    QToolButton* cmdConnectbinsearch;
    TBrowserHost* txtSuchmaschineChromeAusgabe;

    // NZB-pool search: a page of its own; these point into it.
    class TPoolSearchPage* PoolPage;
    QToolButton* cmdPoolSuchenNZB;
    QComboBox* cboTageauswahl;
    QDateEdit* txtNZBDatum;

    // Index search.
    QLineEdit* txtIntSuchmaschineSuchbegriff;
    QComboBox* txtIntSuchmaschineNewsgroup;
    QPushButton* cmdSucheStart;
    QPushButton* cmdSucheNewsgroup;
    QPushButton* cmdSucheGoogle;
    QPushButton* cmdSucheFavoritLoeschen;
    QCheckBox* cmdErweiterteEinstellungen;
    QRadioButton* rdbPostgreDateien;
    QRadioButton* rdbPostgreDateigruppen;
    QRadioButton* rdbPostgreDateienAlle;
    QRadioButton* rdbPostgreDateienFavoriten;
    QRadioButton* rdbPostgreDateienFavorit;
    QGroupBox* grpIntSuchmaschineFavoritenSuche;
    QGroupBox* grpIntSuchmaschineDateiAnzeige;
    QGroupBox* grpIntSuchmaschineDateiGroesse;
    QGroupBox* grpIntSuchmaschineDateiAlter;
    QCheckBox* txtIntSuchmaschineGroesse;
    QSpinBox* txtIntSuchmaschineGroesseVon;
    QSpinBox* txtIntSuchmaschineGroesseBis;
    QComboBox* txtIntSuchmaschineAlter;
    QWidget* pnlInterneSuchmaschine;
    QTreeWidget* lstPostgreDatenausgabe;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildWebPage();
    QWidget* BuildPoolPage();
    QWidget* BuildIndexPage();
    class QLabel* lblSuchbegriff;
    class QLabel* lblNewsgroup;
    class QLabel* lblGroesseVon;
    class QLabel* lblGroesseBis;
};
