#pragma once
// The test process's resident memory from /proc/self/status, and a reset of its peak, so that
// a test can see how much memory one step took at its height.
#include <fstream>
#include <string>

// The sanitizers' shadow memory and quarantine grow with what the program allocates and frees,
// so a bound on the process's memory says something about the program only without them.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool ProcessMemoryIsTheProgramsOwn = false;
#else
inline constexpr bool ProcessMemoryIsTheProgramsOwn = true;
#endif

// VmHWM (peak) or VmRSS (now) in KiB; -1 when the line is missing.
inline long ProcessMemoryKb(const char* field = "VmHWM")
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

// Sets the peak back to what the process holds now; false where the kernel refuses.
inline bool ResetProcessMemoryPeak()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}
