/*
 * Builds a main window over the fixture's own transfer list, run state and hooks, and fills that
 * list with transfer items the way an import would. The constructor resets the shared settings and
 * points the save and open hooks at a counter and a list, so a test can see how often settings
 * were saved and which paths were opened. The window receives Hooks when it is constructed, so
 * both lambdas are set before it is made. AddItem and AddItems add to the list and then tell the
 * transfer tab that the count changed. Names reads the items back in list order, and SelectRows
 * works through the transfer view's selection model.
 */
#include "tests/shell/ShellFixture.h"
#include "tests/support/SettingsGuard.h"

#include "core/DateTimeFormat.h"
#include "shell/TTransferListModel.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"
#include "tests/shell/MainWindowControls.h"

#include <QDate>
#include <QItemSelectionModel>

TShellFixture::TShellFixture()
{
    Settings = TSettings();
    Hooks.SaveSettings = [this] { ++SaveCount; };
    Hooks.OpenPath = [this](const QString& path) { Opened << path; };
    Window = std::make_unique<TfrmMain>(List, RunState, Hooks);
}

TShellFixture::~TShellFixture()
{
    // Window is declared before SaveCount and Opened, so normal member destruction would remove
    // those two first; resetting it here tears the window down while the fields its hooks write to
    // still exist.
    Window.reset();
}

void TShellFixture::AddItem(const QString& name, const QString& status)
{
    auto item = std::make_unique<TTransferListeItem>();
    item->Status = status;
    item->Name = name;
    item->Group1 = QStringLiteral("alt.binaries.test");
    item->Directory = QStringLiteral("Test");
    item->Parts = QStringLiteral("10");
    item->Size = QStringLiteral("1.000");
    item->NZBDate = FormatShortDate(QDate::currentDate());
    // Ten segments with ids built from the name, for example "<a.0@test>" to "<a.9@test>" for name
    // "a", matching the Parts value of 10.
    for (int s = 0; s < 10; ++s)
        item->AddSegment(QStringLiteral("<%1.%2@test>").arg(name).arg(s));
    List.Add(std::move(item));
    // Each single add notifies the tab, so its count follows the list after every call.
    Ui(*Window).TabSheet5()->ListCountChanged();
}

void TShellFixture::AddItems(int count, int firstNumber)
{
    static const QStringList groups = {"alt.binaries.multimedia", "alt.binaries.linux",
                                       "alt.binaries.documentaries", "alt.binaries.sounds.flac",
                                       "alt.binaries.e-book"};
    static const QStringList titles = {"Debian.Live.Images",   "Nature.Documentary.S01",
                                       "Classic.Concert.FLAC", "Open.Source.Conference.Talks",
                                       "Public.Domain.Books",  "Home.Video.Archive"};
    const QDate today = QDate::currentDate();
    for (int i = firstNumber; i < firstNumber + count; ++i) {
        auto item = std::make_unique<TTransferListeItem>();
        // Titles repeat every six numbers and the part number rises once per round; for i = 7 the
        // title is index 1, "Nature.Documentary.S01", and the part is 7 / 6 + 1 = 2, shown as
        // "002".
        const QString title = titles[i % titles.size()];
        const int part = i / titles.size() + 1;
        // Every 17th number starting at 5 (5, 22, 39, ...) gets the disabled status; all others
        // are waiting.
        item->Status = i % 17 == 5 ? QStringLiteral("Download deaktiviert")
                                   : QStringLiteral("Warte auf Download");
        item->Name = QStringLiteral("[%1/%2] - \"%3.part%4.rar\" yEnc (1/%5)")
                         .arg(i + 1)
                         .arg(firstNumber + count)
                         .arg(title)
                         .arg(part, 3, 10, QLatin1Char('0'))
                         .arg(40 + i % 60);
        item->Group1 = groups[i % groups.size()];
        item->Directory = title;
        // Parts stay within 40 to 99; for i = 10 it is 40 + 70 % 60 = 50.
        const int parts = 40 + (i * 7) % 60;
        item->Parts = QString::number(parts);
        // German grouping uses dots; for i = 10 with 50 parts it is 50 * 397312 + 110 = 19865710,
        // written "19.865.710".
        item->Size = QLocale(QLocale::German).toString(qint64(parts) * 397312 + i * 11);
        // Dates go back between 0 and 699 days; for i = 20 it is 740 % 700 = 40 days before today.
        item->NZBDate = FormatShortDate(today.addDays(-((i * 37) % 700)));
        for (int s = 0; s < 3; ++s)
            item->AddSegment(QStringLiteral("<part%1.%2@news.example>").arg(i).arg(s));
        List.Add(std::move(item));
    }
    // The tab is notified once for the whole batch.
    Ui(*Window).TabSheet5()->ListCountChanged();
}

QStringList TShellFixture::Names() const
{
    QStringList names;
    for (int i = 0; i < List.Count(); ++i)
        names << List.Item(i)->Name;
    return names;
}

void TShellFixture::SelectRows(const QList<int>& rows)
{
    TTransferListView* view = Ui(*Window).txtXMLAusgabe();
    // The old selection is cleared first, so only the given rows end up selected.
    view->selectionModel()->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
