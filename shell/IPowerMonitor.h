#pragma once
// Standby and resume of the computer as the main window needs them. The platform's logind
// implementation takes a delay inhibitor, calls Suspending when the system is about to sleep and
// releases the inhibitor when it returns, and calls Resumed after waking.
#include <functional>

class IPowerMonitor
{
public:
    virtual ~IPowerMonitor() = default;
    virtual void Start(std::function<void()> suspending, std::function<void()> resumed) = 0;
};
