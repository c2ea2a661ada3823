// What the wiring plugs into the window, its tabs and the start-up goes with the wiring: no slot
// keeps a routine that reaches into a wiring that is gone.
#include "tests/shell/StartUpTestFixture.h"

#include "features/ui/TNewsreaderTab.h"
#include "features/ui/TPoolSearchPage.h"
#include "features/ui/TSearchTab.h"
#include "shell/THookScope.h"

#include <QStringList>

#include <functional>
#include <string>

// THookScope undoes on leaving its block: OnExit callbacks run last registered first, slots given
// to Set are emptied, an Own'd struct is reset but keeps whatever the copy function moves over,
// and a Guarded callable stays callable afterwards without reaching its lambda.
TEST(HookScope, EmptiesWhatItSetInReverseOrderAndGuardsSlotsThatOutliveIt)
{
    struct TSlots {
        std::function<int()> First;
        std::function<int()> Second;
        std::function<void()> Kept;
    };
    TSlots owned;
    std::function<QString()> single;
    QStringList undone;
    std::function<int(int)> guarded;
    {
        THookScope scope;
        scope.OnExit([&] { undone << QStringLiteral("first"); });
        // At exit the owned struct is replaced, and this function copies only Kept from the old
        // contents into the new, so First and Second end up empty and Kept stays set.
        scope.Own<TSlots>(owned, [](const TSlots& from, TSlots& to) { to.Kept = from.Kept; });
        scope.OnExit([&] {
            // Later registrations go first: the slot set after this is empty already, the set
            // owned before it is not yet.
            undone << QStringLiteral("middle");
            EXPECT_FALSE(single);
            EXPECT_TRUE(owned.First);
        });
        scope.Set(single, [] { return QStringLiteral("set"); });
        scope.OnExit([&] {
            undone << QStringLiteral("last");
            EXPECT_TRUE(single);
        });
        // The struct is filled after Own was called, yet First and Second are still emptied at
        // exit: Own acts on what the struct holds when the scope ends.
        owned.First = [] { return 1; };
        owned.Second = [] { return 2; };
        owned.Kept = [] {};
        // Inside the scope the wrapper calls the lambda (21 gives 42); once the scope is gone the
        // same wrapper returns 0 for an int instead.
        guarded = scope.Guarded<int, int>([](int v) { return v * 2; });
        EXPECT_EQ(single(), QStringLiteral("set"));
        EXPECT_EQ(guarded(21), 42);
    }
    // Registered first, middle, last, so they run last, middle, first; the middle check sees
    // single already emptied and owned not yet reset.
    EXPECT_EQ(undone, (QStringList{QStringLiteral("last"), QStringLiteral("middle"),
                                   QStringLiteral("first")}));
    EXPECT_FALSE(single);
    EXPECT_FALSE(owned.First);
    EXPECT_FALSE(owned.Second);
    EXPECT_TRUE(owned.Kept);
    ASSERT_TRUE(guarded);
    EXPECT_EQ(guarded(21), 0);
}

using WiringLifetime = StartUpFixture;

// Every slot the wiring fills in the window, the search tab, its pool page and the newsreader tab
// must be empty once the wiring is destroyed.
TEST_F(WiringLifetime, WhatTheWiringPlugsInGoesWithIt)
{
    TMainWindowParts parts = Window->Parts();
    TStartUpHooks startUpHooks;
    // These start-up hooks live in a local struct that outlives the wiring, which is the case the
    // wiring must guard.
    Wiring->FillStartUpHooks(startUpHooks);
    struct Slot {
        const char* name;
        std::function<bool()> set;
    };
    const Slot plugged[] = {
        {"Hooks.StartDownload", [&] { return bool(Window->Hooks.StartDownload); }},
        {"Hooks.ImportNZBFiles", [&] { return bool(Window->Hooks.ImportNZBFiles); }},
        {"Search.Hooks.ShowWaitForm", [&] { return bool(parts.Search.Hooks.ShowWaitForm); }},
        {"PoolPage.Hooks.ImportNZBFiles",
         [&] { return bool(parts.Search.PoolPage().Hooks.ImportNZBFiles); }},
        {"Newsreader.Reader.CacheFolder",
         [&] { return bool(parts.Newsreader.Reader.CacheFolder); }},
        {"Newsreader.Reader.Servers", [&] { return parts.Newsreader.Reader.Servers != nullptr; }},
        {"Newsreader.MessageIdHostHook", [&] { return bool(parts.Newsreader.MessageIdHostHook); }},
        {"Newsreader.ExceptionHook", [&] { return bool(parts.Newsreader.ExceptionHook); }},
        {"Newsreader.InformationBoxHook",
         [&] { return bool(parts.Newsreader.InformationBoxHook); }},
    };
    for (const Slot& slot : plugged)
        EXPECT_TRUE(slot.set()) << slot.name;

    Wiring.reset();
    for (const Slot& slot : plugged)
        EXPECT_FALSE(slot.set()) << slot.name;
    // The window's own slot stays; the start-up's, which may outlive the wiring, do nothing.
    EXPECT_TRUE(Window->Hooks.OpenPath);
    ASSERT_TRUE(startUpHooks.ConnectCommunityPage);
    // Called after the wiring is gone, the hook is still set but returns false rather than
    // reaching into the destroyed wiring.
    EXPECT_FALSE(startUpHooks.ConnectCommunityPage());
    ASSERT_TRUE(startUpHooks.ConnectWebSearchPage);
    EXPECT_FALSE(startUpHooks.ConnectWebSearchPage());
}
