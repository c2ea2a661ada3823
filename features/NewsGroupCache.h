#pragma once
// The group-list cache file of a news server: "MVGL", a version and a count (4 bytes each,
// little-endian), then every group's three texts as a 4-byte little-endian length and that
// many bytes of UTF-8. Written to a temporary name and renamed, so a partial file never
// stands under the real name.
#include "features/NewsreaderData.h"

#include <QString>

#include <vector>

// The cache file of a server in the folder; "" when the server text leaves no usable name.
QString GroupListCacheFileOf(const QString& folder, const QString& server);

// A name from outside reduced to one path component: no separators, NUL or line breaks;
// "" when nothing usable ("", ".", "..") is left.
QString OnePathComponent(const QString& name);

bool SaveGroupCache(const QString& fileName, const std::vector<TServerData>& rows);
// False, with rows empty, when the file cannot be read or is not a whole cache file.
bool LoadGroupCache(const QString& fileName, std::vector<TServerData>& rows);
