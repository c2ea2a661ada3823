#pragma once
// The main of the benchmarks that show widgets: offscreen unless a platform is named, and what
// the benchmarks leave behind goes while the application still exists.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
