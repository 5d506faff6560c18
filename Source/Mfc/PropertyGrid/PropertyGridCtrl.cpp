/*
 * Owns the top-level rows and keeps the selection, the open editor and the in-place tip from
 * pointing at rows that are gone. Adding or deleting rows only marks the display list and layout
 * as stale; geometry is worked out later, when something needs it. A value change is sent to the
 * parent synchronously, and its handler may delete rows or the grid, so SetCurSel checks lifetime
 * tokens before it uses a row again.
 */
#include "Mfc/PropertyGrid/PropertyGridCtrl.h"

#include "Mfc/Support/WindowClass.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <commctrl.h>

#include <algorithm>

namespace
{

constexpr wchar_t s_className[] = L"Afx:PropList:ZuqMfc";

// Only unlinks the pointer, keeping the order of the rest; deleting the row is left to the caller.
bool removeFrom(std::vector<CMFCPropertyGridProperty*>& list, CMFCPropertyGridProperty* property)
{
    auto const found = std::find(list.begin(), list.end(), property);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

// Searches depth first: a row is tested before its sub-items, and its whole subtree before the
// next row. The first match wins when several rows carry the same data.
CMFCPropertyGridProperty* findByData(std::vector<CMFCPropertyGridProperty*> const& list, DWORD_PTR data,
                                     BOOL searchSubItems)
{
    for (CMFCPropertyGridProperty* property : list)
    {
        if (property->GetData() == data)
            return property;
        if (!searchSubItems)
            continue;
        for (int i = 0; i < property->GetSubItemsCount(); ++i)
        {
            // Wrapped in a list of one, so that the recursion tests the sub-item itself as well as
            // what lies below it.
            std::vector<CMFCPropertyGridProperty*> const one{property->GetSubItem(i)};
            if (CMFCPropertyGridProperty* found = findByData(one, data, TRUE))
                return found;
        }
    }
    return nullptr;
}

} // namespace

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl() = default;

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl()
{
    // Expires the token first, so that code holding one sees the grid as gone while its rows are
    // being deleted.
    m_lifetime.reset();
    m_pSel = nullptr;
    for (CMFCPropertyGridProperty* property : m_lstProps)
        delete property;
    m_lstProps.clear();
    destroyRetiredEditors();
    // Destroyed here and not left to the base destructor: messages sent during destruction still
    // reach this class's WindowProc while its members exist.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

UINT CMFCPropertyGridCtrl::getPropertyChangedMessage()
{
    // Windows hands out the number at run time, the same for each registration of this string in a
    // session. It is no constant, so a parent cannot use it as a case label.
    static UINT const s_message = RegisterWindowMessageW(L"ZuqMfcPropertyChanged");
    return s_message;
}

BOOL CMFCPropertyGridCtrl::Create(DWORD style, RECT const& rect, CWnd* parent, UINT id)
{
    // Without CS_DBLCLKS the window would get no double-click messages.
    zuq::mfc::registerLayerClass(s_className, CS_DBLCLKS);
    if (!CreateEx(0, s_className, L"", style | WS_CHILD | WS_CLIPCHILDREN, rect, parent, id))
        return FALSE;
    Init();
    return TRUE;
}

void CMFCPropertyGridCtrl::Init()
{
    RECT const none{0, 0, 0, 0};
    // Created without WS_VISIBLE and with no size, so the header does not show until it is turned
    // on and laid out.
    m_wndHeader.CreateEx(0, WC_HEADERW, L"", WS_CHILD | HDS_HORZ, none, this, 1);
    for (int item = 0; item < 2; ++item)
    {
        HDITEMW header{};
        header.mask = HDI_TEXT | HDI_WIDTH;
        // The header only reads the text on insertion; the cast is there because HDITEMW serves
        // for reading text back too.
        header.pszText = const_cast<wchar_t*>((item == 0 ? m_strHeaderLeft : m_strHeaderRight).c_str());
        header.cxy = 100;
        m_wndHeader.SendMessage(HDM_INSERTITEMW, static_cast<WPARAM>(item),
                                reinterpret_cast<LPARAM>(&header));
    }
    m_wndScrollVert.CreateEx(0, WC_SCROLLBARW, L"", WS_CHILD | WS_VISIBLE | SBS_VERT, none, this, 2);
    m_ToolTip.Create(this);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // The grid relays its mouse messages itself (PreTranslateMessage).
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = m_hWnd;
    // With TTF_IDISHWND the id is a window handle, which makes the whole grid a single tool.
    tool.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    // The text is asked for when the tip is about to show, as one tool serves all rows.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    m_ToolTip.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    m_IPToolTip.Create(this);
    updateFonts();
    CRect client;
    GetClientRect(&client);
    // Zero means that no width was set before creation; a client 300 pixels wide then gets a name
    // column of 150.
    if (m_nLeftColumnWidth == 0)
        m_nLeftColumnWidth = client.Width() / 2;
    invalidateLayout();
}

void CMFCPropertyGridCtrl::updateFonts()
{
    HFONT const font =
        m_hFont != nullptr ? m_hFont : static_cast<HFONT>(GetGlobalData()->fontRegular.GetSafeHandle());
    // Copies the regular font's description and changes only the weight, so bold text keeps its
    // face and size.
    LOGFONTW logFont{};
    GetObjectW(font, sizeof(logFont), &logFont);
    logFont.lfWeight = FW_BOLD;
    // This can run more than once, so the previous bold font is released before the member takes a
    // new one.
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&logFont);
    if (m_wndHeader.m_hWnd != nullptr)
        m_wndHeader.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font));
    m_IPToolTip.SetFont(font);
    invalidateLayout();
}

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* property, BOOL redraw, BOOL adjustLayout)
{
    // A row has one owner. Accepting one that already has a parent or a grid would lead to its
    // being deleted twice.
    if (property == nullptr || property->m_pParent != nullptr || property->m_pWndList != nullptr)
        return -1;
    m_lstProps.push_back(property);
    property->SetOwnerList(this);
    // Geometry waits for the next paint or hit test: adding many rows
    // costs no layout each.
    m_displayDirty = true;
    if (adjustLayout || redraw)
        invalidateLayout();
    return static_cast<int>(m_lstProps.size()) - 1;
}

