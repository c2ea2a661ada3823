// Pictures of the dialog's three pages, for looking at the layout: runs only when
// MV_SCREENSHOT_DIR names a folder (scripts/screenshot-settings sets it under xvfb-run).
#include "tests/shell/TfrmEinstellungenTestFixture.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

namespace {

class TfrmEinstellungenScreenshot : public DialogFixture
{
};

// Selects each page in turn, runs ten event passes for its layout and saves the dialog as
// settings-<name>.png; the names follow the tab order 0 to 2.
TEST_F(TfrmEinstellungenScreenshot, EachPage)
{
    const QString target = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "MV_SCREENSHOT_DIR not set";
    ASSERT_TRUE(QDir().mkpath(target));
    // These settings fill the pages in: a tariff host and tariff, the watch folder switched on
    // under the test root, and the par tool installed.
    Settings.HostName = OwnTariffHost;
    Settings.TarifAuswahl = QStringLiteral("16 MBit Flat");
    Settings.Aktiviert = QStringLiteral("1");
    Settings.Verzeichnis = Root + QStringLiteral("/Watch");
    InstallParTool();
    auto dialog = Open();
    dialog->show();
    const QString names[] = {QStringLiteral("programm"), QStringLiteral("par-newsreader"),
                             QStringLiteral("silent-download")};
    for (int page = 0; page < 3; ++page) {
        Control<QTabWidget>(*dialog, "pgcEinstellungen")->setCurrentIndex(page);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        const QString file =
            target + QStringLiteral("/settings-") + names[page] + QStringLiteral(".png");
        EXPECT_TRUE(dialog->grab().save(file)) << file.toStdString();
    }
}

} // namespace
