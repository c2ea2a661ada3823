/*
 * Applies and stores the main window's control states through IControlStateWindow: the tab places
 * of Settings.Page, the user mode, the skin and the language. The two installed translators live
 * in function-local holders, and each language switch removes and frees both before loading new
 * ones, so at most one program and one Qt translator are installed at a time. ApplyLanguage turns
 * Settings.Sprache into a localizer code, sets the menu's check mark, swaps the translators and
 * then delivers the pending language change at once.
 */
#include "shell/ControlStates.h"

#include "core/LogService.h"
#include "core/Settings.h"
#include "features/ui/TLinkListTab.h"
#include "shell/IControlStateWindow.h"
#include "shell/TSkin.h"
#include "shell/TTransferListView.h"
#include "shell/TTransferTab.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>

#include <map>
#include <memory>

namespace {

// Owner of the installed program translator; it is reset only after removeTranslator, so the
// application is never left holding a freed translator.
std::unique_ptr<QTranslator>& ProgramTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& QtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The translation file of a localizer code (":/translations/morvantigrade_en.qm").
QString TranslationFile(const QString& code)
{
    // Covers every code LanguageCode returns except "NTV", which SwitchLocalizer handles itself.
    static const std::map<QString, QString> files = {{QStringLiteral("EN"), QStringLiteral("en")},
                                                     {QStringLiteral("LVI"), QStringLiteral("lv")},
                                                     {QStringLiteral("ITA"), QStringLiteral("it")},
                                                     {QStringLiteral("PLK"), QStringLiteral("pl")}};
    const auto it = files.find(code);
    return it == files.end() ? QString() : it->second;
}

void SwitchLocalizer(const QString& code)
{
    auto& program = ProgramTranslator();
    auto& qt = QtTranslator();
    // Both old translators go before anything loads, so a failed load leaves the source texts
    // rather than the previous language.
    if (program) {
        QCoreApplication::removeTranslator(program.get());
        program.reset();
    }
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    // "NTV" loads only Qt's German dialog texts and returns before the program translator, so the
    // program's texts stay as written.
    const QString language =
        code == QLatin1String("NTV") ? QStringLiteral("de") : TranslationFile(code);
    // Qt's own dialog texts follow the program's language.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTranslator.get());
        // Ownership moves into the holder only after a successful load; otherwise the unique_ptr
        // frees the unused translator when the function ends.
        qt = std::move(qtTranslator);
    }
    if (code == QLatin1String("NTV"))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/translations/morvantigrade_") + language)) {
        QCoreApplication::installTranslator(translator.get());
        program = std::move(translator);
    }
}

// The window shows the new language when the switch returns, as the localizer did.
void DeliverLanguageChange()
{
    // Processes the queued LanguageChange events now instead of at the next event-loop pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

void ApplyPageTabs(IControlStateWindow& window)
{
    // Only the first eight characters of Settings.Page are passed on.
    window.PlaceMainTabs(Settings.Page.left(8));
}

void StorePageTabs(IControlStateWindow& window)
{
    Settings.Page = window.MainTabPlaces();
    window.SaveSettings();
}

void ApplyMode(IControlStateWindow& window, const QString& mode)
{
    // The two modes differ in order: simple mode places the tabs before loading settings, normal
    // mode loads first, so its tab places follow Settings.Page as LoadSettings leaves it.
    if (mode == QLatin1String("0")) {
        window.SetModeControlsVisible(false);
        ApplyPageTabs(window);
        window.LoadSettings();
    } else if (mode == QLatin1String("1")) {
        window.SetModeControlsVisible(true);
        window.LoadSettings();
        ApplyPageTabs(window);
    }
}

void ApplySkin(IControlStateWindow& window)
{
    TSkin skin;
    // When neither the chosen skin nor the internal one loads, colours, style sheet and window
    // stay unchanged.
    if (!LoadSkin(Settings.Style, skin) && !LoadSkin(InternalSkinName, skin))
        return;
    CurrentSkinColors() = skin.Colors;
    // Without a QApplication instance the style sheet is skipped, but the window's own colours are
    // still applied.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(skin.StyleSheet);
    const QColor b = skin.Colors.Background;
    const QColor f = skin.Colors.Font;
    window.ApplySkinColours(b, f);
}

QString LanguageCode(const QString& sprache)
{
    static const QStringList codes = {"NTV", "EN", "LVI", "ITA", "PLK"};
    bool ok = false;
    const int n = sprache.toInt(&ok);
    // The round trip through QString::number rejects other spellings of a number: "2" gives "LVI",
    // "01" and "5" give an empty code.
    return ok && n >= 0 && n < codes.size() && sprache == QString::number(n) ? codes[n] : QString();
}

void ApplyLanguage(IControlStateWindow& window)
{
    const QString code = LanguageCode(Settings.Sprache);
    if (code.isEmpty())
        return;
    // The value parses to 0..4 here, since LanguageCode accepted it.
    window.CheckLanguageItem(Settings.Sprache.toInt());
    SwitchLocalizer(code);
    DeliverLanguageChange();
}
