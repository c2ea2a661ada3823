// The program's stored and shown texts do not follow the locale it was started in: an NZB
// loaded, stored and loaded again by a start under C.UTF-8, under no locale at all and under a
// locale with digits of its own gives the same list file, the same shown size and date, the
// same age colour, the same decode and the same file pane as under de_DE.UTF-8. Each start is a
// child process of this test executable with the locale in its environment; it goes the way the
// program's start goes (the process's own locale first, then the program's). Lists that earlier
// starts stored in another form are read in that form.
#include "core/ProgramLocale.h"
#include "codecs/TyDecoder.h"
#include "core/DateTimeFormat.h"
#include "core/NzbImport.h"
#include "core/Settings.h"
#include "core/TTransferListe.h"
#include "core/TransferListFile.h"
#include "core/TransferStatus.h"
#include "engine/DecodeStep.h"
#include "engine/EngineRun.h"
#include "engine/IDecodeEvents.h"
#include "shell/TExplorerColumnDelegate.h"
#include "shell/TTransferListModel.h"
#include "tests/core/TransferListFileFakes.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/QuietDecodeEvents.h"
#include "tests/support/TestFiles.h"
#include "tests/support/YEncTestEncoder.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const ChildFolderVariable = "MV_LOCALE_CHILD_FOLDER";

// A file of 645,120 bytes in two articles of which only the short last one arrives: it lands at
// its offset only when the item's byte total is read right.
struct TTwoParts {
    std::string Data = yenctest::RandomBytes(645120, 80);
    std::string First = yenctest::Part(Data, "film.mkv", 1, 640000);
    std::string Last = yenctest::Part(Data, "film.mkv", 2, 640000);
};

QByteArray NzbOf(const TTwoParts& parts)
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n"
               "<file poster=\"p@x\" date=\"1234567890\" subject=\"&quot;film.mkv&quot; yEnc\">\n"
               "<groups><group>alt.binaries.test</group></groups>\n<segments>\n"
               "<segment bytes=\"%1\" number=\"1\">first@locale.test</segment>\n"
               "<segment bytes=\"%2\" number=\"2\">last@locale.test</segment>\n"
               "</segments>\n</file>\n</nzb>\n")
        .arg(parts.First.size())
        .arg(parts.Last.size())
        .toUtf8();
}

// The NZB's byte total of the two articles, with the separator after every three digits from
// the end, in Latin digits or from the digit zero given.
QString Grouped(const TTwoParts& parts, const QString& separator, char16_t zero = u'0')
{
    const QString digits = QString::number(parts.First.size() + parts.Last.size());
    QString out;
    for (qsizetype k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            out += separator;
        out += QChar(char16_t(zero + (digits[k].unicode() - u'0')));
    }
    return out;
}

QString ColourName(const QVariant& v)
{
    return v.isValid() ? v.value<QColor>().name() : QStringLiteral("none");
}

// What a start shows and stores of the list, one "key=value" line each.
QStringList Observe(TTransferListe& list, const QString& folder, const TTwoParts& parts)
{
    QStringList seen;
    const TTransferListeItem& item = *list[0];
    seen << "size=" + item.Size << "date=" + item.NZBDate;
    TTransferListModel model(list);
    seen << "shown size=" + model.data(model.index(0, ColSize), Qt::DisplayRole).toString()
         << "shown date=" + model.data(model.index(0, ColNZBDate), Qt::DisplayRole).toString()
         << "age colour=" + ColourName(model.data(model.index(0, ColNZBDate), Qt::ForegroundRole));
    seen << "log stamp=" + FormatLogStamp(QDateTime(QDate(2026, 12, 17), QTime(13, 14, 15)));

    Settings.Cache = folder + "/cache";
    Settings.Download = folder + "/download";
    QDir().mkpath(Settings.Cache);
    QDir().mkpath(Settings.Download);
    TEngineRunSettings runSettings;
    runSettings.Cache = Settings.Cache;
    TEngineRun run(nullptr, runSettings);
    run.RenewSettings(RenewedSettingsFromProgram());
    testfiles::WriteBytes(CacheFileOf(Settings.Cache, item.Segments.value(1)),
                          QByteArray::fromStdString(parts.Last));
    TQuietDecodeEvents events;
    TTransferListeItem& decoded = *list[0];
    DecodeDownloadedItem(run, decoded, events);
    const QString out = Settings.Download + "/" + decoded.Directory + "/film.mkv";
    const QByteArray bytes = testfiles::ReadBytes(out);
    seen << "decoded=" + decoded.Status + " " + QString::number(bytes.size()) + " " +
                (bytes.mid(640000) == QByteArray::fromStdString(parts.Data.substr(640000))
                     ? "tail in place"
                     : "tail elsewhere");
    return seen;
}

