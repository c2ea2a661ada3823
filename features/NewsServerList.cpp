/*
 * Holds the row of the chosen news server, which starts at zero.
 */
#include "features/NewsServerList.h"

int SelectedNewsServerRow = 0;
