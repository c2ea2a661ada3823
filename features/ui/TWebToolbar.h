#pragma once
// The browser toolbar of a web tab: back, forward, stop, refresh and the tab's own buttons.
#include <QToolBar>

class QToolButton;

class TWebToolbar : public QToolBar
{
    Q_OBJECT
public:
    // prefix names the buttons: prefix + "Zurueck", "Vor", "Abb", "Akt".
    TWebToolbar(const QString& prefix, QWidget* parent = nullptr);
    QToolButton* AddButton(const QString& name, const QIcon& icon);
    void RetranslateUi();
    // Back, forward, stop and refresh, in this order.
    void SetNavigationEnabled(bool enabled);

signals:
    void BackClicked();
    void ForwardClicked();
    void StopClicked();
    void RefreshClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolButton* cmdZurueck;
    QToolButton* cmdVor;
    QToolButton* cmdAbb;
    QToolButton* cmdAkt;
};
