#pragma once
#include <QString>

// The program's title: message boxes carry it. Window titles are their captions alone, so it is
// not given to Qt as the application's display name (Qt would append it to every title).
inline const QString ApplicationTitle = QStringLiteral("Morvantigrade");
