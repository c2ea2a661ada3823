/*
 * Maps a reply code text to the article worker's class through a table built once on first use;
 * "502" is decided first, by host.
 */
#include "engine/ReplyClass.h"

#include <QHash>

namespace {

const QHash<QString, int>& ClassTable()
{
    // A function-local static is initialised once, and safely across threads, since C++11.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        const auto add = [&t](std::initializer_list<const char*> codes, int cls) {
            for (const char* c : codes)
                t.insert(QString::fromLatin1(c), cls);
        };
        // The empty code of a cleared reply counts as a line fault; any text not in the table, a
        // code with spaces included, gives ReplyClassUnknown.
        add({"", "100", "199"}, ReplyClassLineFault);
        add({"200", "201", "202", "203", "205", "211", "215", "218", "223", "224", "230", "231",
             "235", "239", "240", "250", "281", "282", "288"},
            ReplyClassLineFault);
        add({"220", "221", "222"}, ReplyClassReceived);
        add({"335", "340", "381"}, ReplyClassLineFault);
        add({"435", "438", "440", "441", "450", "452", "480"}, ReplyClassLineFault);
        add({"400", "411", "412", "420", "436", "437"}, ReplyClassLineError);
        add({"421", "422", "423", "430"}, ReplyClassMissing);
        add({"500", "501", "503"}, ReplyClassLineError);
        return t;
    }();
    return table;
}

} // namespace

int ClassifyReply(const QString& code, const QString& newsHost, const QStringList& limitHosts)
{
    // "502" is not in the table: a 502 from a host outside limitHosts gives ReplyClassLimit (99).
    if (code == QLatin1String("502"))
        return limitHosts.contains(newsHost, Qt::CaseSensitive) ? ReplyClassLineError
                                                                : ReplyClassLimit;
    return ClassTable().value(code, ReplyClassUnknown);
}
