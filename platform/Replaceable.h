#pragma once
// The one instance of a platform service: the Linux implementation, unless a test (or the demo)
// put another one in place. Safe to use from any thread.
#include <atomic>

template <class Interface, class Implementation> class TReplaceable
{
public:
    Interface& Get()
    {
        if (Interface* replacement = Current.load())
            return *replacement;
        static Implementation real;
        return real;
    }
    // nullptr: the Linux implementation again. The caller keeps ownership.
    void Set(Interface* replacement) { Current = replacement; }

private:
    std::atomic<Interface*> Current{nullptr};
};
