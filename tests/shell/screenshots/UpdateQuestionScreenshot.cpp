// The update question as the user sees it, for scripts/screenshot-updater: the default box,
// raised on top, answered No.
#include "tests/shell/UpdateCheckFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

TEST_F(UpdateCheck, QuestionScreenshot)
{
    // Unlike ShellScreenshots, a missing folder skips the test instead of failing it.
    const QByteArray folder = qgetenv("MV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "MV_SCREENSHOT_DIR not set";
    QuestionBoxHandler() = SavedQuestion;
    Installed("0000", "0005", "0004");
    Server.WriteFile(QStringLiteral("Update/GUpdate.txt"), "0\r\n1018\r\n0005\r\n0004\r\n");
    bool onTop = false;
    // RunUpdateCheck blocks in the modal box, so the grab and the No click are queued 300 ms ahead
    // and run from the box's own event loop.
    QTimer::singleShot(300, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            onTop = box->windowHandle() &&
                    box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
            box->grab().save(QString::fromLocal8Bit(folder) +
                             QStringLiteral("/update-question.png"));
            box->button(QMessageBox::No)->click();
        }
    });
    QString result;
    Check->RunUpdateCheck(result, nullptr);
    // onTop stays false when no modal QMessageBox was active at the timer's tick.
    EXPECT_TRUE(onTop);
    EXPECT_EQ(result, QStringLiteral("Es ist kein Online Update vorhanden."));
}

} // namespace
