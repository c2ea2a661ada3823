/*
 * Defines the search's shared query state, starting at 0 (pending).
 */
#include "engine/EngineState.h"

std::atomic<int> SearchQueryState{0};
