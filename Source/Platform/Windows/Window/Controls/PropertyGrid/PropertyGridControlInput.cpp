// The grid window's mouse and keyboard input: pre-translation (tooltip
// relay, the sort popup of option lists, type-ahead characters), the left
// button, keys that toggle groups, and the rows' mouse-over calls. Every
// call into a row or a handler may delete rows or the grid: lifetimes are
// checked after each.
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridPropertyBase.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Menu/PopupMenu.h"

#include <cstdlib>

namespace zuq::platform::windows
{
namespace
{

constexpr int s_sortEntryId = 0;
// Differs from s_sortEntryId, so a menu that closes without writing a choice cannot be taken for a
// click on the sort entry.
constexpr int s_noEntryChosen = -1;
// VK_ESCAPE and the escape character are both 27, so one comparison covers the key press as well
// as the WM_CHAR that follows it.
constexpr WPARAM s_escapeCharacter = 27;
// How near the column divider a press grabs it.
constexpr int s_dividerGrip = 2;
// The description splitter lies this far below the list; a press within
// less than this of that line grabs it.
constexpr int s_splitterOffset = 3;

// Uses where the cursor is now, not the position stored in the message being handled.
CPoint cursorInClient(HWND hwnd)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hwnd, &point);
    return CPoint(point);
}

bool isControlKeyDown()
{
    // The high bit of the state means the key is down, and it makes the SHORT negative. The low
    // toggle bit does not affect the sign.
    return GetKeyState(VK_CONTROL) < 0;
}

} // namespace

PropertyGridPropertyBase* PropertyGridControlImpl::ourRowAt(CPoint point) const
{
    // The cast turns both a miss and a row of a foreign class into null, so callers need only one
    // test.
    return dynamic_cast<PropertyGridPropertyBase*>(HitTest(point, nullptr, TRUE));
}

BOOL PropertyGridControlImpl::PreTranslateMessage(MSG* message)
{
    if (message == nullptr)
        return FALSE;
    CMFCPropertyGridProperty* const selected = GetCurSel();
    bool const selectedIsGroup = selected != nullptr && selected->IsGroup() != FALSE;
    // The base call further down may delete the selected group, so its lifetime is taken now.
    // Without a selected group the pointer stays empty and counts as expired.
    std::weak_ptr<void> const groupAlive = selectedIsGroup ? selected->getLifetime() : std::weak_ptr<void>();
    bool const wasExpanded = selectedIsGroup && selected->IsExpanded() != FALSE;

    if (message->message == WM_MOUSEMOVE)
    {
        if (m_ToolTip.m_hWnd != nullptr)
            m_ToolTip.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
        // A wParam of 0 means that no mouse button, Shift or Ctrl is held, so tooltips are not
        // tracked during a drag.
        if (message->wParam == 0)
            TrackToolTip(cursorInClient(m_hWnd));
        return FALSE;
    }
    if (message->message == WM_RBUTTONDOWN)
    {
        // An empty answer lets the press go on to the base class. An answer of FALSE ends
        // pre-translation here, and the message is still dispatched to the window.
        std::optional<BOOL> const answer = onRightButtonDown(cursorInClient(m_hWnd));
        if (answer)
            return *answer;
    }
    if ((message->message == WM_CHAR || message->wParam == s_escapeCharacter) && !isControlKeyDown() &&
        onTypeAheadCharacter(*message))
        return TRUE;

    std::weak_ptr<void> const gridAlive = getLifetime();
    BOOL const handled = CMFCPropertyGridCtrl::PreTranslateMessage(message);
    // The lifetimes must be tested before `selected` is dereferenced, and the order of the &&
    // operands ensures that. Only a real change is recorded: a group that was expanded and still
    // is leaves the stored state alone.
    if (handled && !gridAlive.expired() && !groupAlive.expired() && selectedIsGroup &&
        (selected->IsExpanded() != FALSE) != wasExpanded)
        updateGroupPropertyState(selected);
    return handled;
}

