#include "features/FeatureFlags.h"

int CacheOnlyFlag = 0;
int WebSearchPageLoaded = 0;
int LinkListLoaded = 0;
int PoolProgressFlag = 0;
