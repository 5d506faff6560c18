/*
 * Gives a VARIANT value semantics: constructors set a type tag and its value, copies go through
 * VariantCopy, and the destructor clears whatever is held. Copy construction and assignment from a
 * COleVariant both pass to the VARIANT overloads, where copyInto turns a failure into an
 * exception. Comparison and getText choose the union member to read by vt.
 */
#include "Mfc/Ole/OleVariant.h"

#include <stdexcept>

namespace
{

void copyInto(VARIANT& target, VARIANT const& source)
{
    // VariantCopy takes a non-const source, although it only reads it.
    if (FAILED(VariantCopy(&target, const_cast<VARIANT*>(&source))))
        throw std::runtime_error("A variant could not be copied.");
}

} // namespace

COleVariant::COleVariant()
    : VARIANT{}
{
    VariantInit(this);
}

COleVariant::COleVariant(std::wstring_view text)
    : VARIANT{}
{
    VariantInit(this);
    // The explicit length keeps text with embedded null characters whole.
    bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (bstrVal == nullptr)
        throw std::runtime_error("A variant's text could not be allocated.");
    vt = VT_BSTR;
}

COleVariant::COleVariant(wchar_t const* text)
    : COleVariant(std::wstring_view(text == nullptr ? L"" : text))
{
}

COleVariant::COleVariant(long value)
    : VARIANT{}
{
    VariantInit(this);
    vt = VT_I4;
    lVal = value;
}

COleVariant::COleVariant(int value)
    : COleVariant(static_cast<long>(value))
{
}

COleVariant::COleVariant(double value)
    : VARIANT{}
{
    VariantInit(this);
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(bool value)
    : VARIANT{}
{
    VariantInit(this);
    vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool cannot simply be assigned.
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

COleVariant::COleVariant(VARIANT const& other)
    : VARIANT{}
{
    VariantInit(this);
    copyInto(*this, other);
}

COleVariant::COleVariant(COleVariant const& other)
    : COleVariant(static_cast<VARIANT const&>(other))
{
}

COleVariant& COleVariant::operator=(COleVariant const& other)
{
    return *this = static_cast<VARIANT const&>(other);
}

COleVariant& COleVariant::operator=(VARIANT const& other)
{
    if (&other != this)
    {
        // Copied aside first, so that a failure leaves this value whole.
        COleVariant copy(other);
        Clear();
        *static_cast<VARIANT*>(this) = copy;
        // The plain assignment handed over any BSTR or interface pointer as it was. Emptying the
        // copy without clearing it stops its destructor from freeing what this object now owns.
        VariantInit(&copy);
    }
    return *this;
}

COleVariant::~COleVariant()
{
    VariantClear(this);
}

void COleVariant::Clear()
{
    VariantClear(this);
}

bool COleVariant::operator==(VARIANT const& other) const
{
    if (vt != other.vt)
        return false;
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL: return true;
    // The temporary copy gives a plain VARIANT access to getText. A null BSTR and an empty one
    // compare equal, as both read as empty text.
    case VT_BSTR: return getText() == COleVariant(other).getText();
    case VT_I4: return lVal == other.lVal;
    case VT_R8: return dblVal == other.dblVal;
    case VT_BOOL: return boolVal == other.boolVal;
    default:
        // Every other result of VarCmp, a failure included, counts as unequal.
        return VarCmp(const_cast<COleVariant*>(this), const_cast<VARIANT*>(&other), LOCALE_USER_DEFAULT, 0) ==
               VARCMP_EQ;
    }
}

std::wstring COleVariant::getText() const
{
    if (vt != VT_BSTR || bstrVal == nullptr)
        return {};
    // The length comes from the BSTR itself, so the text does not stop at an embedded null.
    return std::wstring(bstrVal, SysStringLen(bstrVal));
}
