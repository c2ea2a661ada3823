/*
 * Defines both online-feature flags the header declares, each starting at 0.
 */
#include "features/FeatureFlags.h"

int WebSearchPageLoaded = 0;
int LinkListLoaded = 0;
