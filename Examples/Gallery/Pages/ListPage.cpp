/*
 * Shows an owner-drawn report list of fruit and, below it, an icon view of generated tiles. The
 * list control is told only how many rows there are; texts, styles and check marks are fetched
 * through events from the page state. Edits and check box clicks write back to that state and so
 * appear at the next drawing. The window procedure passes list notifications and drawing requests
 * on to the library's handlers. The state belongs to the window: its pointer is stored once both
 * lists are made, and it is freed on WM_DESTROY.
 */
#include "ListPage.h"
#include "Pages/Layout.h"

#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"
#include "Platform/Windows/Window/Controls/ListControl/ListControlNotificationProcessor.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ListControl.h"

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zuq::gallery
{
namespace
{

constexpr wchar_t s_className[] = L"ZuqGalleryListPage";
// Lengths at 96 DPI, scaled to the screen's where the controls are placed.
constexpr int s_margin = 12;
constexpr int s_listWidth = 520;
constexpr int s_listHeight = 300;
constexpr int s_buttonWidth = 220;
constexpr int s_buttonHeight = 28;
constexpr int s_nameColumnWidth = 170;
constexpr int s_columnWidth = 110;
// A row's text starts the list's vertical offset below the row's top and
// keeps this much room below its descenders.
constexpr int s_rowSpace = 1;
// Column numbers index both `names` and the texts of a row, so they have to change together with
// those arrays.
constexpr std::size_t s_hideableColumn = 2;
constexpr std::size_t s_weightColumn = 1;
constexpr std::size_t s_ripeColumn = 3;
constexpr std::size_t s_columnCount = 4;
constexpr int s_heavyCount = 40;
// The order matters: the index picked in the drop-down is looked up here when an edit ends.
constexpr std::array<char const*, 3> s_weights{"250 g", "0.75 kg", "1.5 kg"};
constexpr int s_imageViewHeight = 200;
constexpr std::size_t s_tileCount = 9;
constexpr zuq::ui::ListControlImageSize s_tileSize{64, 48};

// The ids are passed as the menu argument when the controls are created, and come back in
// WM_COMMAND and in a notification's `idFrom`.
enum ControlId : int
{
    FruitList = 100,
    HideColumnButton,
    TileView,
};

// What one page keeps; owned by its window and freed with it.
struct PageState
{
    std::function<void(std::string const&)> showEvent;
    std::shared_ptr<zuq::ui::ListControl> list;
    std::shared_ptr<zuq::ui::ListControl> tiles;
    // The image list elements are built from pointers to these images, so the vector is filled
    // completely before an address is taken.
    std::vector<zuq::Image> tileImages;
    // The last text of a row stays empty because the Ripe column shows a check box, whose state is
    // in `ripe`.
    std::vector<std::array<std::string, s_columnCount>> rows{{
        {"Apple", "1.5 kg", "12", ""},
        {"banana", "0.75 kg", "9", ""},
        {"Cherry", "250 g", "100", ""},
        {"date", "-2", "7", ""},
        {"Elderberry", "1.25 kg", "45", ""},
        {"fig", "", "3", ""},
    }};
    // Runs parallel to `rows`: entry 0 belongs to Apple.
    std::vector<bool> ripe{true, false, true, false, false, true};
    std::array<char const*, s_columnCount> names{"Fruit", "Weight", "Count", "Ripe"};
};

// Null until `createListPage` stores the pointer, and again once WM_DESTROY has cleared it.
// Messages arrive in both phases.
PageState* stateOf(HWND page)
{
    return reinterpret_cast<PageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
}

void report(PageState& state, std::string const& line)
{
    if (state.showEvent)
        state.showEvent(line);
}

// The texts, alignments, styles and check boxes of the cells.
void connectCells(zuq::ui::ListControl& list, PageState& state)
{
    // The handlers here and in the other connect functions keep pointers into the page state. It
    // must therefore stay at one address for as long as the list can raise events.
    auto* rows = &state.rows;
    auto* names = &state.names;
    list.columnNameEvent.add([names](auto&, std::uint64_t column) { return std::string((*names)[column]); });
    // Names and check boxes on the left, numbers on the right: the header
    // and the owner-drawn cells alike.
    auto const alignmentOf = [](std::uint64_t column)
    {
        return column == 0 || column == s_ripeColumn ? zuq::ui::ListControl::ItemAlignment::left
                                                     : zuq::ui::ListControl::ItemAlignment::right;
    };
    list.columnAlignmentEvent.add([alignmentOf](auto&, std::uint64_t column) { return alignmentOf(column); });
    list.itemAlignmentEvent.add([alignmentOf](auto&, zuq::ui::ListControl::ItemInfo const& info)
                                { return alignmentOf(info.column); });
    list.itemTextEvent.add(
        [rows](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            return info.row < rows->size() && info.column < s_columnCount ? (*rows)[info.row][info.column]
                                                                          : std::string();
        });
    // Plenty of a fruit shows in bold; a weight that is no weight in red.
    list.itemStyleEvent.add(
        [rows](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            zuq::ui::ListControl::ItemStyle style;
            if (info.row >= rows->size())
                return style;
            auto const& row = (*rows)[info.row];
            // Decided by the count, so it applies to all cells of the row: 45 makes Elderberry
            // bold, 12 leaves Apple plain. `atoi` gives 0 for text that is not a number, so such a
            // count is never bold.
            style.bold = std::atoi(row[2].c_str()) >= s_heavyCount;
            // Any text with a "g" passes as a weight, "250 g" and "1.5 kg" alike; the "-2" of date
            // does not and turns red. Only the weight cell is coloured.
            if (info.column == s_weightColumn && row[1].find('g') == std::string::npos)
                style.setColour(zuq::attr::Colour(200, 0, 0));
            return style;
        });
    auto* ripe = &state.ripe;
    list.cellCheckStateEvent.add(
        [ripe](auto&, zuq::ui::ListControl::ItemInfo const& info) -> std::optional<zuq::ui::CheckState>
        {
            // No value means that the cell has no check box, as opposed to an unchecked one.
            if (info.column != s_ripeColumn || info.row >= ripe->size())
                return std::nullopt;
            return (*ripe)[info.row] ? zuq::ui::CheckState::checked : zuq::ui::CheckState::unchecked;
        });
}

// Every selection, check and sort is reported on the page.
void connectReports(zuq::ui::ListControl& list, PageState& state)
{
    auto* ripe = &state.ripe;
    auto* shownTo = &state;
    list.itemSelectedEvent.add(
        [shownTo](auto&, zuq::ui::ListControl::ItemInfo const& info)
        {
            // The column is named only when the event knows it.
            report(*shownTo,
                   "Selected row " + std::to_string(info.row) +
                       (info.columnKnown ? ", column " + std::to_string(info.column) : std::string()));
        });
    list.checkBoxClickedEvent.add(
        [ripe, shownTo](auto&, zuq::ui::ListControl::ItemInfo const& info, zuq::ui::CheckState checked)
        {
            // The click has to be stored, since `cellCheckStateEvent` reads the mark from `ripe`
            // when the cell is drawn.
            if (info.row < ripe->size())
                (*ripe)[info.row] = checked == zuq::ui::CheckState::checked;
            report(*shownTo, "Row " + std::to_string(info.row) +
                                 (checked == zuq::ui::CheckState::checked ? " ripe" : " not ripe"));
        });
    list.columnHeaderClickedEvent.add(
        [shownTo](auto&, std::size_t column)
        { report(*shownTo, "Sorted by " + std::string(shownTo->names[column])); });
}

// Cells are edited in place: weights from a drop-down, the rest in an
// edit box; an accepted text is written back.
void connectEditing(zuq::ui::ListControl& list, PageState& state)
{
    auto* rows = &state.rows;
    auto* shownTo = &state;
    list.labelEditBeginEvent.add(
        [](auto&, zuq::ui::ListControlLabelEditBeginParams const& params)
        {
            using Type = zuq::ui::listlabeledit::LabelEditType;
            // Ripe holds a check box and no text, so editing is refused there.
            if (params.column == s_ripeColumn)
                return zuq::ui::ListControlLabelEditBeginAnswer{Type::cancel, {}};
            if (params.column == s_weightColumn)
                return zuq::ui::ListControlLabelEditBeginAnswer{Type::dropDown,
                                                                {s_weights.begin(), s_weights.end()}};
            return zuq::ui::ListControlLabelEditBeginAnswer{Type::editBox, {}};
        });
    list.labelEditEndEvent.add(
        [rows, shownTo](auto&, zuq::ui::ListControlLabelEditEndParams const& params)
        {
            if (!params.isAccepted())
                return;
            // A choice from the drop-down arrives as an index: 1 gives "0.75 kg". Without a usable
            // index the typed text is taken.
            auto const& index = params.getSelectedIndex();
            std::string const text =
                index && *index < s_weights.size() ? s_weights[*index] : params.getText();
            // The text goes into each item the edit covers, not just one. Ripe and rows out of
            // range are skipped.
            for (auto const& item : params.getItems())
                if (item.row < rows->size() && item.column < s_ripeColumn)
                    (*rows)[item.row][item.column] = text;
            // The texts were changed behind the control's back, so it has to redraw to fetch them
            // again.
            if (auto* control = shownTo->list->listInterface())
                control->redrawAllItems();
            report(*shownTo, "Edited: " + text);
        });
}

void makeList(HWND page, HINSTANCE instance, PageState& state)
{
    // LVS_OWNERDRAWFIXED makes the list ask its parent for the row height and for the drawing of
    // rows, which arrive in `pageProcedure` as WM_MEASUREITEM and WM_DRAWITEM.
    HWND const hwnd =
        CreateWindowExW(0, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS |
                            LVS_OWNERDRAWFIXED,
                        scaled(s_margin), scaled(s_margin), scaled(s_listWidth), scaled(s_listHeight), page,
                        reinterpret_cast<HMENU>(INT_PTR{FruitList}), instance, nullptr);
    ListView_SetExtendedListViewStyle(hwnd, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    auto list = std::make_shared<zuq::ui::ListControl>();
    list->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    // The handlers are connected before columns and rows are set, so the control has answers as
    // soon as it asks for names, alignments or texts.
    connectCells(*list, state);
    connectReports(*list, state);
    connectEditing(*list, state);
    if (auto* control = list->listInterface())
    {
        control->setColumnCount(s_columnCount, false, nullptr);
        for (std::size_t column = 0; column < s_columnCount; ++column)
            control->setColumnWidthInPixels(column, scaled(column == 0 ? s_nameColumnWidth : s_columnWidth));
        control->setCheckBoxColumn(s_ripeColumn, true, zuq::ui::CheckBoxAlignment::left, nullptr, nullptr);
        control->setItemCount(state.rows.size(), 0);
    }
    // The edit handler reaches the control through `state.list`, so this has to be set before a
    // user can edit.
    state.list = std::move(list);
}

// A tile shading from one hue at the top to a lighter one at the bottom.
zuq::Image makeTile(std::size_t index)
{
    zuq::Image tile;
    auto* pixels = tile.pImageInterface();
    if (pixels == nullptr || !pixels->boCreateBitmap(s_tileSize.width, s_tileSize.height))
        return tile;
    // Steps evenly round the colour circle from 0 to 8/9. It stops short of 1, which would be the
    // same red as 0.
    double const hue = static_cast<double>(index) / s_tileCount;
    for (unsigned y = 0; y < s_tileSize.height; ++y)
    {
        // Runs from 0.35 in the top line to about 0.74 in the last one (y = 47).
        double const lightness = 0.35 + 0.4 * y / s_tileSize.height;
        auto const colour = zuq::attr::fromHsl(zuq::attr::ColourHsl{hue, 0.7, lightness});
        for (unsigned x = 0; x < s_tileSize.width; ++x)
            pixels->boPixelSet(x, y, colour);
    }
    return tile;
}

// An image view: tiles laid out in a grid, each framed.
void makeTileView(HWND page, HINSTANCE instance, PageState& state)
{
    // Below the list and the button, with a margin before each and one after: 36 + 300 + 28 = 364
    // at 96 DPI.
    int const top = scaled(3 * s_margin + s_listHeight + s_buttonHeight);
    HWND const hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_ICON,
                                      scaled(s_margin), top, scaled(s_listWidth), scaled(s_imageViewHeight),
                                      page, reinterpret_cast<HMENU>(INT_PTR{TileView}), instance, nullptr);
    auto tiles = std::make_shared<zuq::ui::ListControl>();
    tiles->attach(zuq::platform::windows::WindowHandle(hwnd), true);
    auto* control = tiles->listInterface();
    // Leaves `state.tiles` null, which is why WM_DESTROY tests it.
    if (control == nullptr)
        return;
    state.tileImages.reserve(s_tileCount);
    for (std::size_t i = 0; i < s_tileCount; ++i)
        state.tileImages.push_back(makeTile(i));
    // Built in a second pass, because an address taken while `tileImages` was still growing could
    // be left dangling by a reallocation.
    std::vector<zuq::ui::ListControlImageElem> elements;
    elements.reserve(state.tileImages.size());
    for (auto const& image : state.tileImages)
        elements.push_back({&image});
    control->setImageList(elements, s_tileSize);
    control->setImageBorderColour(zuq::attr::Colour(40, 40, 40));
    state.tiles = std::move(tiles);
}

void toggleColumn(PageState& state)
{
    auto const& header = state.list->getHeader();
    if (header == nullptr)
        return;
    // Read once before the change, so the action and the reported text agree.
    bool const visible = header->isColumnVisible(s_hideableColumn);
    visible ? state.list->hideColumn(s_hideableColumn) : state.list->showColumn(s_hideableColumn);
    report(state, visible ? "Count column hidden" : "Count column shown");
}

// Owner-drawn rows are as tall as the list's text where the list draws it.
// The list asks while it is being made, before the page knows it.
void measureRow(HWND page, MEASUREITEMSTRUCT& item)
{
    HWND const list = GetDlgItem(page, static_cast<int>(item.CtlID));
    if (item.CtlType != ODT_LISTVIEW || list == nullptr)
        return;
    int const text = textHeightOf(list, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    // A height of 0 means the font could not be measured; the height already in `item` is then
    // kept.
    if (text > 0)
        item.itemHeight = static_cast<UINT>(
            text + zuq::platform::windows::ListControlImpl::iTextPosVerticalOffset() + s_rowSpace);
}

LRESULT CALLBACK pageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* state = stateOf(page);
    switch (message)
    {
    // The tile view's custom draw is tried first. If it gives no answer, the notification goes on
    // to the processor, and from there to DefWindowProcW when that does not handle it either.
    case WM_NOTIFY:
        // The tiles' frames are drawn in custom draw, as in a dialog.
        if (auto& header = *reinterpret_cast<NMHDR*>(lParam);
            header.code == NM_CUSTOMDRAW && header.idFrom == TileView)
            if (auto const answer = zuq::platform::windows::DialogCallback::vOnListControlCustomDrawProcess(
                    reinterpret_cast<NMLVCUSTOMDRAW&>(header)))
                return *answer;
        // A dialog hands its list notifications to the processor first;
        // this page does the same.
        if (auto const answer = zuq::platform::windows::ListControlNotificationProcessor::processNotification(
                page, *reinterpret_cast<NMHDR*>(lParam));
            answer.first)
            return answer.second.value_or(0);
        break;
    case WM_MEASUREITEM: measureRow(page, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_DRAWITEM:
        // Rows are owner-drawn in their styles and with their check boxes, as
        // a dialog draws them.
        return zuq::platform::windows::DialogCallback::iOnDrawItem(page, wParam,
                                                                   reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_COMMAND:
        // The low word is the control's id. `state` is null while the page is being built.
        if (LOWORD(wParam) == HideColumnButton && state != nullptr)
            toggleColumn(*state);
        return 0;
    case WM_DESTROY:
        if (state != nullptr)
        {
            // A parent gets WM_DESTROY before its children are destroyed, so both list windows
            // still exist when they are detached.
            state->list->detach(false);
            if (state->tiles != nullptr)
                state->tiles->detach(false);
            // Cleared before the delete: the children are destroyed afterwards and can still send
            // messages to the page, which must then find null and not a freed state.
            SetWindowLongPtrW(page, GWLP_USERDATA, 0);
            delete state;
        }
        return 0;
    default: break;
    }
    return DefWindowProcW(page, message, wParam, lParam);
}

} // namespace

HWND createListPage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = pageProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = s_className;
    // For a second page the class already exists and this call fails without harm; the first
    // registration still serves, so the result is not needed.
    RegisterClassW(&windowClass);

    // Created without a size and without WS_VISIBLE; the caller has to place and show it.
    HWND const page =
        CreateWindowExW(0, s_className, L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
    auto state = std::make_unique<PageState>();
    state->showEvent = std::move(showEvent);
    makeList(page, instance, *state);
    makeTileView(page, instance, *state);
    // Ownership passes to the window here. Only the pointer is released and the object does not
    // move, so the pointers held by the event handlers stay valid.
    SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state.release()));

    HWND const button = CreateWindowExW(
        0, L"BUTTON", L"Hide or show the Count column", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
        scaled(s_margin), scaled(2 * s_margin + s_listHeight), scaled(s_buttonWidth), scaled(s_buttonHeight),
        page, reinterpret_cast<HMENU>(INT_PTR{HideColumnButton}), instance, nullptr);
    // Without this the button would use the system font.
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return page;
}

} // namespace zuq::gallery
