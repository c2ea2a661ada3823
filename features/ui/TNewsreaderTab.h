#pragma once
// The "Newsreader" tab: server box, group tree with its filter, article tree and text, progress
// and the post and reply buttons.
#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

class TNewsreaderTab : public QWidget
{
    Q_OBJECT
public:
    explicit TNewsreaderTab(QWidget* parent = nullptr);
    void RetranslateUi();

    QComboBox* cboNewsServerAuswahl;
    QComboBox* cboNewsServerAuswahlFilter;
    QPushButton* cmdNewsServerAuswahlFilter;
    QTreeWidget* lstNewsServerGroup;
    QTreeWidget* txtNewsPost;
    QTextBrowser* txtNewsPostText;
    QProgressBar* prbNewsreader;
    QPushButton* cmdNewsreaderNeuesPost;
    QPushButton* cmdNewsreaderPostAntworten;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* lblServer;
    QLabel* lblFilter;
};
