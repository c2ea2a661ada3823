#pragma once
// The main window's tabs and parts as the window hands them to those that work with them.
class TAccountBar;
class TCommunityTab;
class TLinkListTab;
class TLogTab;
class TMainStatusBar;
class TMainTimers;
class TMainTray;
class TNewsreaderTab;
class TSearchTab;
class TSupportTab;
class TTransferTab;
class TVersionsinfoTab;

struct TMainWindowParts {
    TMainStatusBar& StatusBar;
    TCommunityTab& Community;
    TSupportTab& Support;
    TLogTab& Log;
    TTransferTab& Transfer;
    TSearchTab& Search;
    TLinkListTab& LinkList;
    TNewsreaderTab& Newsreader;
    TVersionsinfoTab& Versionsinfo;
    TMainTray& Tray;
    TMainTimers& Timers;
    // What works the top bar's account fields.
    TAccountBar& Account;
};
