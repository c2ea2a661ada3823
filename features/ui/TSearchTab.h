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

    // NZB-pool search.
    QToolButton* cmdPoolSuchenNZB;
    QToolButton* cmdClearNZB;
    QToolButton* cmdNZBUpload;
    QToolButton* cmdPoolhinzufuegenNZB;
    QWidget* ToolButton14;
    QToolButton* cmdZumDownloadNZB;
    QToolButton* cmdBewertungLesenNZB;
    QToolButton* cmdBewertungSchreibenNZB;
    QLineEdit* txtSuchmaschineNZB;
    QPushButton* cmdEinsTagNZB;
    QPushButton* cmdEinsGesamtNZB;
    QComboBox* cboTageauswahl;
    QLineEdit* txtBewertungNZB;
    QTreeWidget* txtNZBAusgabe;
    QDateEdit* txtNZBDatum;
    QComboBox* lstPoolServerAuswahl;
    QLineEdit* txtNZBPoolSuche;
    QPushButton* cmdNZBPoolSuche;
    QGroupBox* grpNZBPoolIndex;
    QLineEdit* txtNZBPoolIndexName;
    QLineEdit* txtNZBPoolIndexBeschreibung;
    QLineEdit* txtNZBPoolIndexHost;
    QLineEdit* txtNZBPoolIndexPort;
    QLineEdit* txtNZBPoolIndexVerz;
    QLineEdit* txtNZBPoolIndexUsername;
    QLineEdit* txtNZBPoolIndexPasswort;

    // Index search: the page and the two boxes that start-up fills.
    class TIndexSearchPage* IndexPage;
    QComboBox* txtIntSuchmaschineNewsgroup;
    QComboBox* txtIntSuchmaschineAlter;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildWebPage();
    QWidget* BuildPoolPage();
    class QLabel* lblPoolServer;
    class QLabel* lblPoolDatum;
    class QLabel* lblPoolSuche;
    class QLabel* lblPoolBewertung;
    class QLabel* lblPoolName;
    class QLabel* lblPoolBeschreibung;
    class QLabel* lblPoolHost;
    class QLabel* lblPoolPort;
    class QLabel* lblPoolVerz;
    class QLabel* lblPoolUser;
    class QLabel* lblPoolPass;
};
