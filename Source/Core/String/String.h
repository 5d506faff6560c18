#pragma once

#include "Core/Export.h"

#include <string>
#include <string_view>

namespace zuq::str
{

// Lossless conversion between UTF-8 and UTF-16. Embedded NULs are kept.
// Invalid input never fails: each ill-formed sequence (a stray or truncated
// byte sequence, an over-long form, an unpaired surrogate) becomes U+FFFD.
ZUQ_CORE_API std::wstring toUtf16(std::string_view utf8);
ZUQ_CORE_API std::string toUtf8(std::wstring_view utf16);

// How much case counts when UTF-16 texts are compared.
enum class CaseLevel
{
    sensitive = 0,
    insensitive = 1, // letters that differ only in case are equal, beyond ASCII too
};

// Simple case folding of one UTF-16 unit (Latin, Greek, Cyrillic, Armenian
// and the full-width forms); other units are their own fold.
ZUQ_CORE_API wchar_t foldCase(wchar_t c);

// Three-way comparison by code unit after folding by `level`:
// negative, 0 or positive.
ZUQ_CORE_API int compare(std::wstring_view a, std::wstring_view b, CaseLevel level);

// Whether `text` starts with `prefix` at `level`.
ZUQ_CORE_API bool startsWith(std::wstring_view text, std::wstring_view prefix, CaseLevel level);

} // namespace zuq::str
