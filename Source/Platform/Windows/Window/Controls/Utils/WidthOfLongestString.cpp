/*
 * Measures the item texts of a combo or list box and keeps the largest width found, starting from
 * the client width. ItemMessages supplies the messages for the control type, so one loop serves
 * both. Text is fetched in two steps, length first and then characters, into a string reused
 * between items.
 */
#include "Platform/Windows/Window/Controls/Utils/WidthOfLongestString.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <algorithm>
#include <string>

namespace zuq::platform::windows::utils
{
namespace
{

constexpr int s_margin = 8;

// The item messages of each kind of list.
template<typename Impl> struct ItemMessages;
template<> struct ItemMessages<ComboBoxImpl>
{
    static constexpr UINT count = CB_GETCOUNT;
    static constexpr UINT textLength = CB_GETLBTEXTLEN;
    static constexpr UINT text = CB_GETLBTEXT;
};
template<> struct ItemMessages<ListBoxImpl>
{
    static constexpr UINT count = LB_GETCOUNT;
    static constexpr UINT textLength = LB_GETTEXTLEN;
    static constexpr UINT text = LB_GETTEXT;
};

} // namespace

template<typename Impl> int WidthOfLongestString<Impl>::iWidthGet(HWND window)
{
    using Messages = ItemMessages<Impl>;
    if (!assert::check(window != nullptr, "Window handle not set"))
        return 0;
    WindowDc const dc(window);
    DcSelection const font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT client{};
    GetClientRect(window, &client);
    int width = client.right - client.left;
    // An error answer of -1 becomes 0 here, so the loop is skipped.
    auto const count = std::max<LRESULT>(0, SendMessageW(window, Messages::count, 0, 0));
    std::wstring text;
    for (LRESULT item = 0; item < count; ++item)
    {
        auto const length = SendMessageW(window, Messages::textLength, static_cast<WPARAM>(item), 0);
        // The extra place is for the terminating null that the control writes: a length of 5 takes
        // 6 characters, cut back to 5 below. A failed copy answers -1, which is clamped to 0 and
        // leaves an empty text.
        text.assign(length > 0 ? static_cast<std::size_t>(length) + 1 : 0, L'\0');
        if (length > 0)
        {
            auto const copied = SendMessageW(window, Messages::text, static_cast<WPARAM>(item),
                                             reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
        }
        SIZE extent{};
        GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
        width = std::max(width, static_cast<int>(extent.cx) + s_margin);
    }
    if (!assert::check(width >= 0, "Invalid length (< 0)."))
        return 0;
    return width;
}

// The template's body is in this source file, so another control type needs its own ItemMessages
// and an instantiation here.
template struct WidthOfLongestString<ComboBoxImpl>;
template struct WidthOfLongestString<ListBoxImpl>;

} // namespace zuq::platform::windows::utils
