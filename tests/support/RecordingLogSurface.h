#pragma once
// The log surface of the tests: keeps every status text and every memo line the program
// writes, the way the main window would show them.
#include "core/LogService.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <functional>

class TRecordingLogSurface : public ILogSurface
{
public:
    enum TOption {
        Plain = 0,
        // ProcessEventsOnce lets the event loop run, as the main window does.
        PumpsEvents = 1,
        // An empty status text (the line cleared) is not recorded.
        SkipsEmptyStatus = 2,
    };
    explicit TRecordingLogSurface(int options = Plain) : Options(options) {}

    void SetStatusPanelText(const QString& text) override
    {
        Status = text;
        if (!text.isEmpty() || (Options & SkipsEmptyStatus) == 0)
            StatusTexts << text;
        if (OnStatus)
            OnStatus(text);
    }
    int MemoLineCount(int channel) const override
    {
        return static_cast<int>(Memos.value(channel).size());
    }
    void ClearMemo(int channel) override { Memos[channel].clear(); }
    void AppendMemoLine(int channel, const QString& line) override { Memos[channel].append(line); }
    QStringList MemoLines(int channel) const override { return Memos.value(channel); }
    void ProcessEventsOnce() override
    {
        ++Pumps;
        if ((Options & PumpsEvents) != 0)
            QCoreApplication::processEvents();
    }

    // The lines of a channel without their date and time stamp.
    QStringList Texts(int channel) const
    {
        QStringList out;
        for (const QString& l : Memos.value(channel))
            out.append(l.section(QLatin1Char(' '), 2));
        return out;
    }
    // A line of the channel ends in the text (after its stamp).
    bool Logged(const QString& text, int channel = MainLogChannel) const
    {
        const QStringList lines = Memos.value(channel);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const QString& l) { return l.endsWith(QLatin1Char(' ') + text); });
    }

    QString Status; // the last status text
    QStringList StatusTexts;
    QMap<int, QStringList> Memos;
    int Pumps = 0; // calls of ProcessEventsOnce
    std::function<void(const QString&)> OnStatus;

private:
    int Options;
};

// A recording surface that is the program's log surface while it lives.
class TInstalledLogSurface : public TRecordingLogSurface
{
public:
    explicit TInstalledLogSurface(int options = Plain) : TRecordingLogSurface(options)
    {
        SetLogSurface(this);
    }
    ~TInstalledLogSurface() override
    {
        if (LogSurface() == this)
            SetLogSurface(nullptr);
    }
    TInstalledLogSurface(const TInstalledLogSurface&) = delete;
    TInstalledLogSurface& operator=(const TInstalledLogSurface&) = delete;
};
