#pragma once
// The "Protokoll" tab: the main-log and error memos, the twenty line memos, saving all logs into
// one file and the route trace to the news host.
#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QProcess;
class QTabWidget;
class QToolButton;
class QToolBar;

class TLogTab : public QWidget
{
    Q_OBJECT
public:
    explicit TLogTab(QWidget* parent = nullptr);
    ~TLogTab() override;
    void RetranslateUi();

    // The memo of a log channel (1..20 lines, 21 main, 22 error); nullptr for other numbers.
    QPlainTextEdit* Memo(int channel) const;
    // A line at the end of a channel's memo; nothing for other numbers.
    void AppendMemoLine(int channel, const QString& line);

    void cmdLogSpeichernClick();
    void cmdLogTracertClick();
    // The tab's control set: both buttons and every memo.
    void SetLogControlsEnabled(bool enabled);
    // The start-up state: the same controls off.
    void DisableAllControls();
    // Writes every non-empty line the trace printed into the main log.
    void dcdTracertTerminated();
    bool TraceRunning() const;

    // Asks for the file the logs are saved into; empty when cancelled. A test sets its own.
    std::function<QString(const QString& folder, const QString& proposedName)> AskLogFile;

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolBar* tbrLog;
    QToolButton* cmdLogSpeichern;
    QToolButton* cmdLogTracert;
    QPlainTextEdit* txtLogTracertAusagbe;
    QTabWidget* pgcLog;
    QPlainTextEdit* txtLog;
    QPlainTextEdit* txtAusgabeFehler;
    QPlainTextEdit* txtAusgabeLeitung[21] = {};

    QString DefaultAskLogFile(const QString& folder, const QString& proposedName);
    QProcess* dcdTracert = nullptr;
    QList<class QLabel*> LineLabels;
};
