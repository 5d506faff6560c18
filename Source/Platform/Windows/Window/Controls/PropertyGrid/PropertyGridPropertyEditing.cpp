// The value row's button, drawing, editing and the take-over of typed
// values, quantities included.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"

#include "Core/Unit/QppSettings.h"
#include "Core/Utility/ScopeGuard.h"
#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Controls/Edit.h"
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"
#include "Mfc/VisualManager/VisualManager.h"

namespace zuq::platform::windows
{
namespace
{

constexpr wchar_t s_builtInButtonText[] = L"...";
constexpr int s_focusInset = 2;

bool isEditBox(CWnd const* window)
{
    wchar_t className[16] = {};
    return window != nullptr && window->m_hWnd != nullptr &&
           GetClassNameW(window->m_hWnd, className, static_cast<int>(std::size(className))) > 0 &&
           _wcsicmp(className, L"Edit") == 0;
}

} // namespace

BOOL PropertyGridProperty::HasButton() const
{
    return m_builtInButton ? TRUE : Base::HasButton();
}

void PropertyGridProperty::OnClickButton(CPoint)
{
    if (m_builtInButton)
    {
        if (m_buttonClicked != nullptr && m_buttonClicked->hasHandlers())
        {
            // The handler may delete this row: nothing follows it.
            auto const handle = zuq::ui::PropertyGridProperty::createGridPropertyFromInterface(this);
            m_buttonClicked->fire(*handle);
        }
        return;
    }
    if (m_pWndCombo != nullptr)
        onClickComboButton();
}

void PropertyGridProperty::OnDrawValue(CDC* dc, CRect rect)
{
    if (dc == nullptr || m_pWndList == nullptr)
        return;
    if (m_optionEditMode == OptionEditMode::ownerDrawn)
    {
        drawOwnerDrawnValue(*dc, rect);
        return;
    }
    if (hasOptionList() && m_bEnabled && !m_bInPlaceEdit)
        AdjustButtonRect();
    Base::OnDrawValue(dc, rect);
}

void PropertyGridProperty::OnDrawButton(CDC* dc, CRect rect)
{
    if (dc == nullptr)
        return;
    // An option row that cannot be edited shows a disabled button.
    BOOL const enabled = m_bEnabled;
    if (hasOptionList() && !isEditable())
        m_bEnabled = FALSE;
    zuq::ScopeGuard const restore([this, enabled] { m_bEnabled = enabled; });
    dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (hasOptionList())
    {
        CMFCVisualManager::GetInstance()->OnDrawComboDropButton(dc, rect, !m_bEnabled, m_bButtonIsDown,
                                                                m_buttonHot || m_bButtonIsDown, nullptr);
        return;
    }
    COLORREF const oldText = dc->SetTextColor(GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc->DrawText(s_builtInButtonText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetTextColor(oldText);
    DrawEdge(dc->GetSafeHdc(), &rect, m_bButtonIsDown ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if (m_bButtonIsFocused)
    {
        CRect focus = rect;
        focus.DeflateRect(s_focusInset, s_focusInset);
        DrawFocusRect(dc->GetSafeHdc(), &focus);
    }
}

std::wstring PropertyGridProperty::FormatProperty()
{
    if (m_look.emptyState)
        return {};
    if (m_quantity != nullptr && m_quantity->settings != nullptr)
    {
        double value = 0.0;
        if (getDoubleValue(value))
        {
            m_quantity->value = value == 0.0 ? 0.0 : value;
            return zuq::str::toUtf16(
                m_quantity->settings->writeToString(m_quantity->value, m_quantity->unit));
        }
    }
    return Base::FormatProperty();
}

BOOL PropertyGridProperty::OnUpdateValue()
{
    if (m_quantity != nullptr)
        assert::check(m_varValue.vt == VT_R8, "We only support double when attaching quantities");
    if (m_look.emptyState && m_pWndInPlace != nullptr && !getEditorText().empty())
        m_look.emptyState = false;
    if (m_quantity == nullptr || m_quantity->settings == nullptr)
        return Base::OnUpdateValue();
    if (m_takingQuantity)
        return TRUE;
    if (m_varValue.vt != VT_R8 || m_pWndInPlace == nullptr)
        return Base::OnUpdateValue();
    return takeQuantityValue();
}

BOOL PropertyGridProperty::takeQuantityValue()
{
    std::wstring const text = getEditorText();
    // A value the user did not touch keeps all its digits.
    if (text == FormatProperty())
        return TRUE;
    std::optional<double> const parsed =
        m_quantity->settings->parseInternal(zuq::str::toUtf8(text), m_quantity->unit);
    if (!parsed)
    {
        // Text that is no number changes nothing.
        setEditorText(FormatProperty());
        return TRUE;
    }
    double const value = *parsed == 0.0 ? 0.0 : *parsed;
    m_quantity->value = value;
    // Set for this row while its grid hears of the change; cleared after a
    // throw too, unless a handler deleted the row.
    m_takingQuantity = true;
    std::weak_ptr<void> const alive = getLifetime();
    zuq::ScopeGuard const taken(
        [this, alive]
        {
            if (!alive.expired())
                m_takingQuantity = false;
        });
    applyEditedValue(COleVariant(value));
    return TRUE;
}

BOOL PropertyGridProperty::OnEdit(LPPOINT click)
{
    if (Base::OnEdit(click) == FALSE)
        return FALSE;
    if (hasOptionList())
    {
        fillCombo();
        return TRUE;
    }
    if (click != nullptr)
        return TRUE;
    if (!assert::check(m_pWndInPlace != nullptr, "In-place editing not active.") ||
        !assert::check(isEditBox(m_pWndInPlace), "Unknown in-place edit window."))
        return TRUE;
    m_pWndInPlace->SendMessage(EM_SETSEL, 0, -1);
    m_pWndInPlace->SendMessage(EM_SCROLLCARET);
    return TRUE;
}

CWnd* PropertyGridProperty::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat)
{
    CWnd* const editor = Base::CreateInPlaceEdit(rect, defaultFormat);
    // An owner-drawn value is painted in the row: its editor is not seen.
    if (editor != nullptr && m_optionEditMode == OptionEditMode::ownerDrawn && hasOptionList())
        editor->ShowWindow(SW_HIDE);
    if (editor != nullptr && m_maxTextLength && isEditBox(editor))
        editor->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(*m_maxTextLength));
    return editor;
}

bool PropertyGridProperty::setInPlaceEditValueFromString(std::wstring const& text)
{
    if (m_pWndInPlace == nullptr)
        return false;
    if (GetOptionCount() > 0 && m_optionEditMode != OptionEditMode::chooseOrType)
    {
        if (m_pWndCombo == nullptr)
            return false;
        LRESULT const found = m_pWndCombo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                                       reinterpret_cast<LPARAM>(text.c_str()));
        if (found == CB_ERR)
            return false;
        OnSelectCombo();
        return true;
    }
    setEditorText(text);
    return false;
}

} // namespace zuq::platform::windows
