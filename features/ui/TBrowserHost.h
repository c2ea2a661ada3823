#pragma once
// The place of a web tab's browser: an empty page that the web-tab feature fills with its view.
#include <QFrame>

class QVBoxLayout;

class TBrowserHost : public QFrame
{
    Q_OBJECT
public:
    TBrowserHost(const QString& name, QWidget* parent = nullptr);
    // Puts the browser view into the page (the host takes ownership).
    void SetView(QWidget* view);
    QWidget* View() const { return ViewWidget; }

private:
    QVBoxLayout* Layout;
    QWidget* ViewWidget = nullptr;
};
