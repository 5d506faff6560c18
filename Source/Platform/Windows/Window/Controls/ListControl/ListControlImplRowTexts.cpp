// Owner-drawn report rows: the cell texts in their styles, the DPI offset of
// the text and the drop buttons of combo-box columns.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/OwnerDrawData.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Factory/WindowInterfaceFactory.h"

#include <array>
#include <typeinfo>
#include <utility>

namespace zuq::platform::windows
{

namespace
{
using ItemAlignment = zuq::ui::ListControl::ItemAlignment;
using ItemStyle = zuq::ui::ListControl::ItemStyle;

constexpr int s_rightInsetRightAligned = 4;
constexpr int s_rightInset = 3;
constexpr int s_checkBoxMarginExtra = 2;
constexpr UINT s_textFormat = DT_SINGLELINE | DT_NOPREFIX | DT_WORD_ELLIPSIS;

// The text offset by the screen's vertical DPI.
struct DpiOffset
{
    int dpi;
    int offset;
};
constexpr DpiOffset s_dpiOffsets[] = {{120, 1}, {144, 2}, {192, 4}};

// The fonts derived from the list's font for styled cells.
enum DerivedFont : std::size_t
{
    boldFont = 0,
    italicFont = 1,
    boldItalicFont = 2,
    derivedFontCount = 3,
};
struct DerivedFontShape
{
    LONG weight;
    BYTE italic;
};
constexpr DerivedFontShape s_derivedFonts[derivedFontCount] = {{700, 0}, {500, 1}, {800, 1}};

// The row's fonts, made on first use and deleted when the row is drawn.
class RowFonts
{
public:
    explicit RowFonts(HWND list)
        : m_font(reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)))
        , m_haveLogFont(m_font != nullptr && GetObjectW(m_font, sizeof(m_logFont), &m_logFont) != 0)
    {
    }

    // Null for a plain cell; otherwise the derived font, or null asserting
    // "Unable to get font" when it cannot be made.
    HFONT fontFor(ItemStyle const& style)
    {
        if (!style.bold && !style.italic)
            return nullptr;
        DerivedFont const which = style.bold && style.italic ? boldItalicFont
                                  : style.bold               ? boldFont
                                                             : italicFont;
        auto& font = m_derived[which];
        if (!font && m_haveLogFont)
        {
            LOGFONTW shape = m_logFont;
            shape.lfWeight = s_derivedFonts[which].weight;
            shape.lfItalic = s_derivedFonts[which].italic;
            font.reset(CreateFontIndirectW(&shape));
        }
        assert::check(static_cast<bool>(font), "Unable to get font");
        return font.get();
    }

private:
    HFONT m_font;
    LOGFONTW m_logFont{};
    bool m_haveLogFont = false;
    std::array<UniqueFont, derivedFontCount> m_derived;
};

