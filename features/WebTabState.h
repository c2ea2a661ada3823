#pragma once
// Program-wide flags of the web tabs; they only go from 0 to 1 and keep the web-search start
// page and the link list from being loaded twice (start-up gives them 0).
extern int WebSearchPageLoaded;
extern int LinkListLoaded;
