#include "shell/TLocalRunState.h"

int TLocalRunState::RecountActiveLines()
{
    int sum = 0;
    for (int line = 1; line <= 20; ++line)
        sum += LineThreadCounts[size_t(line)].load();
    return sum;
}

void TLocalRunState::SetLineWorkCount(int line, std::uint32_t count)
{
    if (line >= 1 && line <= 20)
        LineWorkCounts[size_t(line)] = count;
}