std::optional<BOOL> PropertyGridControlImpl::onRightButtonDown(CPoint point)
{
    CMFCPropertyGridProperty* const hit = HitTest(point, nullptr, TRUE);
    if (hit == nullptr || hit->GetOptionCount() == 0)
        return std::nullopt;
    auto* const row = dynamic_cast<PropertyGridPropertyBase*>(hit);
    if (row == nullptr)
        return FALSE;
    // The menu's own loop runs host code: the row may be gone after it.
    std::weak_ptr<void> const alive = hit->getLifetime();
    // The menu runs inside the first operand, so `alive` is tested after it has closed. A sorted
    // list is then asked for sortOptionList(false), an unsorted one for sortOptionList(true).
    if (doesUserWantToToggleOptionListSortState(*row) && !alive.expired())
    {
        row->sortOptionList(!row->isOptionListSorted());
        row->fireOnSortStateChangedEvent();
    }
    return FALSE;
}

bool PropertyGridControlImpl::doesUserWantToToggleOptionListSortState(PropertyGridPropertyBase& property)
{
    SortStringGetter const& getter = getPopupMenuSortStringGetter();
    if (!assert::check(static_cast<bool>(getter), "Popup menu string getter function not set."))
        return false;
    zuq::ui::PopupMenu menu;
    menu.iMenuElemAdd(
        std::make_unique<zuq::ui::MenuEntry>(s_sortEntryId, getter(), true, property.isOptionListSorted()));
    POINT cursor{};
    GetCursorPos(&cursor);
    int chosen = s_noEntryChosen;
    WindowHandle const owner(m_hWnd);
    // Both parts are needed: the menu must report success, and the chosen id must be that of the
    // sort entry.
    return menu.boShow({cursor.x, cursor.y}, chosen, owner) && chosen == s_sortEntryId;
}

bool PropertyGridControlImpl::onTypeAheadCharacter(MSG const& message)
{
    // The row under the mouse takes the character, not the selected one.
    PropertyGridPropertyBase* const row = ourRowAt(cursorInClient(m_hWnd));
    // False for a row without options, which leaves the character to the base class's normal
    // handling.
    return row != nullptr && row->getOptionCount() > 0 &&
           row->onCharacterKeyPressed(static_cast<unsigned>(message.wParam));
}

