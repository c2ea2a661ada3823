#pragma once
// The "Link Liste" tab: the five link side bars with their toolbar and link input panel, and a
// browser with its address box.
#include <QWidget>

class QLineEdit;
class QScrollArea;
class QToolBar;
class QToolButton;
class TBrowserHost;
class TLinkSideBar;
class TWebToolbar;

class TLinkListTab : public QWidget
{
    Q_OBJECT
public:
    explicit TLinkListTab(QWidget* parent = nullptr);
    void RetranslateUi();

    QToolBar* sbxWinXPToolBar;
    QToolButton* cmdLinkFavEinAus;
    QWidget* JvXPContainer1;
    QWidget* JvXPContainer2;
    QScrollArea* sbxWinXPBar;
    TLinkSideBar* JvXPBar1;
    TLinkSideBar* JvXPBar2;
    TLinkSideBar* JvXPBar3;
    TLinkSideBar* JvXPBar4;
    TLinkSideBar* JvXPBar5;
    TWebToolbar* tbrLink;
    QLineEdit* txtLinkListeAdresse;
    TBrowserHost* txtLinkListeIEAusgabe;

protected:
    void changeEvent(QEvent* event) override;
};