UINT alignmentFormat(ItemAlignment alignment)
{
    switch (alignment)
    {
    case ItemAlignment::right: return DT_RIGHT;
    case ItemAlignment::centre: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// The margin round a combo-box cell's drop button grows with the DPI.
int comboButtonMargin()
{
    double const factor = Window::getDPIScaleFactor();
    return factor > 1.5 ? 4 : factor > 1.25 ? 3 : factor > 1.05 ? 2 : 1;
}

// One cell's text. The text rectangle keeps the row's top and bottom.
struct CellText
{
    HDC dc;
    RECT bounds;
    std::wstring text;
    UINT format;
};

// A selected cell's highlight (where its style asks for one), else the
// style's own colour; none for the list's text colour.
std::optional<COLORREF> cellColour(ItemStyle const& style, bool highlighted, COLORREF highlight)
{
    if (highlighted && style.highlightWhenSelected)
        return highlight;
    if (!style.boColourHasBeenSet())
        return std::nullopt;
    auto const c = style.getColour();
    return RGB(c.red(), c.green(), c.blue());
}

// A check box on the side the text is aligned to keeps the text clear of it.
void insetForCheckBox(RECT& bounds, zuq::ui::ListControlInterface const& control, std::size_t column,
                      ItemAlignment alignment, int margin)
{
    if (!control.hasCheckBoxColumns())
        return;
    auto const entry = control.getCheckBoxColumn(column);
    if (!entry)
        return;
    if (alignment == ItemAlignment::left && entry->alignment == zuq::ui::CheckBoxAlignment::left)
        bounds.left += margin;
    else if (alignment == ItemAlignment::right && entry->alignment == zuq::ui::CheckBoxAlignment::right)
        bounds.right -= margin;
}

void drawCellText(CellText const& cell, HFONT font, std::optional<COLORREF> colour)
{
    DcSelection const selection(cell.dc, font);
    std::optional<COLORREF> previous;
    if (colour)
        previous = SetTextColor(cell.dc, *colour);
    RECT bounds = cell.bounds;
    // On the background the dialog procedure painted: an opaque text
    // background would cover the selection and the cells' own colours.
    int const mode = SetBkMode(cell.dc, TRANSPARENT);
    DrawTextW(cell.dc, cell.text.c_str(), -1, &bounds, s_textFormat | cell.format);
    SetBkMode(cell.dc, mode);
    if (previous)
        SetTextColor(cell.dc, *previous);
}
} // namespace

int ListControlImpl::iTextPosVerticalOffset()
{
    WindowDc const screen(nullptr);
    if (!screen)
        return 0;
    int const dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    for (auto const& entry : s_dpiOffsets)
        if (entry.dpi == dpi)
            return entry.offset;
    return 0;
}

int ListControlImpl::getCheckBoxMarginFromDrawRectangleHeight(int height)
{
    return height + s_checkBoxMarginExtra;
}

void ListControlImpl::vItemStringsDraw(zuq::ui::OwnerDrawData const& ownerDrawData,
                                       ListControlData const& data)
{
    if (!isAttached(data))
        return;
    if (!assert::check(typeid(ownerDrawData) == typeid(OwnerDrawData),
                       "Expected ownerDrawData to be a platform::windows::OwnerDrawData."))
        return;
    DRAWITEMSTRUCT const* item = static_cast<OwnerDrawData const&>(ownerDrawData).drawItem();
    // The sorting form has no row to draw on.
    if (item == nullptr || data.uiList == nullptr)
        return;
    auto& control = *data.control;
    auto const& uiList = *data.uiList;
    std::size_t const position = item->itemID;
    std::size_t const row =
        control.isSortColumnActive() ? getUnsortedItemIndexFromSorted(position, data) : position;
    RECT rowText = item->rcItem;
    rowText.top += control.getTextVerticalOffset();

    RowFonts fonts(data.hwnd());
    auto const columns = iNoColumns(data);
    zuq::ui::ListControl::ItemInfo info;
    info.row = row;
    info.columnKnown = true;
    info.emptyRecord = control.doesSortedRowIndexCorrespondToEmptyRecord(position);
    if (control.isGroupViewEnabled() && uiList.eventHandlersEnabled())
        info.groupId = uiList.rowGroupEvent.fireOr(0, row);
    bool const anyCellHighlighted =
        control.getItemSelectionMode() == zuq::ui::listcontrolenums::ItemSelectionMode::none;
    auto const activeColumn = control.getActiveColumn();
    COLORREF const highlight = GetSysColor(COLOR_HIGHLIGHTTEXT);
    bool const selected = (item->itemState & ODS_SELECTED) != 0;
    int const margin = getCheckBoxMarginFromDrawRectangleHeight(rowText.bottom - rowText.top);
    auto const& header = uiList.getHeader();
    int const comboButtonWidth =
        static_cast<int>(zuq::ui::details::WindowInterfaceFactory::iconSize_().first);

    for (std::size_t i = 0; i < columns; ++i)
    {
        std::size_t const column = header != nullptr ? header->getUnorderedColumnIndexFromOrdered(i) : i;
        auto const cell = getItemRectangle(row, column, data);
        info.column = column;
        // The host answers the text first, then the style, then the alignment.
        auto text = str::toUtf16(uiList.getItemText(info));
        auto const style = uiList.getItemStyle(info);
        auto const colour =
            cellColour(style, selected && (column == activeColumn || anyCellHighlighted), highlight);
        auto const alignment = uiList.eventHandlersEnabled()
                                   ? uiList.itemAlignmentEvent.fireOr(ItemAlignment::left, info)
                                   : ItemAlignment::left;
        RECT bounds = rowText;
        bounds.left = cell.left + control.getTextOffsetFromLeftSideOfItemRect(column);
        bounds.right =
            cell.right - (alignment == ItemAlignment::right ? s_rightInsetRightAligned : s_rightInset);
        if (control.isColumnEditableViaComboBox(column))
            bounds.right -= comboButtonWidth;
        insetForCheckBox(bounds, control, column, alignment, margin);
        HFONT const font = fonts.fontFor(style);
        drawCellText({item->hDC, bounds, std::move(text), alignmentFormat(alignment)}, font, colour);
    }
}

void ListControlImpl::drawColumnLabelEditComboBoxIcon(zuq::ui::OwnerDrawData& ownerDrawData,
                                                      ListControlData const& data,
                                                      std::set<std::size_t> const& columns)
{
    if (!isAttached(data))
        return;
    int const margin = comboButtonMargin();
    for (auto const column : columns)
    {
        auto const cell = ownerDrawData.getListControlColumnDrawRectangle(column);
        if (!cell || cell->right <= cell->left || cell->bottom <= cell->top)
            continue;
        int const height = cell->bottom - cell->top;
        zuq::ui::Rectangle const button{cell->right - (height - 2 * margin), cell->right, cell->top + margin,
                                        cell->bottom - margin};
        ownerDrawData.getDeviceContext().drawComboBoxDropButton(button, true);
    }
}

} // namespace zuq::platform::windows
