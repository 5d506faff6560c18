#include "Support/TestHost.h"

#include "Platform/Windows/ErrorCode.h"
#include "Platform/Windows/WinDebugger.h"

namespace zuq::test
{
namespace
{

using namespace zuq::platform::windows;
using Paths = std::vector<std::filesystem::path>;

class DebuggerTest : public HostTest
{
};

TEST_F(DebuggerTest, WithoutDebuggerNothingBreaks)
{
    if (Debugger::isPresent())
        GTEST_SKIP() << "a debugger is attached";
    Debugger::breakNow();
    Debugger::output("");
    Debugger::output("Nachricht ä");
    Debugger::output(L"wide");
    EXPECT_FALSE(Debugger::isPresent());
}

TEST_F(DebuggerTest, SearchPathsJoinAndSplit)
{
    EXPECT_EQ(details::joinSearchPath({L"C:\\a", L"C:\\b"}), L"C:\\a;C:\\b");
    EXPECT_EQ(details::joinSearchPath({L"", L"C:\\b"}), L"C:\\b");
    EXPECT_EQ(details::joinSearchPath({L"C:\\a", L"", L"C:\\b"}), L"C:\\a;;C:\\b");
    EXPECT_EQ(details::splitSearchPath(L"a;b"), (Paths{L"a", L"b"}));
    EXPECT_EQ(details::splitSearchPath(L"a;"), (Paths{L"a"}));
    EXPECT_EQ(details::splitSearchPath(L";a"), (Paths{L"", L"a"}));
    EXPECT_EQ(details::splitSearchPath(L"a;;b"), (Paths{L"a", L"", L"b"}));
    EXPECT_EQ(details::splitSearchPath(L""), Paths{});
}

TEST_F(DebuggerTest, SymbolSearchPathRoundTrip)
{
    auto resolver = Debugger::initializeSymbol(GetCurrentProcess(), {L"C:\\symbole", L"C:\\mehr"}, false);
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(resolver->getSearchPath(), (Paths{L"C:\\symbole", L"C:\\mehr"}));
    EXPECT_TRUE(resolver->setSearchPath({L"C:\\neu"}));
    EXPECT_EQ(resolver->getSearchPath(), (Paths{L"C:\\neu"}));
    EXPECT_TRUE(resolver->setSearchPath({}));
    resolver.reset();
    // Cleaned up: the handle can be started again.
    auto again = Debugger::initializeSymbol(GetCurrentProcess(), {}, false);
    EXPECT_NE(again, nullptr);
}

TEST_F(DebuggerTest, FailuresAreReportedWithTheSystemText)
{
    // A handle that names no process: the symbol handler cannot start for it.
    HANDLE const event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::string> before = assertions();
    auto resolver = Debugger::initializeSymbol(event, {L"C:\\x"}, true);
    CloseHandle(event);
    if (resolver != nullptr)
    {
        // NOLINTNEXTLINE(bugprone-unused-return-value): never started for a real process: nothing to clean up
        resolver.release();
        GTEST_SKIP() << "this symbol handler starts for any handle";
    }
    ASSERT_EQ(assertions().size(), before.size() + 1);
    expectAssert(assertions().back());
}

} // namespace
} // namespace zuq::test
