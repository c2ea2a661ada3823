#pragma once
// The "Versionsinfo" tab: the version notes, loaded at start-up.
#include <QWidget>

class QPlainTextEdit;

class TVersionsinfoTab : public QWidget
{
    Q_OBJECT
public:
    explicit TVersionsinfoTab(QWidget* parent = nullptr);
    void SetVersionNotes(const QString& text);

private:
    QPlainTextEdit* txtVersionsinfo;
};
