#pragma once
// The benchmarks' look at a run's files: cache arrivals and output writes, seen through inotify.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <utility>

// A watching thread of a benchmark runs before the run's own threads where the system allows it
// (as root): on a loaded machine its times would otherwise lag behind what it watches.
inline void WatchPromptly(std::thread& thread)
{
    sched_param priority{};
    priority.sched_priority = 1;
    pthread_setschedparam(thread.native_handle(), SCHED_FIFO, &priority);
}

// When the cache files and the output files of a run were written, seen through inotify from a
// thread of its own (the run's log lines reach the main thread later than the files the disk):
// per cache file its arrival, per output file its first and last write. The download folder's
// subfolders are watched as they appear; a file found already written in a new folder counts
// from the moment it was found.
class TFileWatch
{
public:
    TFileWatch(const QElapsedTimer& clock, const QString& cache, const QString& download)
        : Clock(clock), Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        QDir().mkpath(cache);
        QDir().mkpath(download);
        AddWatch(cache, true);
        AddWatch(download, false);
        Thread = std::thread([this] { Work(); });
        WatchPromptly(Thread);
    }
    ~TFileWatch() { Stop(); }
    void Stop()
    {
        Done = true;
        if (Thread.joinable())
            Thread.join();
        if (Fd >= 0)
            ::close(Fd);
        Fd = -1;
    }
    struct TOutput {
        qint64 FirstNs = -1;
        qint64 LastNs = -1;
        qint64 ClosedNs = -1; // its last close after a write
    };
    // Read only after Stop.
    std::map<QString, qint64> CacheArrivals;
    std::map<QString, qint64> CacheRemovals;
    std::map<QString, TOutput> Outputs;

private:
    void AddWatch(const QString& folder, bool cache)
    {
        const int wd = inotify_add_watch(
            Fd, QFile::encodeName(folder).constData(),
            cache ? (IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE)
                  : (IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO));
        if (wd < 0)
            return;
        Folders[wd] = {folder, cache};
        if (cache)
            return;
        for (const QFileInfo& info :
             QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                AddWatch(info.filePath(), false);
            else if (info.size() > 0)
                Written(info.fileName());
        }
    }
    void Written(const QString& name)
    {
        TOutput& out = Outputs[name];
        const qint64 now = Clock.nsecsElapsed();
        if (out.FirstNs < 0)
            out.FirstNs = now;
        out.LastNs = now;
    }
    void Work()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        while (!Done.load()) {
            pollfd p{Fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            for (;;) {
                const ssize_t n = ::read(Fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                for (ssize_t at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += ssize_t(sizeof(inotify_event) + e->len);
                    const auto folder = Folders.find(e->wd);
                    if (folder == Folders.end() || e->len == 0)
                        continue;
                    const QString name = QFile::decodeName(e->name);
                    if (folder->second.second && (e->mask & IN_DELETE)) {
                        CacheRemovals[name] = Clock.nsecsElapsed();
                    } else if (folder->second.second) {
                        if (!name.startsWith(QLatin1Char('.')) && !CacheArrivals.count(name))
                            CacheArrivals[name] = Clock.nsecsElapsed();
                    } else if ((e->mask & IN_ISDIR) && (e->mask & IN_CREATE)) {
                        AddWatch(folder->second.first + QLatin1Char('/') + name, false);
                    } else if (e->mask & IN_MOVED_FROM) {
                        MovedFrom[e->cookie] = name;
                    } else if (e->mask & IN_MOVED_TO) {
                        // An output written under a temporary name takes its own when whole.
                        const auto from = MovedFrom.find(e->cookie);
                        if (from != MovedFrom.end()) {
                            const auto written = Outputs.find(from->second);
                            if (written != Outputs.end()) {
                                TOutput& out = Outputs[name];
                                if (out.FirstNs < 0 || written->second.FirstNs < out.FirstNs)
                                    out.FirstNs = written->second.FirstNs;
                                out.LastNs = std::max(out.LastNs, written->second.LastNs);
                                out.ClosedNs = std::max(out.ClosedNs, written->second.ClosedNs);
                                Outputs.erase(from->second);
                            }
                            MovedFrom.erase(from);
                        }
                    } else if (e->mask & IN_MODIFY) {
                        Written(name);
                    } else if (e->mask & IN_CLOSE_WRITE) {
                        Outputs[name].ClosedNs = Clock.nsecsElapsed();
                    }
                }
            }
        }
    }

    const QElapsedTimer& Clock;
    int Fd = -1;
    std::map<int, std::pair<QString, bool>> Folders;
    std::map<uint32_t, QString> MovedFrom;
    std::atomic<bool> Done{false};
    std::thread Thread;
};
