/*
 * Builds the log tab. A toolbar holds the save and trace buttons. The first page puts the main log
 * over the error log, and the second page holds twenty per-line memos in a two-column grid. Memo
 * maps 1 to 20, MainLogChannel and ErrorLogChannel to their memos and anything else to null, so
 * AppendMemoLine drops that text. Saving asks for a file through AskLogFile. Tracing runs a
 * route-trace program in a QProcess, collects its output in a hidden memo, and at the end copies
 * the non-blank lines into the main log.
 */
#include "shell/TLogTab.h"

#include "core/DateTimeFormat.h"
#include "core/LogService.h"
#include "core/Settings.h"
#include "shell/RouteTrace.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each memo is read-only and unwrapped, in a 9-point fixed-width system font, so a long log line
// stays on one row.
QPlainTextEdit* NewMemo(const QString& name, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(9);
    memo->setFont(mono);
    return memo;
}

} // namespace

TLogTab::TLogTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    tbrLog = new QToolBar(this);
    tbrLog->setObjectName(QStringLiteral("tbrLog"));
    tbrLog->setIconSize(QSize(22, 22));
    tbrLog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdLogSpeichern = new QToolButton(tbrLog);
    cmdLogSpeichern->setObjectName(QStringLiteral("cmdLogSpeichern"));
    cmdLogSpeichern->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
    cmdLogSpeichern->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdLogSpeichern->setAutoRaise(true);
    cmdLogTracert = new QToolButton(tbrLog);
    cmdLogTracert->setObjectName(QStringLiteral("cmdLogTracert"));
    cmdLogTracert->setIcon(QIcon(QStringLiteral(":/icons/trace.svg")));
    cmdLogTracert->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cmdLogTracert->setAutoRaise(true);
    tbrLog->addWidget(cmdLogSpeichern);
    tbrLog->addWidget(cmdLogTracert);
    layout->addWidget(tbrLog);
    txtLogTracertAusagbe = NewMemo(QStringLiteral("txtLogTracertAusagbe"), this);
    // Never added to the layout. It only gathers trace output until dcdTracertTerminated copies it
    // into the main log.
    txtLogTracertAusagbe->hide();

    pgcLog = new QTabWidget(this);
    pgcLog->setObjectName(QStringLiteral("pgcLog"));
    // Extra height is shared 3:1 in favour of the main log over the error log.
    auto* general = new QSplitter(Qt::Vertical);
    txtLog = NewMemo(QStringLiteral("txtLog"), general);
    txtAusgabeFehler = NewMemo(QStringLiteral("txtAusgabeFehler"), general);
    general->setStretchFactor(0, 3);
    general->setStretchFactor(1, 1);
    pgcLog->addTab(general, QString());

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("sbxLeitungen"));
    scroll->setWidgetResizable(true);
    auto* lines = new QWidget;
    auto* grid = new QGridLayout(lines);
    for (int line = 1; line <= 20; ++line) {
        auto* label = new QLabel(lines);
        LineLabels << label;
        txtAusgabeLeitung[line] = NewMemo(QStringLiteral("txtAusgabeLeitung%1").arg(line), lines);
        txtAusgabeLeitung[line]->setMinimumHeight(120);
        const int row = (line - 1) / 2 * 2;
        const int col = (line - 1) % 2;
        grid->addWidget(label, row, col);
        grid->addWidget(txtAusgabeLeitung[line], row + 1, col);
    }
    scroll->setWidget(lines);
    pgcLog->addTab(scroll, QString());
    layout->addWidget(pgcLog, 1);

    // The save click always asks through AskLogFile; this default opens the dialog in
    // DefaultAskLogFile.
    AskLogFile = [this](const QString& folder, const QString& name) {
        return DefaultAskLogFile(folder, name);
    };
    connect(cmdLogSpeichern, &QToolButton::clicked, this, &TLogTab::cmdLogSpeichernClick);
    connect(cmdLogTracert, &QToolButton::clicked, this, &TLogTab::cmdLogTracertClick);
    // Sets all texts once; changeEvent repeats this on each language change.
    RetranslateUi();
}

TLogTab::~TLogTab()
{
    // Disconnected first, so the finished handler cannot write into the tab while it is being
    // destroyed. The wait for the killed process lasts at most one second.
    if (dcdTracert != nullptr) {
        dcdTracert->disconnect(this);
        dcdTracert->kill();
        dcdTracert->waitForFinished(1000);
    }
}

QPlainTextEdit* TLogTab::Memo(int channel) const
{
    if (channel >= 1 && channel <= 20)
        return txtAusgabeLeitung[channel];
    if (channel == MainLogChannel)
        return txtLog;
    if (channel == ErrorLogChannel)
        return txtAusgabeFehler;
    return nullptr;
}

void TLogTab::AppendMemoLine(int channel, const QString& line)
{
    if (QPlainTextEdit* memo = Memo(channel))
        memo->appendPlainText(line);
}

