#include "Core/String/String.h"

#include <cstdint>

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
    auto fold = [](std::uint16_t v) { return static_cast<wchar_t>(v); };
    if (u < 0x80)
        return (u >= 'A' && u <= 'Z') ? fold(u + 32) : c;
    // Latin-1: À..Þ except ×
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
        return fold(u + 32);
    // Latin Extended-A: pairs of upper/lower, with a shift in the middle.
    if ((u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177))
        return fold(u | 1);
    if ((u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E))
        return (u & 1) ? fold(u + 1) : c;
    if (u == 0x178)
        return fold(0xFF);
    // Greek
    if (u == 0x386)
        return fold(0x3AC);
    if (u >= 0x388 && u <= 0x38A)
        return fold(u + 37);
    if (u == 0x38C)
        return fold(0x3CC);
    if (u == 0x38E || u == 0x38F)
        return fold(u + 63);
    if (u >= 0x391 && u <= 0x3AB && u != 0x3A2)
        return fold(u + 32);
    if (u == 0x3C2)
        return fold(0x3C3); // final sigma
    // Cyrillic
    if (u >= 0x400 && u <= 0x40F)
        return fold(u + 80);
    if (u >= 0x410 && u <= 0x42F)
        return fold(u + 32);
    if ((u >= 0x460 && u <= 0x481) || (u >= 0x48A && u <= 0x4BF) || (u >= 0x4D0 && u <= 0x52F))
        return fold(u | 1);
    // Armenian
    if (u >= 0x531 && u <= 0x556)
        return fold(u + 48);
    // Latin Extended Additional, Greek Extended is left alone.
    if (u >= 0x1E00 && u <= 0x1E95)
        return fold(u | 1);
    if (u >= 0x1EA0 && u <= 0x1EFF)
        return fold(u | 1);
    // Full-width A..Z
    if (u >= 0xFF21 && u <= 0xFF3A)
        return fold(u + 32);
    return c;
}

int compare(std::wstring_view a, std::wstring_view b, CaseLevel level)
{
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        wchar_t x = a[i], y = b[i];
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
