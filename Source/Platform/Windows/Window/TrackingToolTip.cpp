// The tip that follows the cursor during a drag over a drop target.
#include "Platform/Windows/Window/TrackingToolTip.h"

#include "Core/String/String.h"

namespace zuq::platform::windows
{

TrackingToolTip::TrackingToolTip(HWND owner)
    : m_hwnd(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                             GetModuleHandleW(nullptr), nullptr))
{
    if (m_hwnd == nullptr)
        return;
    m_tool.cbSize = sizeof(m_tool);
    m_tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    m_tool.hwnd = owner;
    m_tool.uId = reinterpret_cast<UINT_PTR>(owner);
    GetClientRect(owner, &m_tool.rect);
    m_tool.lpszText = m_wideText.data();
    SendMessageW(m_hwnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&m_tool));
}

TrackingToolTip::~TrackingToolTip()
{
    destroyWindow();
}

void TrackingToolTip::destroyWindow()
{
    // Its owner is the top-level window, which may outlive the window the
    // tip is for.
    if (m_hwnd != nullptr && IsWindow(m_hwnd) != FALSE)
        DestroyWindow(m_hwnd);
    m_hwnd = nullptr;
    m_visible = false;
}

void TrackingToolTip::move(zuq::ui::Position cursor)
{
    zuq::ui::Position const position{cursor.x + m_offset.x, cursor.y + m_offset.y};
    if (m_lastPosition && m_lastPosition->x == position.x && m_lastPosition->y == position.y)
        return;
    m_lastPosition = position;
    SendMessageW(m_hwnd, TTM_TRACKPOSITION, 0, MAKELPARAM(position.x, position.y));
}

void TrackingToolTip::setText(std::string const& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_wideText = zuq::str::toUtf16(text);
    m_tool.lpszText = m_wideText.data();
    SendMessageW(m_hwnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&m_tool));
    // The window takes its new size when activated again.
    if (m_visible)
        setVisibility(true);
}

void TrackingToolTip::setVisibility(bool visible)
{
    m_visible = visible;
    SendMessageW(m_hwnd, TTM_TRACKACTIVATE, visible ? TRUE : FALSE, reinterpret_cast<LPARAM>(&m_tool));
}

} // namespace zuq::platform::windows
