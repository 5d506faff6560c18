#include "Platform/Windows/Window/Controls/CheckBox/CheckBoxImpl.h"

#include "Core/Assert/Assert.h"

#include <windows.h>

namespace zuq::platform::windows
{
namespace
{

using zuq::ui::CheckState;

// Style bits of a button's kind: BS_CHECKBOX, BS_AUTOCHECKBOX and BS_3STATE
// all become BS_AUTO3STATE by clearing the first and setting the other two;
// BS_AUTO3STATE goes back to BS_AUTOCHECKBOX the other way round.
constexpr LONG_PTR kindBit0 = 0x1;
constexpr LONG_PTR kindBits12 = 0x6;
constexpr LONG_PTR kindBit2 = 0x4;
constexpr LONG_PTR kindBits01 = 0x3;
static_assert(kindBits12 == BS_AUTO3STATE && kindBits01 == BS_AUTOCHECKBOX);

void changeStyle(HWND hwnd, LONG_PTR clear, LONG_PTR set)
{
    auto const style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    SetWindowLongPtrW(hwnd, GWL_STYLE, (style & ~clear) | set);
}

} // namespace

CheckState CheckBoxImpl::getCheckState(WindowHandle const& handle)
{
    if (!assert::check(handle.isValid(), "Not attached to a check box."))
    {
        assert::fail("Checkbox state is invalid");
        return CheckState::unchecked;
    }
    switch (SendMessageW(handle.get(), BM_GETCHECK, 0, 0))
    {
    case BST_CHECKED: return CheckState::checked;
    case BST_INDETERMINATE: return CheckState::indeterminate;
    case BST_UNCHECKED: return CheckState::unchecked;
    default: assert::fail("Unknown checkbox state."); return CheckState::unchecked;
    }
}

void CheckBoxImpl::setCheckState(WindowHandle const& handle, CheckState state)
{
    switch (state)
    {
    case CheckState::checked: SendMessageW(handle.get(), BM_SETCHECK, BST_CHECKED, 0); return;
    case CheckState::unchecked: SendMessageW(handle.get(), BM_SETCHECK, BST_UNCHECKED, 0); return;
    case CheckState::indeterminate:
        // A two-state box cannot show the third state.
        changeStyle(handle.get(), kindBit0, kindBits12);
        SendMessageW(handle.get(), BM_SETCHECK, BST_INDETERMINATE, 0);
        return;
    }
    assert::fail("Unknown checkbox state");
}

void CheckBoxImpl::enableTriStateMode(WindowHandle const& handle, bool enable)
{
    if (enable)
        changeStyle(handle.get(), kindBit0, kindBits12);
    else
        changeStyle(handle.get(), kindBit2, kindBits01);
}

} // namespace zuq::platform::windows
