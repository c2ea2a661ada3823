#pragma once
// The index search's query state, shared between the search and the line job that opens its
// query.
#include "engine/EngineRun.h"

#include <atomic>

extern std::atomic<int> SearchQueryState; // 0 pending, 1 query open, 2 query failed
