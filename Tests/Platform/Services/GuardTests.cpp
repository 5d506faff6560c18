#include "Support/TestHost.h"

#include "Platform/Windows/StructuredExceptionHandling.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace zuq::test
{
namespace
{

using Seh = zuq::platform::windows::StructuredExceptionHandling;

constexpr DWORD s_gccThrowCode = 0x20474343;

// These two raise the processor's own faults on purpose: a build that traps
// on undefined behaviour must leave them to the processor, or it raises an
// illegal instruction in their place.
[[gnu::no_sanitize("null")]] void touchNull()
{
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the fault is the point
    *static_cast<int volatile*>(nullptr) = 1;
}

[[gnu::no_sanitize("integer-divide-by-zero")]] int divide(int numerator, int denominator)
{
    int volatile divisor = denominator;
    return numerator / divisor; // NOLINT(clang-analyzer-core.DivideZero): the fault is the point
}

// Counts the objects of its type that live, to show that a thrown one is
// destroyed.
struct Counted
{
    static inline std::atomic<int> s_alive{0};
    Counted() { ++s_alive; }
    Counted(Counted const&) { ++s_alive; }
    Counted& operator=(Counted const&) = default;
    ~Counted() { --s_alive; }
};

class Guard : public HostTest
{
};

TEST_F(Guard, AccessViolationAndDivisionReachTheHandler)
{
    struct Case
    {
        std::function<void()> fault;
        DWORD code;
    };
    Case const cases[] = {{touchNull, EXCEPTION_ACCESS_VIOLATION},
                          {[] { divide(1, 0); }, EXCEPTION_INT_DIVIDE_BY_ZERO}};
    for (auto const& [fault, code] : cases)
    {
        std::vector<unsigned long> seen;
        bool handled = false;
        bool after = false;
        Seh::runGuarded(
            [&]
            {
                fault();
                after = true;
            },
            [&](unsigned long raised, EXCEPTION_POINTERS* pointers)
            {
                seen.push_back(raised);
                EXPECT_EQ(pointers->ExceptionRecord->ExceptionCode, raised);
                return Seh::ExecuteHandler;
            },
            [&] { handled = true; });
        EXPECT_EQ(seen, std::vector<unsigned long>{code});
        EXPECT_TRUE(handled);
        EXPECT_FALSE(after);
    }
}

TEST_F(Guard, ContinueSearchPassesToTheOuterGuard)
{
    std::vector<std::string> order;
    Seh::runGuarded(
        [&]
        {
            Seh::runGuarded(
                [&]
                {
                    order.emplace_back("body");
                    touchNull();
                },
                [&](unsigned long, EXCEPTION_POINTERS*)
                {
                    order.emplace_back("inner filter");
                    return Seh::ContinueSearch;
                },
                [&] { order.emplace_back("inner handler"); });
            order.emplace_back("after inner");
        },
        [&](unsigned long, EXCEPTION_POINTERS*)
        {
            order.emplace_back("outer filter");
            return Seh::ExecuteHandler;
        },
        [&] { order.emplace_back("outer handler"); });
    EXPECT_EQ(order, (std::vector<std::string>{"body", "inner filter", "outer filter", "outer handler"}));
}

TEST_F(Guard, ContinueExecutionResumesWhereTheExceptionWasRaised)
{
    int filtered = 0;
    bool resumed = false;
    bool handled = false;
    Seh::runGuarded(
        [&]
        {
            RaiseException(0xE0001234, 0, 0, nullptr);
            resumed = true;
        },
        [&](unsigned long code, EXCEPTION_POINTERS*)
        {
            ++filtered;
            EXPECT_EQ(code, 0xE0001234ul);
            return Seh::ContinueExecution;
        },
        [&] { handled = true; });
    EXPECT_EQ(filtered, 1);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(handled);
}

TEST_F(Guard, ThrowsReachTheFilterAndLeakNothing)
{
    bool handled = false;
    bool unwound = false;
    unsigned long code = 0;
    Seh::runGuarded(
        [&]
        {
            // NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): kept for its destructor
            struct Unwinds
            {
                bool& flag;
                ~Unwinds() { flag = true; }
            } const guard{unwound};
            throw Counted();
        },
        [&](unsigned long raised, EXCEPTION_POINTERS*)
        {
            code = raised;
            EXPECT_EQ(Counted::s_alive, 1) << "the filter runs before anything is unwound";
            EXPECT_FALSE(unwound);
            return Seh::ExecuteHandler;
        },
        [&] { handled = true; });
    EXPECT_EQ(code, s_gccThrowCode);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(unwound) << "the frames between ran their clean-ups";
    EXPECT_EQ(Counted::s_alive, 0) << "the thrown object was destroyed";
}

TEST_F(Guard, ThrowsPassedOnReachTheCallersCatch)
{
    bool caught = false;
    try
    {
        Seh::runGuarded([] { throw std::runtime_error("weiter"); }, [](unsigned long, EXCEPTION_POINTERS*)
                        { return Seh::ContinueSearch; }, [] { ADD_FAILURE() << "the handler ran"; });
    }
    catch (std::runtime_error const& error)
    {
        caught = std::string(error.what()) == "weiter";
    }
    EXPECT_TRUE(caught);
}

TEST_F(Guard, CatchingFormEndsThrowsInTheCatchHandler)
{
    std::vector<std::string> caught;
    int filtered = 0;
    auto const filter = [&](unsigned long, EXCEPTION_POINTERS*)
    {
        ++filtered;
        return Seh::ExecuteHandler;
    };
    auto const record = [&](std::exception const* error)
    { caught.emplace_back(error != nullptr ? error->what() : "null"); };
    Seh::runGuardedCatching([] { throw std::runtime_error("laufzeit"); }, record, filter, [] {});
    Seh::runGuardedCatching([] { throw 7; }, record, filter, [] {});
    Seh::runGuardedCatching([] { throw Counted(); }, record, filter, [] {});
    EXPECT_EQ(caught, (std::vector<std::string>{"laufzeit", "null", "null"}));
    EXPECT_EQ(filtered, 0);
    EXPECT_EQ(Counted::s_alive, 0);

    bool handled = false;
    Seh::runGuardedCatching(touchNull, record, filter, [&] { handled = true; });
    EXPECT_TRUE(handled);
    EXPECT_EQ(filtered, 1) << "faults pass the catch block";
}

TEST_F(Guard, AThrowingFilterIsReportedAndPassesTheExceptionOn)
{
    expectAssert("filter broke");
    bool outerHandled = false;
    Seh::runGuarded(
        [&]
        {
            Seh::runGuarded(
                touchNull, [](unsigned long, EXCEPTION_POINTERS*) -> Seh::Exception
                { throw std::runtime_error("filter broke"); },
                [] { ADD_FAILURE() << "the inner handler ran"; });
        },
        [](unsigned long, EXCEPTION_POINTERS*) { return Seh::ExecuteHandler; }, [&] { outerHandled = true; });
    EXPECT_TRUE(outerHandled);
}

TEST_F(Guard, GuardsRunOnSeveralThreadsAtOnce)
{
    std::atomic<int> handled{0};
    constexpr int s_threads = 4;
    std::vector<std::thread> threads;
    threads.reserve(s_threads);
    for (int i = 0; i < s_threads; ++i)
        threads.emplace_back(
            [&]
            {
                for (int round = 0; round < 50; ++round)
                {
                    Seh::runGuarded(
                        touchNull, [](unsigned long, EXCEPTION_POINTERS*) { return Seh::ExecuteHandler; },
                        [&] { ++handled; });
                    Seh::runGuarded([] { throw Counted(); }, [](unsigned long, EXCEPTION_POINTERS*)
                                    { return Seh::ExecuteHandler; }, [&] { ++handled; });
                }
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(handled, 400);
    EXPECT_EQ(Counted::s_alive, 0);
}

} // namespace
} // namespace zuq::test
