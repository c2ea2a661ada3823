// The build's program folder holds what the menus open: every file of the Hilfe menu is a PDF
// there, and the version history that "Über / Versionsinfo" shows is not empty.
#include "core/ProgramPaths.h"
#include "shell/ProgramTextFile.h"
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

TEST(ProgramFolder, EveryHelpFileTheMenuOpensIsThereAsAPdf)
{
    TShellFixture f;
    TfrmMain& w = *f.Window;
    for (QAction* item : {Ui(w).Hilfe1(), Ui(w).HilfeKilwoCommunity1(),
                          Ui(w).HilfeDorvSuchmaschine1(), Ui(w).HilfeDorvNZBPoolSuchmaschine1(),
                          Ui(w).HilfeDorvDownloadManager1(), Ui(w).HilfeTicketsystem1()})
        item->trigger();
    ASSERT_EQ(f.Opened.size(), 6);
    const QString built = QStringLiteral(MV_BUILD_DIR "/bin/");
    for (const QString& opened : f.Opened) {
        SCOPED_TRACE(opened.toStdString());
        ASSERT_TRUE(opened.startsWith(ProgramFolder()));
        QFile pdf(built + opened.mid(ProgramFolder().size()));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        EXPECT_GT(pdf.size(), 1000);
    }
    QString history;
    ASSERT_TRUE(ReadProgramTextFile(built + QStringLiteral("Daten/Histrorie.txt"), history));
    EXPECT_TRUE(history.contains(QStringLiteral("Version 0.1.0.17")));
    EXPECT_TRUE(history.contains(QStringLiteral("für Linux")));
}
