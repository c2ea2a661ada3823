#include "shell/TfrmEinstellungen.h"

#include "shell/TSettingsParNewsreaderPage.h"
#include "shell/TSettingsProgrammPage.h"
#include "shell/TSettingsSilentDownloadPage.h"

#include "core/Settings.h"
#include "features/ui/MessageBoxes.h"

#include <QFont>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmEinstellungen::TfrmEinstellungen(QWidget* parent, TSettingsDialogHooks hooks,
                                     TSettingsStartPage startPage)
    : QDialog(parent), Hooks(std::move(hooks)), StartPage(startPage)
{
    BuildControls();
    FormCreate();
}

TfrmEinstellungen::~TfrmEinstellungen() = default;

void TfrmEinstellungen::BuildControls()
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(tr("Einstellungen"));
    // Fixed single border without border icons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(631, 543);
    // The form's texts were laid out for an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    pgcEinstellungen = new QTabWidget;
    pgcEinstellungen->setObjectName(QStringLiteral("pgcEinstellungen"));
    const auto message = [this](TDialogMessageKind kind, const QString& text) {
        Message(kind, text);
    };
    ProgrammPage = new TSettingsProgrammPage(Hooks, message);
    ParNewsreaderPage = new TSettingsParNewsreaderPage(Hooks, message);
    SilentDownloadPage = new TSettingsSilentDownloadPage(Hooks, message);
    Pages = {ProgrammPage, ParNewsreaderPage, SilentDownloadPage};
    pgcEinstellungen->addTab(ProgrammPage, tr("Programm"));
    pgcEinstellungen->addTab(ParNewsreaderPage, tr("Par und Rar / Newsreader"));
    pgcEinstellungen->addTab(SilentDownloadPage, tr("Silent Download"));

    cmdOK = new QPushButton(tr("&OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAbbruch = new QPushButton(tr("&Abbruch"));
    cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
    cmdOK->setDefault(true);
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(cmdOK);
    footer->addWidget(cmdAbbruch);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->addWidget(pgcEinstellungen);
    root->addLayout(footer);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdAbbruch, &QPushButton::clicked, this, [this] { cmdAbbruchClick(); });
}

void TfrmEinstellungen::Message(TDialogMessageKind kind, const QString& text)
{
    if (Hooks.ShowMessage) {
        Hooks.ShowMessage(kind, text);
        return;
    }
    const QMessageBox::Icon icon = kind == dmError     ? QMessageBox::Critical
                                   : kind == dmWarning ? QMessageBox::Warning
                                                       : QMessageBox::Information;
    // The dialog asks while it is being built (the par/rar check): the box then belongs to the
    // window the dialog opens over, not to a dialog that has no place on the screen yet.
    QMessageBox box(icon, QStringLiteral("Morvantigrade"), text, QMessageBox::Ok, BoxParent(this));
    box.exec();
}

void TfrmEinstellungen::FormCreate()
{
    // The reseller's customers see the account page only.
    if (ProviderFamilyOf(Settings.HostName) == pfResellerC) {
        pgcEinstellungen->setTabVisible(pgcEinstellungen->indexOf(ParNewsreaderPage), false);
        pgcEinstellungen->setTabVisible(pgcEinstellungen->indexOf(SilentDownloadPage), false);
    }
    for (TSettingsPage* page : Pages)
        page->Load();
    pgcEinstellungen->setCurrentWidget(StartPage == TSettingsStartPage::ParNewsreader
                                           ? static_cast<QWidget*>(ParNewsreaderPage)
                                           : static_cast<QWidget*>(ProgrammPage));
}

void TfrmEinstellungen::cmdOKClick()
{
    // Whatever OK has taken over, also when the dialog stays open (the account is taken before
    // the checks that may refuse it), reaches a running download once, as the edit ends.
    const TSettingsEdit edit;
    for (TSettingsPage* page : Pages) {
        if (!page->Validate())
            return;
    }

    if (!ProgrammPage->TakeAccount())
        return;
    // A settings file that cannot be written keeps the dialog open with nothing taken over, as
    // a failing check does: the window must not run on values the next start would not have.
    const TSettings before = Settings;
    for (TSettingsPage* page : Pages)
        page->Store();
    if (Hooks.StoreSettings && !Hooks.StoreSettings()) {
        Settings = before;
        Message(dmError, tr("Die Einstellungen konnten nicht gespeichert werden: Die Datei %1 "
                            "konnte nicht geschrieben werden. Bitte prüfen Sie, ob die Datei und "
                            "ihr Ordner beschreibbar sind.")
                             .arg(SettingsStoreFileName()));
        return;
    }
    for (TSettingsPage* page : Pages)
        page->Stored();
    accept();
}

void TfrmEinstellungen::cmdAbbruchClick()
{
    QDialog::reject();
}

void TfrmEinstellungen::reject()
{
    cmdAbbruchClick();
}
