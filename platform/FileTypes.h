#pragma once
// File-type registration in the user's desktop: a shared-mime-info package and a .desktop file
// under ~/.local/share, made known with update-mime-database and made the default opener with
// xdg-mime. The tools run through CommandRunner(), so tests can watch them.
#include <QString>

// Registers ".nzb"-style extensions: the MIME type "application/x-<extension>" with the
// description as its comment, opened by the program with the parameter ("%1" stands for the
// file). The icon index has no counterpart here: desktop files name icons, not resources of an
// executable. False when a file cannot be written or a tool fails.
bool RegisterFileType(const QString& extension, const QString& typeName, const QString& description,
                      const QString& programPath, const QString& parameter, int iconIndex);

// The MIME type and the desktop file name used for an extension.
QString MimeTypeForExtension(const QString& extension);
QString DesktopFileForExtension(const QString& extension);
