/*
 * Routes the window's messages to the grid's handlers and answers those its child windows send:
 * header, combo box, editors and tooltips. Input messages first pass through PreTranslateMessage,
 * and one consumed there goes no further. Cases that return have dealt with the message, while
 * those that break hand it on to CWnd::WindowProc. Two tooltips are served: one asks for its text
 * by notification, the other is laid over a cell whose text is cut off.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/PropertyGrid/PropertyGridMessages.h"

#include <commctrl.h>
#include <windowsx.h>

namespace
{

CPoint pointOf(LPARAM lParam)
{
    // The signed macros matter: while the mouse is captured, coordinates left of or above the
    // client area are negative, and LOWORD would turn -1 into 65535.
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

bool isInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

BOOL CMFCPropertyGridCtrl::preTranslateInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    // No message loop calls PreTranslateMessage for a control: its own
    // procedure does.
    if (!isInputMessage(message))
        return FALSE;
    // The cursor position in the message is left at zero, so a PreTranslateMessage handler must
    // take the point from lParam.
    MSG msg{m_hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    return PreTranslateMessage(&msg);
}

LRESULT CMFCPropertyGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (preTranslateInput(message, wParam, lParam))
        return 0;
    switch (message)
    {
    case WM_PAINT: paint(); return 0;
    // Claims the background as erased: paint() covers the whole client area, and erasing first
    // would bring back the flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_SETFONT:
        m_hFont = reinterpret_cast<HFONT>(wParam);
        updateFonts();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_hFont);
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETDLGCODE: return answerDialogCode(reinterpret_cast<MSG const*>(lParam), false);
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), pointOf(lParam)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), pointOf(lParam)); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wParam), pointOf(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), pointOf(lParam)); return 0;
    case WM_MOUSELEAVE:
        // Leave tracking ends once the message has been sent, so the flag is dropped to let it be
        // requested again.
        m_mouseLeaveArmed = false;
        m_IPToolTip.Deactivate();
        return 0;
    case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    // Goes on to the default handling after the drag has ended.
    case WM_CANCELMODE: endDrag(); break;
    // The capture has already gone to another window, so only the drag flags are cleared and
    // nothing is released here.
    case WM_CAPTURECHANGED: m_bTracking = m_bTrackingDescr = FALSE; return 0;
    case WM_SETCURSOR:
        if (OnSetCursor(LOWORD(lParam)))
            return TRUE;
        break;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_SYSKEYDOWN:
        // Only Alt+Down is taken as a key for the grid; other Alt combinations must reach the
        // default procedure, or menu keys and Alt+F4 would stop working.
        if (wParam != VK_DOWN)
            break;
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_CHAR: OnChar(static_cast<UINT>(wParam)); return 0;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
    case WM_NOTIFY:
    {
        LRESULT result = 0;
        if (OnNeedTipText(reinterpret_cast<NMHDR*>(lParam), &result))
            return result;
        // FALSE tells the header to carry on with the tracking or the width change.
        if (PropertyGridMessages::onHeaderNotify(*this, reinterpret_cast<NMHDR*>(lParam)))
            return FALSE;
        break;
    }
    case WM_COMMAND: PropertyGridMessages::onCommand(*this, wParam, lParam); return 0;
    case WM_DRAWITEM: return PropertyGridMessages::onDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // A zero brush means that the control is not an editor of the selected row or that the row
        // has no brush for it, so the default colours apply.
        if (LRESULT const brush = PropertyGridMessages::onEditorColour(*this, message, wParam, lParam))
            return brush;
        break;
    case PropertyGridMessages::s_reapEditors: destroyRetiredEditors(); return 0;
    case WM_DESTROY: OnDestroy(); break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// Only the combo box of the selected row is listened to; commands from other windows are dropped
// without an answer.
void PropertyGridMessages::onCommand(CMFCPropertyGridCtrl& grid, WPARAM wParam, LPARAM lParam)
{
    CMFCPropertyGridProperty* const row = grid.m_pSel;
    if (row == nullptr || row->m_pWndCombo == nullptr ||
        row->m_pWndCombo->m_hWnd != reinterpret_cast<HWND>(lParam))
        return;
    switch (HIWORD(wParam))
    {
    case CBN_SELENDOK: row->OnSelectCombo(); break;
    case CBN_CLOSEUP: row->OnCloseCombo(); break;
    default: break;
    }
}

bool PropertyGridMessages::onHeaderNotify(CMFCPropertyGridCtrl& grid, NMHDR* header)
{
    if (header == nullptr || header->hwndFrom != grid.m_wndHeader.m_hWnd ||
        (header->code != HDN_TRACKW && header->code != HDN_ITEMCHANGINGW))
        return false;
    auto const* const change = reinterpret_cast<NMHEADERW const*>(header);
    // Only the first header item matches the name column, and the width field may be read only
    // when the mask says it is filled in.
    if (change->iItem != 0 || change->pitem == nullptr || (change->pitem->mask & HDI_WIDTH) == 0)
        return false;
    // Dragging the header's divider moves the grid's column divider; the
    // header item itself follows in the layout.
    int const width = change->pitem->cxy - PropertyGridMessages::s_headerItemOverlap;
    // A header width of 122 gives a column of 120. When the column already has that width nothing
    // is done, so a header change that merely mirrors the column neither ends an edit nor sets the
    // width again.
    if (width != grid.m_nLeftColumnWidth)
    {
        grid.EndEditItem(TRUE);
        grid.SetLeftColumnWidth(width);
    }
    return true;
}

LRESULT PropertyGridMessages::onDrawItem(DRAWITEMSTRUCT* item)
{
    if (item == nullptr || item->CtlType != ODT_COMBOBOX)
        return FALSE;
    // The permanent lookup finds only windows that already have a C++ object and does not create a
    // temporary wrapper, which could not be a CComboBox.
    auto* const combo = dynamic_cast<CComboBox*>(CWnd::FromHandlePermanent(item->hwndItem));
    if (combo == nullptr)
        return FALSE;
    combo->DrawItem(item);
    return TRUE;
}

LRESULT PropertyGridMessages::onEditorColour(CMFCPropertyGridCtrl& grid, UINT message, WPARAM wParam,
                                             LPARAM lParam)
{
    if (grid.m_pSel == nullptr || !grid.isEditorWindow(reinterpret_cast<HWND>(lParam)))
        return 0;
    return reinterpret_cast<LRESULT>(
        grid.m_pSel->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message));
}

CPoint PropertyGridMessages::cursorIn(HWND hwnd)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hwnd, &point);
    return CPoint(point);
}

// Sub-items alone are not enough. For a row that is neither group nor value list HitTest therefore
// reports a click at its left edge as a name click.
bool PropertyGridMessages::hasExpandBox(CMFCPropertyGridProperty const& property)
{
    return property.GetSubItemsCount() > 0 && (property.IsGroup() || property.IsValueList());
}

BOOL CMFCPropertyGridCtrl::OnNeedTipText(NMHDR* header, LRESULT* result)
{
    if (header == nullptr || header->code != TTN_NEEDTEXTW || header->hwndFrom != m_ToolTip.m_hWnd)
        return FALSE;
    // The notification carries no position, so the cell is found from where the cursor is now.
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(m_hWnd, &cursor);
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    CMFCPropertyGridProperty* const row = HitTest(CPoint(cursor), &area, TRUE);
    m_toolTipText.clear();
    // A row being edited leaves the text empty, and a tooltip with empty text is not shown.
    if (row != nullptr && !row->m_bInPlaceEdit)
        m_toolTipText =
            area == CMFCPropertyGridProperty::ClickValue ? row->GetValueTooltip() : row->GetNameTooltip();
    auto* const text = reinterpret_cast<NMTTDISPINFOW*>(header);
    // The tooltip reads the string after this method has returned, so it lives in a member and not
    // in a local.
    text->lpszText = m_toolTipText.data();
    text->hinst = nullptr;
    *result = 0;
    return TRUE;
}

// Keeps both tooltips in step with the mouse. The one in m_ToolTip is popped when the cell
// changes; the one in m_IPToolTip is laid over the cell and shows the full name or value, but only
// where drawing found it truncated.
void CMFCPropertyGridCtrl::TrackToolTip(CPoint point)
{
    if (m_bTracking || m_bTrackingDescr)
        return;
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    // HitTest also finds rows scrolled below the list, so points there are ruled out first.
    CMFCPropertyGridProperty* const row = point.y < m_rectList.bottom ? HitTest(point, &area, TRUE) : nullptr;
    bool const inValue = area == CMFCPropertyGridProperty::ClickValue;
    if (row != m_tipProperty || inValue != m_tipInValue)
    {
        // Another cell: the tooltip asks for its text again.
        m_ToolTip.SendMessage(TTM_POP);
        m_tipProperty = row;
        m_tipInValue = inValue;
    }
    if (row == nullptr || row->m_bInPlaceEdit)
    {
        m_IPToolTip.Deactivate();
        return;
    }
    int const xCentre = m_rectList.left + m_nLeftColumnWidth;
    CRect cell = row->m_Rect;
    std::wstring text;
    if (inValue && row->m_bValueIsTruncated)
    {
        text = row->FormatProperty();
        // The cell has to match the area drawRow gives the text: values start one pixel after the
        // divider, names after the expand box.
        cell.left = xCentre + 1;
    }
    else if (!inValue && row->m_bNameIsTruncated)
    {
        text = row->m_strName;
        cell.right = xCentre;
        if (row->GetSubItemsCount() > 0)
            cell.left += m_nRowHeight;
    }
    if (text.empty())
    {
        m_IPToolTip.Deactivate();
        return;
    }
    // Two points convert the whole rectangle to screen coordinates, the form in which the last one
    // is compared below.
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    // Mouse moves within the same cell end here, so the tooltip is not set up again at each one.
    if (m_IPToolTip.GetLastRect() == cell && m_IPToolTip.getText() == text)
        return;
    // A modified value is measured and shown in bold when such values are marked.
    HFONT const font = inValue && row->m_bIsModified && m_bMarkModifiedProperties
                           ? static_cast<HFONT>(m_fontBold.GetSafeHandle())
                           : m_hFont;
    m_IPToolTip.SetFont(font);
    m_IPToolTip.Track(cell, text);
}