void TLogTab::RetranslateUi()
{
    cmdLogSpeichern->setText(tr("Protokoll speichern"));
    cmdLogSpeichern->setToolTip(tr("Alle Protokolle in eine Datei speichern"));
    cmdLogTracert->setText(tr("Tracert"));
    cmdLogTracert->setToolTip(tr("Den Weg zum Newsserver verfolgen"));
    pgcLog->setTabText(0, tr("Allgemeine / Fehler Ausgaben"));
    pgcLog->setTabText(1, tr("Leitungsausgaben"));
    // Label i belongs to line i + 1.
    for (int i = 0; i < LineLabels.size(); ++i)
        LineLabels[i]->setText(tr("Leitung %1").arg(i + 1));
}

void TLogTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

QString TLogTab::DefaultAskLogFile(const QString& folder, const QString& proposedName)
{
    QFileDialog dialog(window(), tr("LOG-Files speichern"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("Log Files (*.LOG)"), tr("Alle Dateien (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("log"));
    dialog.selectFile(proposedName);
    // An empty result means the dialog was cancelled, and the save click then does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TLogTab::cmdLogSpeichernClick()
{
    // The dialog opens in Settings.MRVPfad with today's short date as the proposed name, and adds
    // ".log" when no suffix is typed.
    const QString target = AskLogFile(Settings.MRVPfad, FormatShortDate(QDate::currentDate()));
    if (target.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SaveLogToFile(target, MainLogChannel);
    for (int line = 1; line <= 20; ++line)
        SaveLogToFile(target, line);
    SaveLogToFile(target, ErrorLogChannel);
    QApplication::restoreOverrideCursor();
}

bool TLogTab::TraceRunning() const
{
    return dcdTracert != nullptr && dcdTracert->state() != QProcess::NotRunning;
}

void TLogTab::cmdLogTracertClick()
{
    // A click while a trace is still running is ignored.
    if (TraceRunning())
        return;
    txtLogTracertAusagbe->clear();
    const QString host = Settings.HostName;
    WriteMainLog(QStringLiteral("Beginne mit Tracert..."));
    WriteMainLog(QStringLiteral("Ein Tracert auf ") + host +
                 QStringLiteral(" wird ausgefüht. Einen Moment Geduld bitte..."));
    WriteMainLog(QString(85, QLatin1Char('-')));
    // The host goes to the program as one argument, never through a shell; a text that the
    // program would read as an option or that is not one host name is not traced.
    const QString program = RouteTraceProgram();
    if (!IsTraceableHost(host) || program.isEmpty())
        return;
    // Reached only when no trace is running, so deleting the previous process object never stops a
    // live trace.
    delete dcdTracert;
    dcdTracert = new QProcess(this);
    // Merged, so error output reaches the memo in the same stream as normal output.
    dcdTracert->setProcessChannelMode(QProcess::MergedChannels);
    connect(dcdTracert, &QProcess::readyRead, this, [this] {
        const QString text = QString::fromLocal8Bit(dcdTracert->readAll());
        txtLogTracertAusagbe->moveCursor(QTextCursor::End);
        txtLogTracertAusagbe->insertPlainText(text);
    });
    connect(dcdTracert, &QProcess::finished, this, [this] {
        // Output that arrives after the last readyRead is read here before the lines are copied.
        const QString rest = QString::fromLocal8Bit(dcdTracert->readAll());
        txtLogTracertAusagbe->moveCursor(QTextCursor::End);
        txtLogTracertAusagbe->insertPlainText(rest);
        dcdTracertTerminated();
    });
    // The arguments go in as a list, with no shell in between, and nothing is written to the
    // program's input.
    dcdTracert->start(program, RouteTraceArguments(host), QIODevice::ReadOnly);
}

void TLogTab::dcdTracertTerminated()
{
    // Splitting on '\n' and then dropping each '\r' gives clean lines for CRLF output too. Blank
    // lines and lines of only spaces are skipped.
    const QStringList lines = txtLogTracertAusagbe->toPlainText().split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        WriteMainLog(line);
    }
}

// Has the same effect as SetLogControlsEnabled(false).
void TLogTab::DisableAllControls()
{
    cmdLogSpeichern->setEnabled(false);
    cmdLogTracert->setEnabled(false);
    for (int line = 1; line <= 20; ++line)
        txtAusgabeLeitung[line]->setEnabled(false);
    txtLog->setEnabled(false);
    txtAusgabeFehler->setEnabled(false);
}

void TLogTab::SetLogControlsEnabled(bool enabled)
{
    cmdLogSpeichern->setEnabled(enabled);
    cmdLogTracert->setEnabled(enabled);
    for (int line = 1; line <= 20; ++line)
        txtAusgabeLeitung[line]->setEnabled(enabled);
    txtLog->setEnabled(enabled);
    txtAusgabeFehler->setEnabled(enabled);
}
