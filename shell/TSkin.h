#pragma once
// The skins: the built-in "WMP 2008 (internal)" compiled into the program and further skins as
// style sheets in the program folder's Skins/, chosen by name. A skin's first comment names its
// general background, font and highlight colours ("Background: #rrggbb" and so on).
#include <QColor>
#include <QString>
#include <QStringList>

inline const QString InternalSkinName = QStringLiteral("WMP 2008 (internal)");

struct TSkinColors {
    QColor Background{0xEE, 0xF2, 0xF8};
    QColor Font{0x1E, 0x2A, 0x3A};
    QColor Highlight{0x3A, 0x7B, 0xD5};
};

struct TSkin {
    QString Name;
    QString StyleSheet;
    TSkinColors Colors;
};

// The skin of that name; false when there is none (an empty name, a name that is not a single
// file name, or no such file in Skins/).
bool LoadSkin(const QString& name, TSkin& skin);
// The names of the skins that can be chosen: the built-in one first, then those of Skins/.
QStringList AvailableSkins();
// The colours of the active skin (the built-in one until a skin was applied).
TSkinColors& CurrentSkinColors();
