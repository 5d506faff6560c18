/*
 * Runs the in-place edit of the selected row from opening to closing, and moves it between rows by
 * Tab. EditItem ends a running edit, selects the row and asks it to open; EndEditItem takes the
 * value if asked and lets the row close. Meanwhile a subclass procedure on the editor windows
 * feeds keys, dialog codes and focus loss back to the grid. Change handlers run inside these calls
 * and may delete the row or the grid, so weak pointers taken beforehand are checked before either
 * is touched again. Closed editors are parked in m_retiredEditors and destroyed later.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Controls/ComboBox.h"
#include "Mfc/Controls/SpinButtonCtrl.h"
#include "Mfc/PropertyGrid/PropertyGridMessages.h"
#include "Mfc/Support/FaultGuard.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <utility>

// The grid's view of its editors' messages, installed over each editor's
// own procedure (and over whatever subclassed it before).
struct PropertyGridEditorHook
{
    static constexpr UINT_PTR s_id = 0x5A51;

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data)
    {
        // The data is the raw grid pointer that hookEditor passed in, so the hook has to come off
        // before the grid goes; retireEditors takes it off.
        auto* const grid = reinterpret_cast<CMFCPropertyGridCtrl*>(data);
        return zuq::mfc::guardWindowsCall(LRESULT{0},
                                          [&] { return handle(*grid, hwnd, message, wParam, lParam); });
    }

    static LRESULT handle(CMFCPropertyGridCtrl& grid, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_GETDLGCODE: return answerDialogCode(grid, hwnd, wParam, lParam);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR: return translateKey(grid, hwnd, message, wParam, lParam);
        case WM_KILLFOCUS:
        {
            // The editor finishes its own focus handling first. The grid's handler may retire the
            // editor or even delete the grid, so nothing but the saved result is used after it.
            LRESULT const result = DefSubclassProc(hwnd, message, wParam, lParam);
            grid.onEditorFocusLost(reinterpret_cast<HWND>(wParam));
            return result;
        }
        // A subclass has to be removed before its window is gone; the message still travels on to
        // the procedures below.
        case WM_NCDESTROY: RemoveWindowSubclass(hwnd, &procedure, s_id); break;
        default: break;
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    static LRESULT answerDialogCode(CMFCPropertyGridCtrl& grid, HWND hwnd, WPARAM wParam, LPARAM lParam)
    {
        // The editor's own answer is kept except for its claim on Tab, which the grid decides from
        // the rows that are left to visit.
        LRESULT const own = DefSubclassProc(hwnd, WM_GETDLGCODE, wParam, lParam);
        return (own & ~static_cast<LRESULT>(DLGC_WANTTAB)) |
               grid.answerDialogCode(reinterpret_cast<MSG const*>(lParam), true);
    }

    static LRESULT translateKey(CMFCPropertyGridCtrl& grid, HWND hwnd, UINT message, WPARAM wParam,
                                LPARAM lParam)
    {
        // The message is rebuilt so that keys reach PreTranslateMessage even when the message loop
        // never calls it. A key the grid takes stops here and does not reach the editor.
        MSG msg{hwnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        if (grid.PreTranslateMessage(&msg))
            return 0;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
};

namespace
{

// The drop-down list of a combo box editor: it takes the keys itself once
// it has the focus.
HWND listOfCombo(CWnd* editor)
{
    if (dynamic_cast<CComboBox*>(editor) == nullptr)
        return nullptr;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(editor->m_hWnd, &info) ? info.hwndList : nullptr;
}

} // namespace

// Hooks the editor and, for a combo box, its list, which receives keys in a window of its own.
// Hooking a window twice with the same procedure and id just replaces the grid pointer.
void CMFCPropertyGridCtrl::hookEditor(CWnd* editor)
{
    if (editor == nullptr || editor->m_hWnd == nullptr)
        return;
    for (HWND const window : {editor->m_hWnd, listOfCombo(editor)})
        if (window != nullptr)
            SetWindowSubclass(window, &PropertyGridEditorHook::procedure, PropertyGridEditorHook::s_id,
                              reinterpret_cast<DWORD_PTR>(this));
}

// Tells whether a window belongs to the selected row's editors, counting their child windows. Null
// is never an editor, so focus leaving the application counts as leaving the edit.
bool CMFCPropertyGridCtrl::isEditorWindow(HWND hwnd) const
{
    if (hwnd == nullptr || m_pSel == nullptr)
        return false;
    CMFCPropertyGridProperty const& row = *m_pSel;
    for (CWnd const* editor :
         {static_cast<CWnd const*>(row.m_pWndInPlace), static_cast<CWnd const*>(row.m_pWndCombo),
          static_cast<CWnd const*>(row.m_pWndSpin)})
        if (editor != nullptr && editor->m_hWnd != nullptr &&
            (editor->m_hWnd == hwnd || IsChild(editor->m_hWnd, hwnd)))
            return true;
    // A drop-down list is not a child of its combo box, so IsChild misses it and the combo box is
    // asked for its parts.
    if (row.m_pWndCombo != nullptr && row.m_pWndCombo->m_hWnd != nullptr)
    {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        if (GetComboBoxInfo(row.m_pWndCombo->m_hWnd, &info) &&
            (info.hwndList == hwnd || info.hwndItem == hwnd))
            return true;
    }
    return false;
}

void CMFCPropertyGridCtrl::onEditorFocusLost(HWND newFocus)
{
    // Focus moving among the editors keeps the edit; leaving them commits.
    if (m_endEditDepth > 0 || isEditorWindow(newFocus))
        return;
    // Taken before the commit, because a change handler may delete the grid and m_focusLeaving
    // could then no longer be written.
    std::weak_ptr<void> const gridAlive = m_lifetime;
    // Keeps EndEditItem from pulling the focus back to the grid while it is on its way to another
    // window.
    m_focusLeaving = true;
    EndEditItem(TRUE);
    if (!gridAlive.expired())
        m_focusLeaving = false;
}

BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* property, LPPOINT click)
{
    if (property == nullptr || property->m_pWndList != this || m_hWnd == nullptr)
        return FALSE;
    // Ending the old edit and selecting the new row can both run handlers that delete this row, so
    // it is checked after each.
    std::weak_ptr<void> const alive = property->getLifetime();
    if (m_pSel != nullptr && m_pSel->m_bInPlaceEdit)
    {
        if (m_pSel == property)
            return TRUE;
        // A refused end keeps the one editor there is.
        if (!EndEditItem(TRUE) || alive.expired())
            return FALSE;
    }
    SetCurSel(property, TRUE);
    if (alive.expired() || m_pSel != property)
        return FALSE;
    // The row is scrolled into view and the layout brought up to date before OnEdit, so that an
    // editor opens at the row's current place.
    EnsureVisible(property, TRUE);
    ensureLayout();
    return property->OnEdit(click);
}

// Returns FALSE only when the row refuses its value, and the edit then stays open. TRUE also
// covers having nothing to end, a nested call and a row deleted on the way. With takeValue FALSE
// the row is never asked for the value, which is how Escape drops it.
BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL takeValue)
{
    // Re-entered from a change handler or from our own focus change: the
    // outer call finishes the edit.
    if (m_endEditDepth > 0)
        return TRUE;
    CMFCPropertyGridProperty* const property = m_pSel;
    if (property == nullptr || !property->m_bInPlaceEdit)
        return TRUE;
    // A change handler may delete the grid itself: the depth is only
    // restored in a grid that still exists.
    ++m_endEditDepth;
    class DepthScope
    {
    public:
        DepthScope(int& depth, std::weak_ptr<void> grid)
            : m_depth(depth)
            , m_grid(std::move(grid))
        {
        }
        DepthScope(DepthScope const&) = delete;
        DepthScope& operator=(DepthScope const&) = delete;
        ~DepthScope()
        {
            // m_depth refers to a member of the grid, so it may be touched only while the grid's
            // lifetime token is alive.
            if (!m_grid.expired())
                --m_depth;
        }
        bool gridGone() const { return m_grid.expired(); }

    private:
        int& m_depth;
        std::weak_ptr<void> m_grid;
    } const scope{m_endEditDepth, m_lifetime};
    std::weak_ptr<void> const alive = property->getLifetime();
    if (takeValue)
    {
        BOOL const taken = property->OnUpdateValue();
        // A handler deleted the row, and its editors with it.
        if (alive.expired())
            return TRUE;
        if (!taken)
            return FALSE;
    }
    // The handler may also have closed this edit itself; going on would call OnEndEdit a second
    // time.
    if (scope.gridGone() || !property->m_bInPlaceEdit)
        return TRUE;
    // Asked before OnEndEdit, since afterwards the row may no longer have editors to compare the
    // focus with.
    bool const focusInside = !m_focusLeaving && isEditorWindow(GetFocus());
    property->OnEndEdit();
    if (focusInside && m_hWnd != nullptr)
        ::SetFocus(m_hWnd);
    return TRUE;
}

void CMFCPropertyGridCtrl::retireEditors(CMFCPropertyGridProperty& property)
{
    CWnd* const editors[] = {property.m_pWndSpin, property.m_pWndCombo, property.m_pWndInPlace};
    // The row forgets its editors first, so that messages sent while they are being hidden no
    // longer find them through isEditorWindow.
    property.m_pWndSpin = nullptr;
    property.m_pWndCombo = nullptr;
    property.m_pWndInPlace = nullptr;
    bool retired = false;
    for (CWnd* editor : editors)
    {
        if (editor == nullptr)
            continue;
        std::unique_ptr<CWnd> owned(editor);
        if (editor->m_hWnd != nullptr)
        {
            // The hooks come off before the windows are hidden, so the loss of focus this may
            // cause does not start another commit.
            for (HWND const window : {editor->m_hWnd, listOfCombo(editor)})
                if (window != nullptr)
                    RemoveWindowSubclass(window, &PropertyGridEditorHook::procedure,
                                         PropertyGridEditorHook::s_id);
            if (auto* combo = dynamic_cast<CComboBox*>(editor); combo != nullptr && combo->GetDroppedState())
                combo->ShowDropDown(FALSE);
            editor->ShowWindow(SW_HIDE);
        }
        // The editor may be inside its own notification: it is destroyed
        // once that has returned.
        m_retiredEditors.push_back(std::move(owned));
        retired = true;
    }
    // One posted message serves all the editors retired here; being posted, it is handled after
    // the current notification has unwound.
    if (retired && m_hWnd != nullptr)
        PostMessageW(m_hWnd, PropertyGridMessages::s_reapEditors, 0, 0);
}

void CMFCPropertyGridCtrl::destroyRetiredEditors()
{
    // Destroying a window can send messages that retire more editors. Those go into the emptied
    // member and leave this loop's vector alone.
    std::vector<std::unique_ptr<CWnd>> retired;
    retired.swap(m_retiredEditors);
    for (std::unique_ptr<CWnd>& editor : retired)
        if (editor->m_hWnd != nullptr)
            editor->DestroyWindow();
}

// Looks from the given row in one direction for a row that can be edited, without wrapping around.
// Groups, disabled rows and rows with no value field are passed over. With rows A, a group and B,
// going forward from A steps over index 1 and returns B; from B it returns null.
CMFCPropertyGridProperty* CMFCPropertyGridCtrl::findTabTarget(CMFCPropertyGridProperty* from,
                                                              bool backwards) const
{
    std::vector<CMFCPropertyGridProperty*> const& rows = displayedRows();
    auto const found = std::find(rows.begin(), rows.end(), from);
    if (found == rows.end())
        return nullptr;
    auto index = static_cast<std::ptrdiff_t>(found - rows.begin());
    auto const count = static_cast<std::ptrdiff_t>(rows.size());
    for (index += backwards ? -1 : 1; index >= 0 && index < count; index += backwards ? -1 : 1)
    {
        CMFCPropertyGridProperty const& row = *rows[static_cast<std::size_t>(index)];
        if (!row.m_bGroup && row.m_bEnabled && row.HasValueField())
            return rows[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

BOOL CMFCPropertyGridCtrl::editNextByTab(bool backwards)
{
    // The target is chosen before the commit, while the current row is still in the list. FALSE
    // means there is nowhere to go; a refused value returns TRUE, so the Tab is used up and the
    // edit stays.
    CMFCPropertyGridProperty* const target = findTabTarget(m_pSel, backwards);
    if (target == nullptr)
        return FALSE;
    std::weak_ptr<void> const alive = target->getLifetime();
    if (!EndEditItem(TRUE) || alive.expired())
        return TRUE;
    // The target row outlived the change handlers, and so did its grid.
    EditItem(target);
    return TRUE;
}

BOOL CMFCPropertyGridCtrl::leaveByTab(bool backwards)
{
    // Needed because the commit may delete the grid, after which m_hWnd cannot be read.
    std::weak_ptr<void> const gridAlive = m_lifetime;
    if (m_hWnd == nullptr || !EndEditItem(TRUE))
        return FALSE;
    if (gridAlive.expired() || m_hWnd == nullptr)
        return TRUE;
    HWND const parent = ::GetParent(m_hWnd);
    // GetNextDlgTabItem can come back to the grid itself when no other control takes Tab; the
    // focus then stays where it is.
    HWND const next = parent == nullptr ? nullptr : GetNextDlgTabItem(parent, m_hWnd, backwards);
    if (next != nullptr && next != m_hWnd)
        ::SetFocus(next);
    return TRUE;
}

LRESULT CMFCPropertyGridCtrl::answerDialogCode(MSG const* message, bool fromEditor) const
{
    bool const key = message != nullptr && message->message == WM_KEYDOWN;
    if (key && message->wParam == VK_TAB)
    {
        // TAB stays while there is a row to go to; else the dialog moves on.
        bool const backwards = GetKeyState(VK_SHIFT) < 0;
        return fromEditor && findTabTarget(m_pSel, backwards) != nullptr ? DLGC_WANTTAB : 0;
    }
    if (fromEditor)
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Without an editor the grid asks for Enter only when a row is selected; otherwise the
    // dialog's default button gets it.
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (key && message->wParam == VK_RETURN && m_pSel != nullptr)
        code |= DLGC_WANTMESSAGE;
    return code;
}