// Works out the target itself, in a fixed order: description splitter, description area, column
// divider, then rows. The splitter has to come before the description area, whose test covers
// every point from the bottom of the list down and would swallow the press.
void PropertyGridControlImpl::onLeftButtonDown(CPoint point)
{
    std::weak_ptr<void> const gridAlive = getLifetime();
    CWnd::DefWindowProc(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    ::SetFocus(m_hWnd);
    // Focus leaving an editor commits it, and change handlers may run.
    if (gridAlive.expired())
        return;
    // The tests below read the list rectangle and column width, and a handler run by the focus
    // change may have invalidated the layout, as insertProperty does.
    ensureLayout();
    // With the list ending at 200 the splitter line is at 203, and presses from 201 to 205 start
    // the drag.
    if (m_bDescriptionArea && std::abs(point.y - (m_rectList.bottom + s_splitterOffset)) < s_splitterOffset)
    {
        TrackDescr(point.y);
        return;
    }
    // The description area itself takes no clicks.
    if (m_bDescriptionArea && point.y >= m_rectList.bottom)
        return;
    // With the list's left edge at 0 and a name column of 100, x from 98 to 102 grabs the divider.
    if (std::abs(point.x - (m_rectList.left + m_nLeftColumnWidth)) <= s_dividerGrip)
    {
        TrackHeader(point.x);
        return;
    }
    CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
    CMFCPropertyGridProperty* const hit = HitTest(point, &area);
    if (dynamic_cast<PropertyGridEmptyLineProperty*>(hit) != nullptr)
        return;
    std::weak_ptr<void> const hitAlive = hit != nullptr ? hit->getLifetime() : std::weak_ptr<void>();
    // Also called with null, so a press that hits no row asks for an empty selection before the
    // method returns.
    SetCurSel(hit, TRUE);
    // A selection handler may delete rows; an edit that would not end
    // keeps the selection where it was.
    if (hit == nullptr || gridAlive.expired() || hitAlive.expired() || GetCurSel() != hit)
        return;
    if (m_rectList.Height() > m_nRowHeight)
        EnsureVisible(hit, FALSE);
    switch (area)
    {
    case CMFCPropertyGridProperty::ClickExpandBox:
        // The toggle is followed at once by recording the new state, so the stored settings match
        // what the user sees when the rows are rebuilt.
        hit->Expand(hit->IsExpanded() == FALSE ? TRUE : FALSE);
        updateGroupPropertyState(hit);
        break;
    case CMFCPropertyGridProperty::ClickName: hit->OnClickName(point); break;
    case CMFCPropertyGridProperty::ClickValue:
        // A disabled row or a read-only grid still lets the row be selected; only the value click
        // is dropped.
        if (hit->IsEnabled() != FALSE && !m_readOnly)
            clickValue(*hit, point);
        break;
    default: break;
    }
}

void PropertyGridControlImpl::clickValue(CMFCPropertyGridProperty& hit, CPoint point)
{
    std::weak_ptr<void> const gridAlive = getLifetime();
    std::weak_ptr<void> const hitAlive = hit.getLifetime();
    // EditItem takes a pointer to a mutable point. The copy keeps `point` unchanged for the button
    // test and the click calls below.
    CPoint click = point;
    EditItem(&hit, &click);
    if (gridAlive.expired() || hitAlive.expired())
        return;
    auto* const row = dynamic_cast<PropertyGridPropertyBase*>(&hit);
    if (!assert::check(row != nullptr, "Not a Zuq property."))
        return;
    zuq::ui::Rectangle const button = row->getButtonRectangle();
    // PtInRect leaves out the right and bottom edges: for a button from 80 to 100, x = 99 hits and
    // x = 100 does not. An empty rectangle contains no point, so the click then goes to the value.
    if (!CRect(button.left, button.top, button.right, button.bottom).PtInRect(point))
    {
        hit.OnClickValue(WM_LBUTTONDOWN, point);
        return;
    }
    // The displayed text before and after the button click decides whether a change is reported.
    // "Red" turning into "Blue" calls OnPropertyChanged; a dialog that was cancelled leaves the
    // text equal and reports nothing.
    std::wstring const before = hit.FormatProperty();
    // While the grid holds the capture, mouse input keeps coming to it, which would disturb a
    // dialog opened by the button's handler.
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    hit.OnClickButton(point);
    // The button's handler may have rebuilt the rows.
    if (!gridAlive.expired() && !hitAlive.expired() && hit.FormatProperty() != before)
        OnPropertyChanged(&hit);
}

void PropertyGridControlImpl::onKeyDown(WPARAM wParam, LPARAM lParam)
{
    CMFCPropertyGridProperty* const selected = GetCurSel();
    // Only groups have an expanded state to record, so other rows, or no selection, take the plain
    // path.
    if (selected == nullptr || selected->IsGroup() == FALSE)
    {
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return;
    }
    std::weak_ptr<void> const gridAlive = getLifetime();
    std::weak_ptr<void> const groupAlive = selected->getLifetime();
    bool const wasExpanded = selected->IsExpanded() != FALSE;
    OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
    // Compares the row that was selected before the key, even if the key moved the selection. An
    // arrow key that only moves on leaves the state equal, and nothing is recorded.
    if (!gridAlive.expired() && !groupAlive.expired() && (selected->IsExpanded() != FALSE) != wasExpanded)
        updateGroupPropertyState(selected);
}

// The previous row is found again from the last mouse point instead of being kept as a pointer, so
// a row deleted between two moves leaves nothing dangling. The new row gets its move before the
// old one gets its leave. Over a spot without a row of ours the method returns early and keeps the
// last point.
void PropertyGridControlImpl::onMouseMove(UINT flags, CPoint point)
{
    OnMouseMove(flags, point);
    PropertyGridPropertyBase* const row = ourRowAt(point);
    if (row == nullptr)
        return;
    row->onMouseMove({point.x, point.y});
    if (m_lastMousePoint)
        if (PropertyGridPropertyBase* const last = ourRowAt(*m_lastMousePoint);
            last != nullptr && last != row)
            last->onMouseLeave();
    m_lastMousePoint = point;
}

void PropertyGridControlImpl::onMouseLeave()
{
    if (m_lastMousePoint)
        if (PropertyGridPropertyBase* const last = ourRowAt(*m_lastMousePoint))
            last->onMouseLeave();
    m_lastMousePoint.reset();
    // Windows drops a leave request once it has delivered WM_MOUSELEAVE, so tracking must count as
    // unarmed from here on.
    m_mouseLeaveArmed = false;
}

void PropertyGridControlImpl::onKillFocus(HWND newFocus)
{
    OnKillFocus(newFocus);
    m_mouseLeaveArmed = false;
}

} // namespace zuq::platform::windows
