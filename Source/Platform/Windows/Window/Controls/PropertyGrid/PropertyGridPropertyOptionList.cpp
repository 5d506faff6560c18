// The option list of a value row while it is edited: its combo box, how it
// is filled, opened and widened, and what a choice does.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyComboBox.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <memory>

namespace zuq::platform::windows
{
namespace
{

constexpr UINT s_comboId = 3;
constexpr int s_listHeight = 400;
// Room beside the widest option, at 96 DPI.
constexpr double s_widthMargin = 10.0;
constexpr int s_screenDpi = 96;
constexpr int s_keepOnScreen = 10;

// How much taller than the box's own item height an owner-drawn list's
// items are at a DPI scale (shorter at 125 %).
int itemHeightChangeForScale(double scale)
{
    if (scale > 1.9)
        return 6;
    if (scale > 1.6)
        return 4;
    if (scale > 1.4)
        return 1;
    if (scale > 1.1)
        return -2;
    return 0;
}

} // namespace

CComboBox* PropertyGridProperty::CreateCombo(CWnd* parent, CRect rect)
{
    rect.bottom = rect.top + s_listHeight;
    DWORD style = WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST;
    if (m_optionEditMode == OptionEditMode::ownerDrawn)
        style |= CBS_OWNERDRAWFIXED;
    else if (m_optionListSorted)
        style |= CBS_SORT;
    auto combo = std::make_unique<PropertyGridPropertyComboBox>(*this);
    if (combo->Create(style, rect, parent, s_comboId) == FALSE)
        return nullptr;
    if (m_optionEditMode == OptionEditMode::typeAhead)
        combo->createFilterer();
    if (m_optionEditMode == OptionEditMode::ownerDrawn)
    {
        int const change =
            itemHeightChangeForScale(zuq::ui::details::WindowInterfaceFactory::getDPIScaleFactor_());
        LRESULT const height = combo->SendMessage(CB_GETITEMHEIGHT, 0);
        if (change != 0 && height != CB_ERR)
            combo->SendMessage(CB_SETITEMHEIGHT, 0, static_cast<LPARAM>(height + change));
    }
    return combo.release();
}

void PropertyGridProperty::fillCombo()
{
    auto* const combo = dynamic_cast<PropertyGridPropertyComboBox*>(m_pWndCombo);
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    bool const ownerDrawn = m_optionEditMode == OptionEditMode::ownerDrawn;
    for (std::wstring const& option : m_lstOptions)
        combo->AddString(ownerDrawn ? nullptr : option.c_str());
    if (ComboBoxFilterer* const filterer = combo->filterer())
    {
        // The filter keeps the items in the order the box shows them: a
        // sorted box has sorted them.
        filterer->clearItems();
        for (int item = 0; item < combo->GetCount(); ++item)
            filterer->appendItem(combo->GetLBText(item));
    }
    combo->SetCurSel(ownerDrawn ? m_selectedOption : combo->FindStringExact(-1, FormatProperty()));
}

void PropertyGridProperty::onClickComboButton()
{
    if (!assert::check(m_pWndCombo != nullptr, "Combo box control must exist when this function is called."))
        return;
    CComboBox& combo = *m_pWndCombo;
    m_bButtonIsDown = TRUE;
    Redraw();
    if (m_optionEditMode == OptionEditMode::ownerDrawn)
        combo.SetCurSel(m_selectedOption);
    else
        combo.SetCurSel(combo.FindStringExact(-1, getEditorText()));
    if (auto* const ours = dynamic_cast<PropertyGridPropertyComboBox*>(&combo);
        ours != nullptr && ours->filterer())
        ours->filterer()->onShowListBox();
    widenOptionList();
    ::SetFocus(combo.m_hWnd);
    combo.ShowDropDown(TRUE);
}

void PropertyGridProperty::widenOptionList()
{
    CMFCPropertyGridCtrl* const grid = m_pWndList;
    HWND const combo = m_pWndCombo->m_hWnd;
    if (grid == nullptr || grid->m_hWnd == nullptr || combo == nullptr)
        return;
    WindowDc const dc(grid->m_hWnd);
    DcSelection const font(dc.get(), reinterpret_cast<HGDIOBJ>(grid->SendMessage(WM_GETFONT)));
    int widest = 0;
    for (std::wstring const& option : m_lstOptions)
    {
        RECT measured{};
        DrawTextW(dc.get(), option.c_str(), static_cast<int>(option.size()), &measured, DT_CALCRECT);
        widest = std::max(widest, static_cast<int>(measured.right - measured.left));
    }
    int const width = widest + static_cast<int>(GetDeviceCaps(dc.get(), LOGPIXELSX) /
                                                static_cast<double>(s_screenDpi) * s_widthMargin);
    if (width <= static_cast<int>(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0)))
        return;
    RECT comboRect{};
    GetWindowRect(combo, &comboRect);
    HMONITOR const monitor = MonitorFromPoint(POINT{comboRect.left, comboRect.top}, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || GetMonitorInfoW(monitor, &info) == FALSE)
        return;
    int const space = info.rcWork.right - comboRect.left;
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof(parts);
    if (space < width && GetComboBoxInfo(combo, &parts) != FALSE && parts.hwndList != nullptr)
    {
        // No room to the right: the list moves left and grows there.
        RECT listRect{};
        GetWindowRect(parts.hwndList, &listRect);
        Window::moveDelta(parts.hwndList, space - width + s_keepOnScreen, 0);
        Window::resize(parts.hwndList, width - (listRect.right - listRect.left), 0);
        return;
    }
    SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void PropertyGridProperty::OnSelectCombo()
{
    if (m_pWndCombo == nullptr)
        return;
    int const position = m_pWndCombo->GetCurSel();
    if (position < 0)
        return;
    if (m_optionEditMode == OptionEditMode::ownerDrawn)
    {
        chooseOwnerDrawnOption(position);
        return;
    }
    Base::OnSelectCombo();
}

void PropertyGridProperty::chooseOwnerDrawnOption(int position)
{
    m_selectedOption = position;
    assert::check(GetValue().vt == VT_BSTR, "An owner draw combo box property must hold a string.");
    wchar_t const* const option = GetOption(getSelectedOptionIndex());
    if (option != nullptr)
    {
        // Set as it stands: the selection is the chosen position, also
        // where equal texts would find another.
        Base::SetValue(COleVariant(std::wstring(option)));
        setEditorText(option);
    }
    std::weak_ptr<void> const alive = getLifetime();
    OnUpdateValue();
    if (!alive.expired() && m_pWndList != nullptr)
        m_pWndList->OnPropertyChanged(this);
}

void PropertyGridProperty::OnCloseCombo()
{
    // A list closed while narrowed shows every option again.
    if (auto* const combo = dynamic_cast<PropertyGridPropertyComboBox*>(m_pWndCombo);
        combo != nullptr && combo->filterer() != nullptr)
        combo->filterer()->onHideListBox();
    Base::OnCloseCombo();
}

BOOL PropertyGridProperty::OnClickValue(UINT message, CPoint point)
{
    BOOL const handled = Base::OnClickValue(message, point);
    if (m_bButtonIsDown == FALSE && typeAheadCombo() != nullptr)
        onClickComboButton();
    return handled;
}

} // namespace zuq::platform::windows
