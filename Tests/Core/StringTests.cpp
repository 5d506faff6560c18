#include "Core/String/String.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using zuq::str::CaseLevel;

TEST(String, RoundTripsEveryPlaneAndKeepsNuls)
{
    std::string const text = "a\0b\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"s; // a NUL b é € 😀
    std::wstring const wide = zuq::str::toUtf16(text);
    EXPECT_EQ(wide, L"a\0b\u00e9\u20ac\xD83D\xDE00"s);
    EXPECT_EQ(zuq::str::toUtf8(wide), text);
}

TEST(String, InvalidInputBecomesReplacementCharacters)
{
    struct Case
    {
        std::string input;
        std::wstring expected;
    } const cases[] = {
        {"\xFF", L"\uFFFD"},                               // never a UTF-8 byte
        {"a\xC3", L"a\uFFFD"},                             // truncated at the end
        {"\xC0\xAF", L"\uFFFD\uFFFD"},                     // over-long form
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xE2\x82x", L"\uFFFDx"},                         // cut short by a plain byte
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (auto const& c : cases)
        EXPECT_EQ(zuq::str::toUtf16(c.input), c.expected) << "input of " << c.input.size() << " bytes";

    EXPECT_EQ(zuq::str::toUtf8(L"\xD800x"s), "\xEF\xBF\xBDx"); // unpaired high surrogate
    EXPECT_EQ(zuq::str::toUtf8(L"\xDC00"s), "\xEF\xBF\xBD");   // lone low surrogate
}

TEST(String, CaseLevelOneIgnoresCaseBeyondAscii)
{
    EXPECT_EQ(zuq::str::compare(L"Straße", L"STRAßE", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"ÉCOLE", L"école", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"ΑΘΗΝΑ", L"αθηνα", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"МОСКВА", L"москва", CaseLevel::insensitive), 0);
    EXPECT_NE(zuq::str::compare(L"École", L"école", CaseLevel::sensitive), 0);
    EXPECT_LT(zuq::str::compare(L"ab", L"abc", CaseLevel::insensitive), 0);
    EXPECT_TRUE(zuq::str::startsWith(L"Žluťoučký", L"žLUŤ", CaseLevel::insensitive));
}
