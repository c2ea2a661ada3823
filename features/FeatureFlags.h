#pragma once
// Program-wide flags of the online features (main thread only). Start-up gives each its
// starting value 0.

// 1 once the web-search start page and the link list were loaded; they are loaded only once.
extern int WebSearchPageLoaded;
extern int LinkListLoaded;
