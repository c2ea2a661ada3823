#pragma once
// Account status and line limit: the tariff or remaining volume asked from the provider's account
// scripts, shown in status panel 0, and the number of lines ("Leitungen") the account allows,
// which becomes Settings.TarifLeitungen. Main thread only; each query blocks its caller (the
// window keeps painting) and is bounded by the time-outs of features/HttpRequest.h. No account
// value is ever logged or shown in a message.
#include "core/Settings.h"

#include <QString>

// Where status panel 0 lives: the main window's status bar implements it, tests use a fake.
class IAccountPanel
{
public:
    virtual ~IAccountPanel() = default;
    virtual void SetAccountPanelText(const QString& text) = 0;
};

// What the last account query found. The main window keeps the one of the running program; the
// queries below write it, the connection-count rule and the runs' account query read it.
struct TAccountState {
    // The last tariff or remaining-volume text.
    QString StatusText;
    // True while the configured host is a volume-account host.
    bool VolumeAccount = false;
    // Where the queries show what they found (none: nowhere).
    IAccountPanel* Panel = nullptr;
};

// Texts the scripts answer or the queries fall back to; compared byte for byte.
inline const QString TariffNotAvailableText = QStringLiteral("Tarif: N/A");
inline const QString TariffBlockText = QStringLiteral("Tarif: 16 Mbit Block");
inline const QString NoRemainingVolumeText = QStringLiteral("Restvolumen : 0,00 MB");
inline const QString VolumeNotAvailableResult = QStringLiteral("N/A");

// What persists the settings; SaveSettings in the program, a recorder in tests.
using TSaveFunction = void (*)();

QString QueryRemainingVolume(const TAccountState& account);
QString QueryTariff(const TAccountState& account);
// The allowed number of lines, 1..20; 0 when the request failed or the answer is no such number.
int QueryTariffLines();
// Asks the remaining volume into the account's status text and returns its line count.
int LinesForTariff(TAccountState& account);
// The line count that a remaining-volume or tariff text stands for.
int LinesForStatusText(const QString& text);

void RefreshAccountInfo(TAccountState& account, TSaveFunction save = &SaveSettings);
// Saves nothing itself; its callers save.
void RefreshLineLimit(TAccountState& account);