// The parts of one start: import, store, load again into a fresh list, and what it shows.
QStringList StartAndStore(const QString& folder)
{
    const TTwoParts parts;
    const QString nzb = folder + "/Film.nzb";
    testfiles::WriteBytes(nzb, NzbOf(parts));
    TInstalledLogSurface log;
    TFakeDialogs dialogs;
    TFakeWindow window;
    TTransferListe imported;
    TNzbImport(imported, dialogs, window, window).ImportNZBFiles(nzb);
    if (imported.Count() != 1)
        return {"import failed"};
    const QString stored = folder + "/list.mrv";
    TTransferListFile(imported, window).SaveTransferList(stored);
    TTransferListe reloaded;
    TTransferListFile(reloaded, window).LoadTransferList(stored);
    if (reloaded.Count() != 1)
        return {"reload failed"};
    return Observe(reloaded, folder, parts);
}

// The file pane's size and date of a file of 700,000 bytes last written at a fixed time.
QStringList ObservePane(const QString& folder)
{
    const QString pane = folder + "/pane";
    const QString file = pane + "/film.mkv";
    testfiles::WriteBytes(file, QByteArray(700000, 'f'));
    QFile stamped(file);
    if (!stamped.open(QIODevice::ReadWrite) ||
        !stamped.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(13, 14, 15)),
                             QFileDevice::FileModificationTime))
        return {"pane: no time set"};
    stamped.close();
    QFileSystemModel model;
    const QModelIndex root = model.setRootPath(pane);
    if (!PumpUntil([&] { return model.rowCount(root) == 1; }, 10000))
        return {"pane: not listed"};
    const QModelIndex row = model.index(file);
    return {"pane size=" + TExplorerColumnDelegate::ShownText(model, row.siblingAtColumn(1)),
            "pane date=" + TExplorerColumnDelegate::ShownText(model, row.siblingAtColumn(3))};
}

struct TStart {
    const char* what;
    std::map<QString, QString> set; // the locale variables of the start; none when empty
};

QProcessEnvironment EnvironmentOf(const TStart& start, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys()) {
        if (key == "LANG" || key == "LANGUAGE" || key.startsWith("LC_"))
            env.remove(key);
    }
    for (const auto& [key, value] : start.set)
        env.insert(key, value);
    env.insert(ChildFolderVariable, folder);
    return env;
}

} // namespace

