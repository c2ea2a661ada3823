#pragma once
// What the settings pages share beyond the dialog's hooks.
#include <QString>

// The priority of the calling thread by the dialog's entry; lowering always works, raising what
// the system does not allow fails silently. Returns whether the system took it.
bool SetMainThreadPriority(const QString& entry);

// The folder as the file system sees it: symbolic links and "." / ".." resolved for the part
// that exists, the rest appended; empty for an empty text.
QString CanonicalFolderPath(const QString& folder);

// Why a text cannot be a news server's host name, in German; empty when it can be one. A name
// with a port after a colon ("news.example.com:563", "[2001:db8::1]:119") is refused: the port
// has its control of its own, and the name with it would never resolve. A bare IPv6 address
// keeps its colons.
QString HostNameProblem(const QString& host);
