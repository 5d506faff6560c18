#pragma once

#include "Mfc/Export.h"

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <string_view>

// An owning VARIANT: the value is cleared with the object and deep-copied
// with it (a VT_BSTR is its own copy of the text). It is a VARIANT, so it
// passes wherever one is expected. Only VT_EMPTY, VT_BSTR, VT_I4, VT_R8 and
// VT_BOOL are made here; others may arrive through the VARIANT itself.
class ZUQ_MFC_API COleVariant : public tagVARIANT
{
public:
    COleVariant();
    COleVariant(std::wstring_view text);
    COleVariant(wchar_t const* text);
    // VT_I4.
    COleVariant(long value);
    COleVariant(int value);
    // VT_R8.
    COleVariant(double value);
    // VT_BOOL.
    COleVariant(bool value);
    COleVariant(VARIANT const& other);
    COleVariant(COleVariant const& other);
    COleVariant& operator=(COleVariant const& other);
    COleVariant& operator=(VARIANT const& other);
    ~COleVariant();

    void Clear();
    // The same type and the same value (texts compared exactly).
    bool operator==(VARIANT const& other) const;
    bool operator!=(VARIANT const& other) const { return !(*this == other); }

    // The text of a VT_BSTR, empty for every other type.
    std::wstring getText() const;
};
