/*
 * Builds the fixed file tables of the update run. LibrarySelection and RestoreLibraries assemble
 * TLibraryFile lists through AddRow, which derives each local name from its remote name through
 * Dll. The name lists are function-local statics: each is built on its first call and returned by
 * reference, so every caller shares one list. LibraryDeleteList holds every local name the two
 * library tables can produce, in the program folder and in dll/.
 */
#include "updater/UpdateTables.h"

namespace {

// Replaces everything from the last dot onward with ".dll": "avutil-51.1008" gives
// "avutil-51.dll". A name without a dot makes lastIndexOf return -1, and QString::left then keeps
// the whole name, so "x" gives "x.dll".
QString Dll(const QString& remote)
{
    return remote.left(remote.lastIndexOf(u'.')) + QStringLiteral(".dll");
}

// Appends one entry per remote name, in the given order, all with the same server folder.
// inDllFolder only decides whether the local path gets "dll/" in front; it does not change the
// server folder.
void AddRow(QList<TLibraryFile>& list, const QString& folder, bool inDllFolder,
            const QStringList& remotes)
{
    for (const QString& remote : remotes)
        list.append(
            {folder, remote, (inDllFolder ? QStringLiteral("dll/") : QString()) + Dll(remote)});
}

const QStringList Libraries1008 = {
    QStringLiteral("sqlite3.1008"),        QStringLiteral("libGLESv2.1008"),
    QStringLiteral("libEGL.1008"),         QStringLiteral("libcef.1008"),
    QStringLiteral("icudt.1008"),          QStringLiteral("d3dx9_43.1008"),
    QStringLiteral("d3dcompiler_43.1008"), QStringLiteral("avutil-51.1008"),
    QStringLiteral("avformat-53.1008"),    QStringLiteral("avcodec-53.1008")};

} // namespace

// The first row, from "Update", always adds two files chosen by range: up to 912, 913 to 918, 919
// to 949, exactly 950, and 951 upward. The second row, from "dll", depends on p: nothing up to
// 918, dll/-prefixed locals for 919 to 951, and program-folder locals from 952. For p = 930 this
// gives 8 entries, such as "comerr32.932" as "dll/comerr32.dll". For p = 1010 it gives 12 entries,
// the last ten from Libraries1008.
QList<TLibraryFile> LibrarySelection(qint32 p)
{
    const QString update = QStringLiteral("Update");
    const QString dll = QStringLiteral("dll");
    QList<TLibraryFile> list;
    // The chain is checked in order, so 913 fails the first test and falls into "<= 918".
    if (p <= 912)
        AddRow(list, update, false,
               {QStringLiteral("libeay32.912"), QStringLiteral("ssleay32.912")});
    else if (p <= 918)
        AddRow(list, update, false,
               {QStringLiteral("libeay32.918"), QStringLiteral("libssl32.918")});
    else if (p <= 949)
        AddRow(list, update, false,
               {QStringLiteral("libeay32.919"), QStringLiteral("ssleay32.919")});
    else if (p == 950)
        AddRow(list, update, false,
               {QStringLiteral("libeay32.950"), QStringLiteral("ssleay32.950")});
    else
        AddRow(list, update, false,
               {QStringLiteral("libeay32.951"), QStringLiteral("ssleay32.951")});

    if (p >= 919 && p <= 949)
        AddRow(list, dll, true,
               {QStringLiteral("comerr32.932"), QStringLiteral("krb5_32.932"),
                QStringLiteral("libiconv-2.932"), QStringLiteral("libintl-2.932"),
                QStringLiteral("libpq.932"), QStringLiteral("ssleay32.932")});
    else if (p == 950)
        AddRow(list, dll, true,
               {QStringLiteral("libeay33.950"), QStringLiteral("libpq.950"),
                QStringLiteral("libssl32.950"), QStringLiteral("pg_dump.950"),
                QStringLiteral("pg_restore.950")});
    else if (p == 951)
        AddRow(list, dll, true,
               {QStringLiteral("libpq.951"), QStringLiteral("libssl32.951"),
                QStringLiteral("pg_dump.951"), QStringLiteral("pg_restore.951")});
    else if (p >= 952 && p <= 1007)
        AddRow(list, dll, false, {QStringLiteral("libpq.952"), QStringLiteral("libssl32.952")});
    else if (p >= 1008)
        AddRow(list, dll, false, Libraries1008);
    return list;
}

// Every entry comes from the "Update" folder and is stored in the program folder. It always starts
// with the 951 pair. v = 1008 adds the two 952 files (4 entries); any other v adds the ten files
// of Libraries1008 (12 entries).
QList<TLibraryFile> RestoreLibraries(qint32 v)
{
    const QString update = QStringLiteral("Update");
    QList<TLibraryFile> list;
    AddRow(list, update, false, {QStringLiteral("libeay32.951"), QStringLiteral("ssleay32.951")});
    if (v == 1008)
        AddRow(list, update, false, {QStringLiteral("libpq.952"), QStringLiteral("libssl32.952")});
    else
        AddRow(list, update, false, Libraries1008);
    return list;
}

