/*
 * Creates a tooltip popup and registers tools with it. AddTool has describeTool fill in the
 * identity and area of the tool, adds the text and sends the record to the control, so Create has
 * to come first.
 */
#include "Mfc/Controls/ToolTipCtrl.h"

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style,
                    CRect(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT), parent, 0);
}

TOOLINFOW CToolTipCtrl::describeTool(CWnd* window, RECT const* rect, UINT_PTR id) const
{
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (window == nullptr)
        return tool;
    // The tool is the window itself: its handle serves as the id, and its parent is named as the
    // window that gets the notifications.
    if (rect == nullptr && id == 0)
    {
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = ::GetParent(window->m_hWnd);
        tool.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    }
    else
    {
        // TTF_SUBCLASS lets the tooltip watch the window's mouse messages itself, so nobody has to
        // relay them.
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = window->m_hWnd;
        tool.uId = id;
        if (rect != nullptr)
            tool.rect = *rect;
    }
    return tool;
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCWSTR text, RECT const* rect, UINT_PTR id)
{
    if (window == nullptr || m_hWnd == nullptr)
        return FALSE;
    TOOLINFOW tool = describeTool(window, rect, id);
    // An id without a rectangle covers the client area as it is at this moment.
    if (rect == nullptr && id != 0)
        window->GetClientRect(&tool.rect);
    // The cast is needed because the field is not const; adding a tool only reads the text.
    tool.lpszText = const_cast<LPWSTR>(text);
    return SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0 ? TRUE : FALSE;
}

void CToolTipCtrl::SetDelayTime(DWORD duration, int milliseconds)
{
    SendMessage(TTM_SETDELAYTIME, duration, MAKELPARAM(milliseconds, 0));
}
