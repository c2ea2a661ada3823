// The main window's minimum size: every tab's controls whole at it, in every language, and a
// resize below it from outside the program undone.
#include "tests/shell/MainWindowControls.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PumpUntil.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Every tab of the window shown, as the toolbar's buttons and the menus show them.
void ShowEveryTab(TfrmMain& w)
{
    w.cmdHauptLeisteSucheClick();
    w.cmdHauptLeisteDownloadClick();
    w.cmdHauptLeisteNewsreaderClick();
    w.cmdHauptLeisteLinkListeClick();
    w.cmdHauptLeisteSupportClick();
    w.Protokolleinblenden1Click();
    w.ber1Click();
}

// What a page shows cut or on top of each other: a button narrower than its text, a label
// narrower than its text, two texts of one parent overlapping.
QStringList CutOrOverlapping(QWidget* page, QStringList& seen)
{
    QStringList faults;
    QList<QWidget*> texts;
    for (auto* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        seen << button->objectName();
        texts << button;
        if (button->width() < button->sizeHint().width())
            faults << QStringLiteral("button %1 \"%2\": %3 of %4 px")
                          .arg(button->objectName(), button->text())
                          .arg(button->width())
                          .arg(button->sizeHint().width());
    }
    for (auto* label : page->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        texts << label;
        if (label->width() < label->minimumSizeHint().width())
            faults << QStringLiteral("label \"%1\": %2 of %3 px")
                          .arg(label->text())
                          .arg(label->width())
                          .arg(label->minimumSizeHint().width());
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            if (texts[i]->parentWidget() == texts[j]->parentWidget() &&
                texts[i]->geometry().intersects(texts[j]->geometry()))
                faults << QStringLiteral("\"%1\" overlaps \"%2\"")
                              .arg(texts[i]->property("text").toString(),
                                   texts[j]->property("text").toString());
        }
    }
    return faults;
}

} // namespace

TEST(MainWindowMinimum, EveryTabShowsItsControlsWholeAtTheMinimumInEveryLanguage)
{
    const struct {
        int Language;
        const char* Name;
    } languages[] = {
        {0, "Deutsch"}, {1, "Englisch"}, {2, "Lettisch"}, {3, "Italienisch"}, {4, "Polnisch"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Name);
        TShellFixture f;
        TfrmMain& w = *f.Window;
        ShowEveryTab(w);
        w.show();
        w.LanguageItemClick(language.Language);
        PumpEvents();
        w.resize(1, 1);
        PumpEvents();
        const QSize minimum = w.minimumSize();
        EXPECT_EQ(w.size(), minimum);
        EXPECT_GE(minimum.width(), 850);
        EXPECT_GE(minimum.height(), 550);
        // Inside a 1366 x 768 screen with a panel and a window frame.
        EXPECT_LE(minimum.width(), 1366 - 20);
        EXPECT_LE(minimum.height(), 768 - 30 - 40);

        QStringList seen;
        QTabWidget* tabs = Ui(w).PageControl1();
        for (int i = 0; i < tabs->count(); ++i) {
            ASSERT_TRUE(tabs->isTabVisible(i)) << tabs->widget(i)->objectName().toStdString();
            tabs->setCurrentIndex(i);
            PumpEvents();
            QWidget* page = tabs->widget(i);
            auto check = [&](QWidget* shown) {
                PumpEvents();
                const QStringList faults = CutOrOverlapping(shown, seen);
                EXPECT_TRUE(faults.isEmpty()) << shown->objectName().toStdString() << ": "
                                              << faults.join(QStringLiteral("; ")).toStdString();
            };
            check(page);
            // The inner pages (search, log, newsreader) one after the other.
            for (auto* inner : page->findChildren<QTabWidget*>()) {
                for (int j = 0; j < inner->count(); ++j) {
                    inner->setCurrentIndex(j);
                    check(inner->widget(j));
                }
            }
        }
        const QStringList statusAndBar =
            CutOrOverlapping(Ui(w).tbrHauptLeiste(), seen) + CutOrOverlapping(w.statusBar(), seen);
        EXPECT_TRUE(statusAndBar.isEmpty())
            << statusAndBar.join(QStringLiteral("; ")).toStdString();
        // The top bar folds nothing behind its extension button: the account fields show.
        QToolBar* bar = Ui(w).tbrHauptLeiste();
        for (QAction* action : bar->actions()) {
            QWidget* widget = bar->widgetForAction(action);
            if (action->isVisible() && widget != nullptr) {
                EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
            }
        }
        EXPECT_TRUE(Ui(w).txtHauptLeisteUserdatenHost()->isVisible());
        // The buttons the window once showed as "ilter" and "er Be" were among those looked at.
        for (const char* name :
             {"cmdNewsServerAuswahlFilter", "cmdNewsreaderNeuesPost", "cmdNewsreaderPostAntworten"})
            EXPECT_TRUE(seen.contains(QLatin1String(name))) << name;
    }
}

// icewm grants a client's resize request without looking at the size hints (xdotool windowsize
// 400 300 gave the window 400 x 300); the window takes its minimum back, once per size the window
// manager gives.
TEST(MainWindowMinimum, AResizeBelowTheMinimumFromOutsideIsUndone)
{
    TShellFixture f;
    TfrmMain& w = *f.Window;
    w.show();
    PumpEvents();
    const QSize minimum = w.minimumSize();
    ASSERT_NE(w.windowHandle(), nullptr);
    w.windowHandle()->resize(400, 300);
    EXPECT_TRUE(PumpUntil([&] { return w.size() == minimum; }, 2000))
        << w.width() << "x" << w.height();
    w.windowHandle()->resize(minimum.width() + 100, 300);
    EXPECT_TRUE(
        PumpUntil([&] { return w.size() == QSize(minimum.width() + 100, minimum.height()); }, 2000))
        << w.width() << "x" << w.height();
}