const QStringList& HelpFileNames()
{
    static const QStringList names = {QStringLiteral("Hilfe NZB-Pool.pdf"),
                                      QStringLiteral("Hilfe Community.pdf"),
                                      QStringLiteral("Hilfe Suchmaschine.pdf"),
                                      QStringLiteral("Hilfe Schnelldownload.pdf"),
                                      QStringLiteral("Hilfe InstallationsAnleitung.pdf"),
                                      QStringLiteral("Hilfe Linkliste.pdf"),
                                      QStringLiteral("Hilfe Protokoll.pdf"),
                                      QStringLiteral("Hilfe Support.pdf"),
                                      QStringLiteral("Hilfe Transferliste.pdf")};
    return names;
}

const QStringList& UpdateSkinNames()
{
    // Splitting on '|' keeps spaces inside names such as "WMP 2008.asz". The string has no leading
    // or trailing '|', so no empty name results.
    static const QStringList names =
        QStringLiteral(
            "Acryl.asz|Beijing.asz|BlueGauze.asz|BlueGlass.asz|BlueIce.asz|BluePlastic.asz|"
            "Calcium.asz|Cappuccino.asz|Cold.asz|DarkGlass.asz|Desert.asz|Elegant.asz|"
            "FalloutStyle.asz|Golden.asz|GrayPlastic.asz|HeroesStyle.asz|Ledenets.asz|"
            "LikeOperaStyle.asz|LongHorn.asz|MacMetal.asz|MacOS.asz|MacOS2.asz|Neutral.asz|"
            "Neutral2.asz|Neutral3.asz|Neutral4.asz|NextAlpha.asz|NextAlpha2.asz|"
            "Office12Style.asz|Office2003.asz|Office2007 Black.asz|Office2007 Blue.asz|Opus.asz|"
            "Pulsar.asz|Retro.asz|Rhombus.asz|Sand.asz|SoapSky - Blue.asz|SoapSky - Lime.asz|"
            "Steam.asz|Terminal4bit.asz|TheFrog.asz|Topaz.asz|Vista.asz|Winter2003.asz|WLM.asz|"
            "WMP 2008.asz|WMP11.asz|Wood.asz|XPLuna.asz|XPSilver.asz")
            .split(u'|');
    return names;
}

const QStringList& LibraryDeleteList()
{
    // Each local name of LibrarySelection and RestoreLibraries is listed, both with and without
    // "dll/", plus two files under "Daten/".
    static const QStringList names =
        QStringLiteral(
            "libeay32.dll|ssleay32.dll|libssl32.dll|dll/comerr32.dll|dll/krb5_32.dll|"
            "dll/libiconv-2.dll|dll/libintl-2.dll|dll/libpq.dll|dll/ssleay32.dll|dll/libeay33.dll|"
            "dll/libssl32.dll|dll/pg_dump.dll|dll/pg_restore.dll|libpq.dll|sqlite3.dll|"
            "libGLESv2.dll|libEGL.dll|libcef.dll|icudt.dll|d3dx9_43.dll|d3dcompiler_43.dll|"
            "avutil-51.dll|avformat-53.dll|avcodec-53.dll|Daten/Histrorie.txt|Daten/Lizenz.txt")
            .split(u'|');
    return names;
}

const QStringList& HelpDeleteList()
{
    // Built once by the lambda: three names already carrying "Help/", then "Help/" put in front of
    // each of the other nine. This gives 12 paths, which include every name of HelpFileNames.
    static const QStringList names = [] {
        QStringList list = {QStringLiteral("Help/MorvantigradeHilfe.pdf"),
                            QStringLiteral("Help/Hilfe NZB-Pool.pdf"),
                            QStringLiteral("Help/Hilfe Downloadcenter.pdf")};
        const QStringList rest = {QStringLiteral("Hilfe Community.pdf"),
                                  QStringLiteral("Hilfe Suchmaschine.pdf"),
                                  QStringLiteral("Hilfe Ticketsystem.pdf"),
                                  QStringLiteral("Hilfe Schnelldownload.pdf"),
                                  QStringLiteral("Hilfe InstallationsAnleitung.pdf"),
                                  QStringLiteral("Hilfe Linkliste.pdf"),
                                  QStringLiteral("Hilfe Protokoll.pdf"),
                                  QStringLiteral("Hilfe Support.pdf"),
                                  QStringLiteral("Hilfe Transferliste.pdf")};
        for (const QString& name : rest)
            list << QStringLiteral("Help/") + name;
        return list;
    }();
    return names;
}

const QStringList& ToolDeleteList()
{
    // Five fixed paths, all under "Tools/".
    static const QStringList names = {
        QStringLiteral("Tools/par2.exe"), QStringLiteral("Tools/UnRAR.exe"),
        QStringLiteral("Tools/rarslave.exe"), QStringLiteral("Tools/parnrar.exe"),
        QStringLiteral("Tools/rarslave.ini")};
    return names;
}
