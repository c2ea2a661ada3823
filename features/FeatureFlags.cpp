#include "features/FeatureFlags.h"

int CacheOnlyFlag = 0;
int PoolProgressFlag = 0;
