/*
 * Converts a row's value to text and back, and takes over what the user typed. OnUpdateValue reads
 * the editor, parseValue converts the text, and applyEditedValue stores a changed value and tells
 * the grid. The type of the stored value selects the conversion in both directions, so a typed
 * number stays an integer or a double as before.
 */
#include "Mfc/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace
{

constexpr wchar_t s_listSeparator[] = L", ";

std::wstring trimmed(std::wstring const& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && std::iswspace(text[first]))
        ++first;
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The shortest text that reads back as the same double.
std::wstring formatDouble(double value)
{
    // The shortest form of a double fits easily in 64 characters. It is plain ASCII, so copying
    // char by char into the wide string is enough.
    char buffer[64];
    auto const [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc{})
        return {};
    return std::wstring(buffer, end);
}

// Accepts a whole decimal number with spaces around it: " 12 " gives 12, while "12x" and blank
// text fail. Parsing in 64 bits lets 3000000000 be read and then refused as above LONG_MAX.
bool parseInteger(std::wstring const& text, long& value)
{
    std::wstring const number = trimmed(text);
    if (number.empty())
        return false;
    wchar_t* end = nullptr;
    // A successful conversion does not reset errno, so an old ERANGE would look like an overflow.
    errno = 0;
    long long const parsed = std::wcstoll(number.c_str(), &end, 10);
    // A long is 32 bits here, as VT_I4 is.
    if (errno == ERANGE || *end != L'\0' || parsed < LONG_MIN || parsed > LONG_MAX)
        return false;
    value = static_cast<long>(parsed);
    return true;
}

bool parseDouble(std::wstring const& text, double& value)
{
    std::wstring const number = trimmed(text);
    if (number.empty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    double const parsed = std::wcstod(number.c_str(), &end);
    // Refuses trailing text, infinities, NaN and overflow such as 1e999. An underflow to zero
    // passes, so 1e-400 becomes 0.
    if (*end != L'\0' || !std::isfinite(parsed) || (errno == ERANGE && parsed != 0.0))
        return false;
    value = parsed;
    return true;
}

} // namespace

std::wstring CMFCPropertyGridProperty::FormatProperty()
{
    if (m_bGroup)
    {
        if (!m_bIsValueList)
            return {};
        std::wstring joined;
        // The separator is added once something has been joined: "5" and "7" give "5, 7". An empty
        // item at the start leaves no separator, but one in the middle does: "5, , 7".
        for (CMFCPropertyGridProperty* item : m_lstSubItems)
            joined += (joined.empty() ? L"" : s_listSeparator) + item->FormatProperty();
        return joined;
    }
    switch (m_varValue.vt)
    {
    case VT_EMPTY: return {};
    case VT_BSTR: return m_varValue.getText();
    case VT_I4: return std::to_wstring(m_varValue.lVal);
    case VT_R8: return formatDouble(m_varValue.dblVal);
    default:
    {
        COleVariant text;
        if (FAILED(VariantChangeType(&text, &m_varValue, 0, VT_BSTR)))
            return {};
        return text.getText();
    }
    }
}

// On failure `value` is left as it was. Text always fits VT_BSTR, even when empty.
bool CMFCPropertyGridProperty::parseValue(std::wstring const& text, COleVariant& value) const
{
    switch (m_varValue.vt)
    {
    case VT_BSTR: value = COleVariant(text); return true;
    case VT_I4:
    {
        long number = 0;
        if (!parseInteger(text, number))
            return false;
        value = COleVariant(number);
        return true;
    }
    case VT_R8:
    {
        double number = 0.0;
        if (!parseDouble(text, number))
            return false;
        value = COleVariant(number);
        return true;
    }
    default:
    {
        COleVariant const source(text);
        COleVariant converted;
        if (FAILED(VariantChangeType(&converted, const_cast<COleVariant*>(&source), 0, m_varValue.vt)))
            return false;
        value = converted;
        return true;
    }
    }
}

BOOL CMFCPropertyGridProperty::OnUpdateValue()
{
    if (m_pWndInPlace == nullptr)
        return TRUE;
    COleVariant value;
    if (!parseValue(getEditorText(), value))
    {
        // Text that is no value of this type, or overflows it, changes nothing.
        setEditorText(FormatProperty());
        return TRUE;
    }
    applyEditedValue(value);
    return TRUE;
}

void CMFCPropertyGridProperty::applyEditedValue(COleVariant const& value)
{
    // Confirming an unchanged value stops here, without a repaint or a notification.
    if (value == m_varValue)
        return;
    m_varValue = value;
    // The modified flag must be current before the repaint, because OnDrawValue chooses the bold
    // font by it.
    updateModifiedState();
    Redraw();
    // The grid's handlers may delete this row: nothing may follow.
    if (m_pWndList != nullptr)
        m_pWndList->OnPropertyChanged(this);
}

std::wstring CMFCPropertyGridProperty::getEditorText() const
{
    return m_pWndInPlace == nullptr ? std::wstring() : m_pWndInPlace->GetWindowText();
}

void CMFCPropertyGridProperty::setEditorText(std::wstring const& text)
{
    // Setting equal text again would still reset the caret and selection, so it is skipped.
    if (m_pWndInPlace != nullptr && m_pWndInPlace->GetWindowText() != text)
        m_pWndInPlace->SetWindowText(text);
}