// Must run while `property` is still alive, since it asks the row whether the selection or the
// tip's row lies below it.
void CMFCPropertyGridCtrl::detachFromGrid(CMFCPropertyGridProperty* property)
{
    if (m_pSel != nullptr && (m_pSel == property || property->IsSubItem(m_pSel)))
    {
        if (m_pSel->m_bInPlaceEdit)
        {
            // The edit is dropped without EndEditItem, so the typed value is not taken over
            // through it.
            m_pSel->m_bInPlaceEdit = FALSE;
            retireEditors(*m_pSel);
        }
        m_pSel = nullptr;
    }
    if (m_tipProperty != nullptr && (m_tipProperty == property || property->IsSubItem(m_tipProperty)))
    {
        m_tipProperty = nullptr;
        m_IPToolTip.Deactivate();
    }
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& property, BOOL redraw, BOOL adjustLayout)
{
    if (property == nullptr || property->m_pWndList != this)
        return FALSE;
    bool removed = false;
    if (CMFCPropertyGridProperty* parent = property->m_pParent)
        removed = removeFrom(parent->m_lstSubItems, property);
    else
        removed = removeFrom(m_lstProps, property);
    // The caller's pointer is cleared only on success; here it is left as it was.
    if (!removed)
        return FALSE;
    detachFromGrid(property);
    delete property;
    property = nullptr;
    // The display list may still hold the deleted pointer, so it has to be rebuilt before its next
    // use.
    m_displayDirty = true;
    if (adjustLayout || redraw)
        invalidateLayout();
    return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll()
{
    if (m_pSel != nullptr && m_pSel->m_bInPlaceEdit)
    {
        m_pSel->m_bInPlaceEdit = FALSE;
        retireEditors(*m_pSel);
    }
    m_pSel = nullptr;
    m_tipProperty = nullptr;
    m_IPToolTip.Deactivate();
    std::vector<CMFCPropertyGridProperty*> rows;
    // Emptied before the deletions, so that code reached from a row's destructor finds no
    // half-deleted list.
    rows.swap(m_lstProps);
    // These lists only borrow the rows, so clearing them frees nothing.
    m_lstTerminalProps.clear();
    m_displayed.clear();
    for (CMFCPropertyGridProperty* property : rows)
        delete property;
    m_nVertScrollOffset = 0;
    invalidateLayout();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const
{
    if (index < 0 || index >= GetPropertyCount())
        return nullptr;
    return m_lstProps[static_cast<std::size_t>(index)];
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR data, BOOL searchSubItems) const
{
    return findByData(m_lstProps, data, searchSubItems);
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* property, BOOL redraw)
{
    if (property == m_pSel)
        return;
    if (property != nullptr && property->m_pWndList != this)
        return;
    CMFCPropertyGridProperty* const old = m_pSel;
    if (old != nullptr)
    {
        // Ending the edit reports a change, whose handlers may delete rows.
        std::weak_ptr<void> const oldAlive = old->getLifetime();
        // For a null `property` the token is empty and counts as expired, which is why the check
        // below tests the pointer first.
        std::weak_ptr<void> const newAlive =
            property == nullptr ? std::weak_ptr<void>() : property->getLifetime();
        // The editor may refuse to close, and then the selection stays where it is.
        if (old->m_bInPlaceEdit && !EndEditItem(TRUE))
            return;
        if (property != nullptr && newAlive.expired())
            return;
        // A handler deleted the old row or moved the selection, so start again from the selection
        // as it now stands.
        if (oldAlive.expired() || m_pSel != old)
        {
            SetCurSel(property, redraw);
            return;
        }
        old->m_rectButton = CRect();
        old->Redraw();
    }
    m_pSel = property;
    if (property != nullptr)
    {
        // The button's rectangle depends on the row's, so the layout has to be current first.
        ensureLayout();
        if (property->HasButton())
            property->AdjustButtonRect();
        if (redraw)
            property->Redraw();
    }
    if (redraw && m_hWnd != nullptr)
    {
        CRect description = m_rectList;
        // The description is the strip right below the list: with the list ending at 200 and a
        // height of 60 it spans 200 to 260. When it is off, the strip has no height.
        description.top = m_rectList.bottom;
        description.bottom = description.top + (m_bDescriptionArea ? m_nDescrHeight : 0);
        InvalidateRect(m_hWnd, &description, FALSE);
    }
    OnChangeSelection(property, old);
}

// Does nothing by default; derived grids override it to follow the selection.
void CMFCPropertyGridCtrl::OnChangeSelection(CMFCPropertyGridProperty*, CMFCPropertyGridProperty*) {}

BOOL CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* property) const
{
    HWND const parent = m_hWnd == nullptr ? nullptr : ::GetParent(m_hWnd);
    if (parent == nullptr)
        return FALSE;
    // Returns only once the parent has handled the message. By then the row, or this grid, may be
    // deleted, so no member is read after the call.
    return ::SendMessageW(parent, getPropertyChangedMessage(), static_cast<WPARAM>(GetDlgCtrlID()),
                          reinterpret_cast<LPARAM>(property)) != 0;
}
