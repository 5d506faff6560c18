/*
 * Pins down how handlers are called, how a scope guard is moved and how failed assertions are
 * reported. Handlers and listeners append to local vectors, so a test can compare the exact order
 * of calls as well as the results. The assertion listeners and the enabled switch are shared by
 * the whole process, so the test using them restores both before it ends.
 */
#include "Core/Assert/Assert.h"
#include "Core/Event/EventHandlerContainer.h"
#include "Core/Utility/ScopeGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using KeyEvent = zuq::EventHandlerContainer<bool(int)>;

TEST(EventHandlerContainer, FiringCallsOnlyTheNewestHandlerWhichMayChainToOlderOnes)
{
    KeyEvent event;
    std::vector<std::string> calls;
    event.add(
        [&](KeyEvent::Position&, int key)
        {
            calls.push_back("first " + std::to_string(key));
            return false;
        });
    event.add(
        [&](KeyEvent::Position& position, int key)
        {
            calls.emplace_back("second");
            // The older handler runs only because this one asks for it; its false becomes the
            // result of the whole call.
            return *position.callPrevious(key);
        });
    EXPECT_EQ(event.fire(7), std::optional<bool>(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first 7"}));
    EXPECT_TRUE(KeyEvent{}.fireOr(true, 1)) << "no handler takes the stated default";
}

TEST(EventHandlerContainer, FireAllCallsEveryHandlerOldestFirstAndSurvivesRemoval)
{
    zuq::EventHandlerContainer<void(bool)> event;
    std::vector<int> order;
    // Declared ahead of the handlers because the first one captures it by reference, while its
    // value is known only after the second `add`.
    zuq::EventHandlerContainer<void(bool)>::HandlerId second = 0;
    event.add(
        [&](auto& position, bool)
        {
            order.push_back(1);
            EXPECT_EQ(position.index(), 2u);
            event.remove(second); // a handler may change the list while it is walked
        });
    second = event.add([&](auto&, bool) { order.push_back(2); });
    event.fireAll(true);
    // The removed handler still runs in the round already under way; the removal shows only in the
    // size, which drops from 2 to 1.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(event.size(), 1u);
}

TEST(ScopeGuard, RunsOnceWhenMoved)
{
    int runs = 0;
    {
        zuq::ScopeGuard a([&] { ++runs; });
        // The moved-from guard is destroyed too, after `b`, and must not run the action a second
        // time.
        zuq::ScopeGuard b(std::move(a));
    }
    EXPECT_EQ(runs, 1);
}

TEST(Assert, ReportsToListenersOnlyWhenEnabledAndNeverStops)
{
    std::vector<std::string> seen;
    auto const id = zuq::assert::Assert::addListener([&](zuq::assert::AssertInfo const& info)
                                                     { seen.emplace_back(info.message); });
    EXPECT_FALSE(zuq::assert::check(false, "first"));
    zuq::assert::Assert::setEnabled(false);
    // Disabling silences the listeners but leaves the answer alone: a failed check is still false.
    EXPECT_FALSE(zuq::assert::check(false, "hidden"));
    zuq::assert::Assert::setEnabled(true);
    EXPECT_TRUE(zuq::assert::check(true, "never"));
    // The listener holds a reference to the local `seen`, so it has to go before the test returns.
    zuq::assert::Assert::removeListener(id);
    zuq::assert::fail("after removal");
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

} // namespace
