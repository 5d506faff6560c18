// Columns: building them, their widths and the stretched last column.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <algorithm>

namespace zuq::platform::windows
{

namespace
{
constexpr wchar_t const* columnPadding = L"     ";
constexpr auto hiddenName = "  ";

int stringWidth(HWND list, std::wstring const& text)
{
    return static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int columnWidth(HWND list, std::size_t column)
{
    return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
}

int formatOf(zuq::ui::ListControl const& list, std::size_t column)
{
    using Alignment = zuq::ui::ListControl::ItemAlignment;
    auto const alignment = list.columnAlignmentEvent.fire(column);
    if (!alignment)
        return LVCFMT_LEFT;
    switch (*alignment)
    {
    case Alignment::left: return LVCFMT_LEFT;
    case Alignment::right: return LVCFMT_RIGHT;
    case Alignment::centre: return LVCFMT_CENTER;
    }
    assert::fail("Uknown alignment");
    return LVCFMT_LEFT;
}
} // namespace

bool ListControlImpl::isColumnVisible(std::size_t column, ListControlData const& data)
{
    auto const& header = data.uiList->getHeader();
    return header == nullptr || header->isColumnVisible(column);
}

std::size_t ListControlImpl::iNoColumns(ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    HWND const header = reinterpret_cast<HWND>(SendMessageW(data.hwnd(), LVM_GETHEADER, 0, 0));
    if (header != nullptr)
    {
        auto const count = SendMessageW(header, HDM_GETITEMCOUNT, 0, 0);
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    std::size_t count = 0;
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    while (SendMessageW(data.hwnd(), LVM_GETCOLUMNW, count, reinterpret_cast<LPARAM>(&column)))
        ++count;
    return count;
}

void ListControlImpl::deleteAllColumns(WindowHandle const& handle)
{
    while (SendMessageW(handle.get(), LVM_DELETECOLUMN, 1, 0))
    {
    }
    SendMessageW(handle.get(), LVM_DELETECOLUMN, 0, 0);
}

std::string ListControlImpl::getColumnName(std::size_t column, ListControlData const& data)
{
    auto const& header = data.uiList->getHeader();
    if (header == nullptr || !header->isNameToBeDisplayed(column))
        return hiddenName;
    return data.uiList->columnNameEvent.fireOr(std::string(), column);
}

void ListControlImpl::vNoColumnsSet(std::size_t count, bool stretch, std::size_t* total,
                                    ListControlData const& data)
{
    if (!isAttached(data) || !assert::check(count != 0, "A list control must have at least one column."))
        return;
    HWND const list = data.hwnd();
    deleteAllColumns(data.handle);
    int const padding = stringWidth(list, columnPadding);
    auto const& header = data.uiList->getHeader();
    assert::check(header != nullptr, "List control doesn't have a header.");
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        auto name = zuq::str::toUtf16(getColumnName(i, data));
        std::size_t cached = 0;
        int width = 0;
        if (header != nullptr && !header->isColumnVisible(i))
            width = 0;
        // A cached width of 0 is one the column was given, not a missing
        // one: it is kept like any other.
        else if (data.control->boColumnWidthGet(i, cached))
            width = static_cast<int>(cached);
        else
            width = stringWidth(list, name) + padding;
        sum += width;
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = formatOf(*data.uiList, i);
        column.cx = width;
        column.pszText = name.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    auto const totalWidth = static_cast<std::size_t>(std::max(sum, 0));
    bool const popup = (GetWindowLongPtrW(list, GWL_STYLE) & WS_POPUP) != 0;
    if (!popup && stretch && data.control->isLastColumnStretchedToWidth())
        vStretchLastColumnToWidth(totalWidth, 0, data);
    if (total != nullptr)
        *total = totalWidth;
    if (popup)
        setPopupControlWidthFromAccumulatedColumnWidths(totalWidth, data);
    data.uiList->onColumnsRebuilt();
}

void ListControlImpl::setPopupControlWidthFromAccumulatedColumnWidths(std::size_t total,
                                                                      ListControlData const& data)
{
    assert::check((GetWindowLongPtrW(data.hwnd(), GWL_STYLE) & WS_POPUP) != 0,
                  "Only to be called for popup controls.");
    if (!data.uiList->hasInterface())
        return;
    auto& window = data.uiList->getInterface();
    auto const wanted = static_cast<unsigned>(total + 20);
    auto const placement = window.getPlacement();
    if (wanted <= placement.width)
        return;
    window.setSize(wanted, placement.height);
    window.moveDelta(window.getOffscreenOffset().x, 0);
}

void ListControlImpl::vStretchLastColumnToWidth(std::size_t total, std::size_t width,
                                                ListControlData const& data)
{
    if (!isAttached(data))
        return;
    HWND const list = data.hwnd();
    auto const count = iNoColumns(data);
    if (count == 0 || !data.control->isLastColumnStretchedToWidth())
        return;
    RECT client{};
    GetClientRect(list, &client);
    if (!assert::check(client.left <= client.right, "Invalid rectangle."))
        return;
    auto const clientWidth = static_cast<int>(client.right - client.left);
    auto const given = width == 0 ? clientWidth : static_cast<int>(width);
    auto const sum = static_cast<int>(total);
    // The last visible column stretches: a hidden one must stay at width 0.
    std::optional<std::size_t> last;
    for (std::size_t column = count; column-- > 0;)
        if (isColumnVisible(column, data))
        {
            last = column;
            break;
        }
    if (!last)
        return;
    int change = 0;
    if (sum < clientWidth)
        change = clientWidth - sum;
    else if (sum == given)
        change = clientWidth - given;
    if (change == 0)
        return;
    SendMessageW(list, LVM_SETCOLUMNWIDTH, *last, std::max(0, columnWidth(list, *last) + change));
}

int ListControlImpl::getDefaultColumnWidthFromName(std::string const& name, WindowHandle const& handle)
{
    return stringWidth(handle.get(), zuq::str::toUtf16(name)) + stringWidth(handle.get(), columnPadding);
}

std::size_t ListControlImpl::iWidthOfStringInPixels(std::string const& text, ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    return static_cast<std::size_t>(std::max(0, stringWidth(data.hwnd(), zuq::str::toUtf16(text))));
}

std::size_t ListControlImpl::iColumnWidthFromControlGet(std::size_t column, ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    return static_cast<std::size_t>(static_cast<std::int64_t>(columnWidth(data.hwnd(), column)));
}

std::vector<std::size_t> ListControlImpl::columnWidthsGet(ListControlData const& data)
{
    std::vector<std::size_t> widths;
    if (!isAttached(data))
        return widths;
    auto const count = iNoColumns(data);
    widths.reserve(count);
    for (std::size_t column = 0; column < count; ++column)
        widths.push_back(static_cast<std::size_t>(std::max(0, columnWidth(data.hwnd(), column))));
    return widths;
}

bool ListControlImpl::boColumnWidthInPixelsSet(std::size_t column, std::size_t width,
                                               ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    bool const accepted =
        SendMessageW(data.hwnd(), LVM_SETCOLUMNWIDTH, column, static_cast<LPARAM>(width & 0xFFFF)) != 0;
    data.control->cacheColumnWidths();
    return accepted;
}

int ListControlImpl::averageCharacterWidth(HWND list)
{
    WindowDc dc(list);
    auto const font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
    DcSelection selection(dc.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmAveCharWidth;
}

std::size_t ListControlImpl::iColumnWidthInCharactersGet(std::size_t column, ListControlData const& data)
{
    if (!isAttached(data))
        return 0;
    int const average = averageCharacterWidth(data.hwnd());
    if (average <= 0)
        return 0;
    return static_cast<std::size_t>(std::max(0, columnWidth(data.hwnd(), column) / average));
}

bool ListControlImpl::boColumnWidthInCharactersSet(std::size_t column, std::size_t characters,
                                                   ListControlData const& data)
{
    if (!assert::check(data.handle.isValid(), "Not attached to a list control"))
        return false;
    if (!isColumnVisible(column, data))
        return true;
    auto const average = static_cast<std::size_t>(std::max(0, averageCharacterWidth(data.hwnd())));
    // No characters leaves the 8 pixels of room alone: the count less one
    // would wrap round.
    auto const width = characters == 0 ? 8 : average * (characters - 1) + 8 + characters;
    bool const accepted =
        SendMessageW(data.hwnd(), LVM_SETCOLUMNWIDTH, column, static_cast<LPARAM>(width & 0xFFFF)) != 0;
    data.control->cacheColumnWidths();
    return accepted;
}

bool ListControlImpl::setColumnWidthToFitHeader(std::size_t column, ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    if (!isColumnVisible(column, data))
        return true;
    bool const accepted = SendMessageW(data.hwnd(), LVM_SETCOLUMNWIDTH, column,
                                       static_cast<LPARAM>(LVSCW_AUTOSIZE_USEHEADER)) != 0;
    data.control->cacheColumnWidths();
    return accepted;
}

zuq::attr::Colour ListControlImpl::backgroundColour(ListControlData const& data)
{
    if (!isAttached(data))
        return zuq::attr::Colour(255, 255, 255, 255);
    auto const colour = static_cast<COLORREF>(SendMessageW(data.hwnd(), LVM_GETBKCOLOR, 0, 0));
    return zuq::attr::Colour(GetRValue(colour), GetGValue(colour), GetBValue(colour), 255);
}

void ListControlImpl::setBackgroundColour(zuq::attr::Colour const& colour, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    COLORREF const value = RGB(colour.red(), colour.green(), colour.blue());
    SendMessageW(data.hwnd(), LVM_SETBKCOLOR, 0, static_cast<LPARAM>(value));
    SendMessageW(data.hwnd(), LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(value));
}

bool ListControlImpl::hasGridLines(ListControlData const& data)
{
    if (!isAttached(data))
        return false;
    return (SendMessageW(data.hwnd(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES) != 0;
}

void ListControlImpl::setGridLines(bool on, ListControlData const& data)
{
    if (!isAttached(data))
        return;
    auto style = static_cast<DWORD>(SendMessageW(data.hwnd(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    style = on ? (style | LVS_EX_GRIDLINES) : (style & ~static_cast<DWORD>(LVS_EX_GRIDLINES));
    SendMessageW(data.hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style);
}

std::unique_ptr<zuq::ui::WindowHandle> ListControlImpl::headerWindowHandle(WindowHandle const& handle)
{
    if (!assert::check(handle.isValid(), "Not attached to a list control."))
        return nullptr;
    return std::make_unique<WindowHandle>(
        reinterpret_cast<HWND>(SendMessageW(handle.get(), LVM_GETHEADER, 0, 0)));
}

bool ListControlImpl::boLabelEditFlagSetOnWindow(WindowHandle const& handle)
{
    if (!assert::check(handle.isValid(), "Not attached to a list control."))
        return false;
    return (GetWindowLongPtrW(handle.get(), GWL_STYLE) & LVS_EDITLABELS) != 0;
}

} // namespace zuq::platform::windows
