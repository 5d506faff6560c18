#include "Support/TestHost.h"

#include "Platform/Windows/ResourceFileApi/ResourceFile.h"
#include "ServicesSupport.h"

#include <stdexcept>

namespace zuq::test
{
namespace
{

using namespace zuq::platform::windows::resource;
using Strings = details::ResourceBase<String, std::wstring>;
using Pages = details::ResourceBase<Html, std::string>;

class Resources : public HostTest
{
protected:
    std::vector<std::pair<std::size_t, std::wstring>>
    strings(std::size_t firstId, std::optional<std::size_t> lastId = std::nullopt)
    {
        std::vector<std::pair<std::size_t, std::wstring>> found;
        Strings::vForEach(
            m_fixture.get(), [&](std::size_t id, std::wstring const& text) { found.emplace_back(id, text); },
            firstId, lastId);
        return found;
    }

    LoadedModule m_fixture{programFolder() / L"ServicesFixture.dll"};
};

using StringList = std::vector<std::pair<std::size_t, std::wstring>>;

TEST_F(Resources, StringsAreEnumeratedWithinTheRange)
{
    ASSERT_NE(m_fixture.get(), nullptr);
    EXPECT_EQ(strings(0), (StringList{{1, L"A"}, {17, L"Seventeen"}, {40, L"Forty"}, {47, L"Forty-seven"}}));
    EXPECT_EQ(strings(2, 40), (StringList{{17, L"Seventeen"}, {40, L"Forty"}}));
    EXPECT_EQ(strings(41, 46), StringList{});
}

TEST_F(Resources, LastIdBelowFirstAssertsAndReportsNothing)
{
    expectAssert("Last id must be identical to or larget than first id.");
    EXPECT_EQ(strings(5, 4), StringList{});
}

TEST_F(Resources, SingleStrings)
{
    auto const [text, length] = String::get(m_fixture.get(), 17);
    EXPECT_EQ(std::wstring(text, length), L"Seventeen");
    auto const missing = String::get(m_fixture.get(), 2);
    ASSERT_NE(missing.first, nullptr);
    EXPECT_EQ(missing.first[0], L'\0');
    EXPECT_EQ(missing.second, 0u);
    auto const beyond = String::get(m_fixture.get(), 0x10000 + 17);
    EXPECT_EQ(beyond.second, 0u) << "an id above 65,535 names no string";
    expectAssert("Resource file module instance not given.");
    EXPECT_EQ(String::get(nullptr, 1).second, 0u);
}

TEST_F(Resources, HtmlIsPaddedToTheResourceSize)
{
    std::string html;
    ASSERT_TRUE(Html::boGet(m_fixture.get(), 102, html));
    EXPECT_EQ(html, std::string("abcd\0\0\0\0\0\0", 10));
    std::wstring wide;
    ASSERT_TRUE(Html::boGetWide(m_fixture.get(), 101, wide));
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_TRUE(Html::boGet(m_fixture.get(), 101, html));
    EXPECT_EQ(html, "<p>one</p>");
    EXPECT_FALSE(Html::boGet(m_fixture.get(), 104, html));
    EXPECT_FALSE(Html::boGet(m_fixture.get(), 0x10000 + 101, html)) << "an id above 65,535 names no resource";
    expectAssert("Resource file module not given.", 2);
    EXPECT_FALSE(Html::boGet(nullptr, 101, html));
    EXPECT_FALSE(Html::boGetWide(nullptr, 101, wide));
}

TEST_F(Resources, NamedHtmlIsSkippedAndNumberedFollows)
{
    std::vector<std::size_t> ids;
    Pages::vForEach(
        m_fixture.get(), [&](std::size_t id, std::string const&) { ids.push_back(id); }, 0, std::nullopt);
    EXPECT_EQ(ids, (std::vector<std::size_t>{101, 102, 103}));
    ids.clear();
    Pages::vForEach(
        m_fixture.get(), [&](std::size_t id, std::string const&) { ids.push_back(id); }, 102, 102);
    EXPECT_EQ(ids, (std::vector<std::size_t>{102}));
    Pages::vForEach(nullptr, [&](std::size_t id, std::string const&) { ids.push_back(id); }, 0, std::nullopt);
    EXPECT_EQ(ids.size(), 1u) << "a null module enumerates nothing";
}

TEST_F(Resources, ExceptionOfTheCallbackReachesTheCaller)
{
    int calls = 0;
    auto const throwing = [&](std::size_t, std::string const&)
    {
        ++calls;
        throw std::runtime_error("genug");
    };
    EXPECT_THROW(Pages::vForEach(m_fixture.get(), throwing, 0, std::nullopt), std::runtime_error);
    EXPECT_EQ(calls, 1) << "the enumeration ended at the throw";
}

TEST_F(Resources, EnumerationWithoutItsPartsAsserts)
{
    expectAssert("Enumator object not given.");
    EXPECT_EQ(details::ResourceEnumerator<std::string>::boEnumResNamesFunc(m_fixture.get(), RT_HTML,
                                                                           MAKEINTRESOURCEW(101), 0),
              FALSE);
    expectAssert("Function for fetching resource elem not set", 3);
    int reported = 0;
    details::ResourceEnumerator<std::string>().vEnumResources(
        m_fixture.get(), RT_HTML, [&](wchar_t const*, std::size_t, std::string const&) { ++reported; }, 0,
        std::nullopt, nullptr);
    EXPECT_EQ(reported, 0);
}

TEST_F(Resources, DamagedStringTableStopsAtTheBrokenEntry)
{
    ScratchFolder const folder;
    auto const damaged = makeDamagedFixture(folder.path());
    StringList found;
    {
        LoadedModule const module(damaged, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module.get(), nullptr);
        Strings::vForEach(
            module.get(), [&](std::size_t id, std::wstring const& text) { found.emplace_back(id, text); }, 0,
            std::nullopt);
    }
    EXPECT_EQ(found, (StringList{{0, L"A"}}));
}

} // namespace
} // namespace zuq::test
