#include "core/Settings.h"

TSettings Settings;
