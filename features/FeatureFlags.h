#pragma once
// Program-wide flags of the online features (main thread only). Start-up gives each its
// starting value 0.

// 1 while NZB files built from index hits are to stay in the cache folder.
extern int CacheOnlyFlag;
// 1 while NZB files of a pool are being transferred.
extern int PoolProgressFlag;
