/*
 * Checks the conversions between UTF-8 and UTF-16 and the case folding behind comparison and
 * prefix search. Malformed text is converted with replacement characters rather than refused, so
 * the tests fix how many come out for each kind of damage. Folding works on one `wchar_t` at a
 * time, which is why its test can list single characters with their results.
 */
#include "Core/String/String.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using zuq::str::CaseLevel;

TEST(String, RoundTripsEveryPlaneAndKeepsNuls)
{
    // Covers UTF-8 sequences of one to four bytes: 12 bytes become 7 wide units, the last
    // character taking a surrogate pair. The `s` suffix keeps the text after the NUL, where a
    // plain literal would end.
    std::string const text = "a\0b\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"s; // a NUL b é € 😀
    std::wstring const wide = zuq::str::toUtf16(text);
    EXPECT_EQ(wide, L"a\0b\u00e9\u20ac\xD83D\xDE00"s);
    EXPECT_EQ(zuq::str::toUtf8(wide), text);
}

TEST(String, InvalidInputBecomesReplacementCharacters)
{
    // A valid but unfinished sequence gives one replacement as a whole, so E2 82 before `x` yields
    // one and `x` survives. Bytes that can't form a sequence are replaced one by one: ED A0 80
    // yields three.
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
    // The sharp s is the same on both sides: folding maps it to itself and does not expand it to
    // two letters.
    EXPECT_EQ(zuq::str::compare(L"Straße", L"STRAßE", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"ÉCOLE", L"école", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"ΑΘΗΝΑ", L"αθηνα", CaseLevel::insensitive), 0);
    EXPECT_EQ(zuq::str::compare(L"МОСКВА", L"москва", CaseLevel::insensitive), 0);
    EXPECT_NE(zuq::str::compare(L"École", L"école", CaseLevel::sensitive), 0);
    EXPECT_LT(zuq::str::compare(L"ab", L"abc", CaseLevel::insensitive), 0);
    // All four letters of the prefix have the opposite case to the text.
    EXPECT_TRUE(zuq::str::startsWith(L"Žluťoučký", L"žLUŤ", CaseLevel::insensitive));
}

TEST(String, FoldCaseTakesEachScriptsCapitalsAtTheirEdgesAndLeavesTheirNeighbours)
{
    // Range ends are paired with the characters just outside them: `A` and `Z` fold, `@` and `[`
    // do not. U+00D7 sits among capitals yet stays. In the paired ranges the capital may be the
    // even or the odd code: U+0100 gives U+0101, but U+0139 gives U+013A. U+0178 folds down to
    // U+00FF, and the final sigma U+03C2 joins U+03C3.
    struct Case
    {
        wchar_t in;
        wchar_t out;
    } const cases[] = {
        {L'A', L'a'},           {L'Z', L'z'},           {L'@', L'@'},           {L'[', L'['},
        {L'\u00C0', L'\u00E0'}, {L'\u00D7', L'\u00D7'}, {L'\u00DE', L'\u00FE'}, {L'\u00DF', L'\u00DF'},
        {L'\u0100', L'\u0101'}, {L'\u0101', L'\u0101'}, {L'\u0138', L'\u0138'}, {L'\u0139', L'\u013A'},
        {L'\u013A', L'\u013A'}, {L'\u0149', L'\u0149'}, {L'\u0178', L'\u00FF'}, {L'\u017D', L'\u017E'},
        {L'\u0386', L'\u03AC'}, {L'\u038A', L'\u03AF'}, {L'\u038C', L'\u03CC'}, {L'\u038F', L'\u03CE'},
        {L'\u03A2', L'\u03A2'}, {L'\u03AB', L'\u03CB'}, {L'\u03C2', L'\u03C3'}, {L'\u0400', L'\u0450'},
        {L'\u042F', L'\u044F'}, {L'\u04D0', L'\u04D1'}, {L'\u0531', L'\u0561'}, {L'\u0557', L'\u0557'},
        {L'\u1E00', L'\u1E01'}, {L'\u1E96', L'\u1E96'}, {L'\u1EFE', L'\u1EFF'}, {L'\u1F08', L'\u1F08'},
        {L'\uFF21', L'\uFF41'}, {L'\uFF3B', L'\uFF3B'}, {L'\uFF3A', L'\uFF5A'}, {L'\uFFFF', L'\uFFFF'},
        {L'a', L'a'},           {L'z', L'z'},           {L'\u007F', L'\u007F'}, {L'\u0080', L'\u0080'},
        {L'\u00BF', L'\u00BF'},
    };
    for (auto const& c : cases)
        EXPECT_EQ(zuq::str::foldCase(c.in), c.out) << std::hex << static_cast<int>(c.in);
}
