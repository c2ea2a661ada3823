#pragma once
// The deployment settings: addresses and accounts of the provider's services, read from
// provider.ini in the program folder (documented by provider.example.ini). Nothing of the kind is
// built into the code; a missing value reads as the fallback (normally empty), and the feature
// that needs it reports its failure text.
#include <QString>

// The value "Section/Key" of provider.ini, or the fallback when it is missing.
QString DeploymentValue(const QString& key, const QString& fallback = QString());

// Re-reads provider.ini (after tests or the demo wrote their own).
void ReloadDeploymentSettings();
