#include "Core/String/String.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zuq::str
{
namespace
{

constexpr char32_t s_replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one code point at `i`, advancing `i` past what was read. An
// ill-formed sequence consumes its maximal valid prefix (at least one byte)
// and yields the replacement character, as Unicode recommends.
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    auto const lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;

    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 1, code = lead & 0x1F, minimum = 0x80;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 2, code = lead & 0x0F, minimum = 0x800;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // excludes surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 3, code = lead & 0x07, minimum = 0x10000;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    }
    else
    {
        return s_replacement;
    }

    for (int k = 0; k < length; ++k)
    {
        if (i >= text.size())
            return s_replacement;
        auto const byte = static_cast<unsigned char>(text[i]);
        if (k == 0 ? (byte < low || byte > high) : !isContinuation(byte))
            return s_replacement;
        code = (code << 6) | (byte & 0x3F);
        ++i;
    }
    return code < minimum ? s_replacement : code;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80)
    {
        out.push_back(static_cast<char>(code));
    }
    else if (code < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    else if (code < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// How a range of capitals finds its small letters.
enum class FoldRule : std::uint8_t
{
    shift,     // the small letter is `offset` code points on
    evenUpper, // pairs: the even code point is the capital, the odd one the small letter
    oddUpper,  // pairs the other way round
};

struct FoldRange
{
    std::uint16_t first;
    std::uint16_t last;
    FoldRule rule;
    int offset;
};

// The capitals that fold: ASCII, Latin-1 (without the multiplication sign),
// Latin Extended-A, Greek (final sigma to sigma), Cyrillic, Armenian, Latin
// Extended Additional and the full-width Latin letters. Greek Extended is
// left alone.
constexpr FoldRange s_foldRanges[] = {
    {0x0041, 0x005A, FoldRule::shift, 32},
    {0x00C0, 0x00D6, FoldRule::shift, 32},
    {0x00D8, 0x00DE, FoldRule::shift, 32},
    {0x0100, 0x0137, FoldRule::evenUpper, 0},
    {0x0139, 0x0148, FoldRule::oddUpper, 0},
    {0x014A, 0x0177, FoldRule::evenUpper, 0},
    {0x0178, 0x0178, FoldRule::shift, 0xFF - 0x178},
    {0x0179, 0x017E, FoldRule::oddUpper, 0},
    {0x0386, 0x0386, FoldRule::shift, 0x3AC - 0x386},
    {0x0388, 0x038A, FoldRule::shift, 37},
    {0x038C, 0x038C, FoldRule::shift, 0x3CC - 0x38C},
    {0x038E, 0x038F, FoldRule::shift, 63},
    {0x0391, 0x03A1, FoldRule::shift, 32},
    {0x03A3, 0x03AB, FoldRule::shift, 32},
    {0x03C2, 0x03C2, FoldRule::shift, 1},
    {0x0400, 0x040F, FoldRule::shift, 80},
    {0x0410, 0x042F, FoldRule::shift, 32},
    {0x0460, 0x0481, FoldRule::evenUpper, 0},
    {0x048A, 0x04BF, FoldRule::evenUpper, 0},
    {0x04D0, 0x052F, FoldRule::evenUpper, 0},
    {0x0531, 0x0556, FoldRule::shift, 48},
    {0x1E00, 0x1E95, FoldRule::evenUpper, 0},
    {0x1EA0, 0x1EFF, FoldRule::evenUpper, 0},
    {0xFF21, 0xFF3A, FoldRule::shift, 32},
};

// ASCII's capitals are the table's first range; the next begins beyond it.
constexpr std::uint16_t s_firstBeyondAscii = 0x80;
static_assert(s_foldRanges[0].first == 'A' && s_foldRanges[0].last == 'Z' &&
              s_foldRanges[0].offset == 'a' - 'A' && s_foldRanges[1].first >= s_firstBeyondAscii);
// The look-up below needs the ranges ascending and apart.
static_assert(std::adjacent_find(std::begin(s_foldRanges), std::end(s_foldRanges),
                                 [](FoldRange const& a, FoldRange const& b)
                                 { return a.last >= b.first; }) == std::end(s_foldRanges));

} // namespace

std::wstring toUtf16(std::string_view utf8)
{
    std::wstring out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
    {
        char32_t const code = decodeUtf8(utf8, i);
        if (code >= 0x10000)
        {
            char32_t const v = code - 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (v & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<wchar_t>(code));
        }
    }
    return out;
}

std::string toUtf8(std::wstring_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i)
    {
        char32_t code = static_cast<char16_t>(utf16[i]);
        if (code >= 0xD800 && code <= 0xDBFF)
        {
            if (i + 1 < utf16.size())
            {
                char32_t const next = static_cast<char16_t>(utf16[i + 1]);
                if (next >= 0xDC00 && next <= 0xDFFF)
                {
                    code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
                    ++i;
                    appendUtf8(out, code);
                    continue;
                }
            }
            code = s_replacement;
        }
        else if (code >= 0xDC00 && code <= 0xDFFF)
        {
            code = s_replacement;
        }
        appendUtf8(out, code);
    }
    return out;
}

wchar_t foldCase(wchar_t c)
{
    auto const u = static_cast<std::uint16_t>(c);
    // Type-ahead filters and sorts fold every unit of thousands of texts,
    // most of them ASCII: that needs no look-up.
    if (u < s_firstBeyondAscii)
        return u >= 'A' && u <= 'Z' ? static_cast<wchar_t>(u + ('a' - 'A')) : c;
    // The ranges are in ascending order: the first that ends at or after
    // `u` is the only one that can hold it.
    auto const range = std::lower_bound(std::begin(s_foldRanges), std::end(s_foldRanges), u,
                                        [](FoldRange const& r, std::uint16_t unit) { return r.last < unit; });
    if (range == std::end(s_foldRanges) || u < range->first)
        return c;
    switch (range->rule)
    {
    case FoldRule::shift: return static_cast<wchar_t>(u + range->offset);
    case FoldRule::evenUpper: return static_cast<wchar_t>(u | 1U);
    case FoldRule::oddUpper: return (u & 1U) != 0 ? static_cast<wchar_t>(u + 1) : c;
    }
    return c;
}

int compare(std::wstring_view a, std::wstring_view b, CaseLevel level)
{
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        wchar_t x = a[i], y = b[i];
        if (x == y)
            continue; // equal units fold alike
        if (level == CaseLevel::insensitive)
            x = foldCase(x), y = foldCase(y);
        if (x != y)
            return static_cast<std::uint16_t>(x) < static_cast<std::uint16_t>(y) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool startsWith(std::wstring_view text, std::wstring_view prefix, CaseLevel level)
{
    return text.size() >= prefix.size() && compare(text.substr(0, prefix.size()), prefix, level) == 0;
}

} // namespace zuq::str