// One start of the program in the locale of its environment (run by the test below).
TEST(ProgramLocaleChild, StoresAndShows)
{
    const QString folder = qEnvironmentVariable(ChildFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "started only by ProgramLocale.SameWhateverLocaleTheProgramStartsIn";
    TSettingsGuard kept;
    // The test main has pinned the program's locale already: back to the process's own, as a
    // start finds it, and then what the program's start does.
    QLocale::setDefault(QLocale::system());
    const QString system = QLocale().name();
    UseProgramLocale();
    QStringList seen = StartAndStore(folder);
    seen.prepend("system=" + system);
    seen << ObservePane(folder);
    testfiles::WriteBytes(folder + "/seen.txt", seen.join('\n').toUtf8());
}

TEST(ProgramLocale, SameWhateverLocaleTheProgramStartsIn)
{
    const TStart starts[] = {
        {"de_DE.UTF-8", {{"LANG", "de_DE.UTF-8"}}},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}},
        {"unset", {}},
        {"ar_EG.UTF-8", {{"LANG", "ar_EG.UTF-8"}}},
        {"en_US numbers and dates", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}},
    };
    const QString expectedSystem[] = {"de_DE", "C", "C", "ar_EG", "en_US"};
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QByteArray germanList;
    int index = 0;
    for (const TStart& start : starts) {
        SCOPED_TRACE(start.what);
        const QString folder = root.filePath(QString::number(index));
        QDir().mkpath(folder);
        QProcess child;
        child.setProcessEnvironment(EnvironmentOf(start, folder));
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ProgramLocaleChild.StoresAndShows"});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
        const QStringList seen =
            QString::fromUtf8(testfiles::ReadBytes(folder + "/seen.txt")).split('\n');
        const QString germanSize = Grouped(TTwoParts(), ".");
        // As text, so that a failure shows the lines.
        EXPECT_EQ(seen.join('\n').toStdString(),
                  (QStringList{
                       "system=" + expectedSystem[index],
                       "size=" + germanSize,
                       "date=13.02.2009",
                       "shown size=" + germanSize,
                       "shown date=13.02.2009",
                       // Older than 600 days: red.
                       "age colour=#ff0000",
                       "log stamp=17.12.2026 13:14:15",
                       "decoded=Download unvollständig 645120 tail in place",
                       "pane size=683,59 KiB",
                       "pane date=17.12.26 13:14",
                   })
                      .join('\n')
                      .toStdString())
            << output.toStdString();
        const QByteArray list = testfiles::ReadBytes(folder + "/list.mrv");
        if (index == 0)
            germanList = list;
        EXPECT_TRUE(list == germanList) << "the list file is the German start's";
        ++index;
    }
}

// Lists stored by starts that followed their locale: the sizes and dates in their forms still
// give the age colour and the decode's offsets.
TEST(ProgramLocale, ListsStoredInAnotherFormStillLoad)
{
    TSettingsGuard kept;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const TTwoParts parts;
    const struct {
        const char* what;
        QString size;
        QString date;
    } stored[] = {
        {"C", Grouped(parts, ","), "13 Feb 2009"},
        {"en_US", Grouped(parts, ","), "2/13/2009"},
        {"ar_EG", Grouped(parts, QString(QChar(0x066C)), 0x0660),
         QString::fromUtf8("\u0661\u0663\u200F/\u0662\u200F/\u0662\u0660\u0660\u0669")},
        {"fr_FR", Grouped(parts, QString(QChar(0x202F))), "13/02/2009"},
        {"ISO", Grouped(parts, ""), "2009-02-13"},
    };
    int index = 0;
    for (const auto& s : stored) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(ParseShortDate(s.date), QDate(2009, 2, 13));
        TTransferListe list;
        auto item = std::make_unique<TTransferListeItem>();
        item->Name = "film.mkv";
        item->Directory = "Film";
        item->Group1 = "alt.binaries.test";
        item->Status = StatusWaiting;
        item->Parts = "2";
        item->Size = s.size;
        item->NZBDate = s.date;
        item->AddSegment("first@locale.test");
        item->AddSegment("last@locale.test");
        list.Add(std::move(item));
        TFakeWindow window;
        const QString folder = root.filePath(QString::number(index++));
        QDir().mkpath(folder);
        TTransferListFile(list, window).SaveTransferList(folder + "/old.mrv");
        TTransferListe reloaded;
        TTransferListFile(reloaded, window).LoadTransferList(folder + "/old.mrv");
        ASSERT_EQ(reloaded.Count(), 1);
        const QStringList seen = Observe(reloaded, folder, parts);
        EXPECT_EQ(seen.filter("age colour=").value(0), "age colour=#ff0000");
        EXPECT_EQ(seen.filter("decoded=").value(0),
                  "decoded=Download unvollständig 645120 tail in place");
    }
}
