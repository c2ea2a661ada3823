#pragma once
// Moved beside the pages that use it.
#include "features/ui/FindListViewItem.h"
