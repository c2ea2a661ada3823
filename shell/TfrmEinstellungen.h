#pragma once
// The settings dialog "Einstellungen": account and news host, tariff and line count, port,
// language, skin, folders, behaviour switches, the par/rar tool's options, the newsreader's news
// servers and the silent download. Some changes act on the settings at once and are kept after
// "Abbruch" (skin, automatic-save interval, par/rar switch, news-server list); the rest is taken
// over by OK. The main window creates it, runs exec() and applies the settings when exec()
// returns Accepted (a valid OK); "Abbruch", Escape and the window's close return Rejected.
#include "shell/TSettingsDialogHooks.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTabWidget;
class QWidget;
class TSettingsPage;
class TSettingsParNewsreaderPage;
class TSettingsProgrammPage;
class TSettingsSilentDownloadPage;

class TfrmEinstellungen : public QDialog
{
    Q_OBJECT
public:
    // The parent has no default: a default-constructible dialog would make the meta-type
    // system call the default hooks (and link SaveSettings) wherever the class is used.
    explicit TfrmEinstellungen(QWidget* parent,
                               TSettingsDialogHooks hooks = DefaultSettingsDialogHooks(),
                               TSettingsStartPage startPage = TSettingsStartPage::Programm);
    ~TfrmEinstellungen() override;

    // The pages' checks in tab order, the account, then every page takes its values over and
    // the settings file is written; any failure keeps the dialog open.
    void cmdOKClick();
    void cmdAbbruchClick();

    // "Abbruch" by the keyboard counts as "Abbruch".
    void reject() override;

private:
    void BuildControls();
    void FormCreate();
    void Message(TDialogMessageKind kind, const QString& text);

    TSettingsDialogHooks Hooks;
    const TSettingsStartPage StartPage;
    QTabWidget* pgcEinstellungen = nullptr;
    TSettingsProgrammPage* ProgrammPage = nullptr;
    TSettingsParNewsreaderPage* ParNewsreaderPage = nullptr;
    TSettingsSilentDownloadPage* SilentDownloadPage = nullptr;
    // The three in tab order.
    QList<TSettingsPage*> Pages;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbruch = nullptr;
};
