// The property grid: adding and painting its rows against a bare two-column
// list view of as many rows, how that grows with ten times the rows, and
// what a repaint costs with many rows against few.
#include "BareList.h"
#include "BenchFactory.h"
#include "Rows.h"
#include "Timing.h"

#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

#include <commctrl.h>

#include <memory>
#include <string>

namespace zuq::bench
{
namespace
{

constexpr std::size_t s_fewRows = 200;
constexpr std::size_t s_rows = 2'000;
constexpr std::size_t s_manyRows = 20'000;
constexpr int s_gridId = 100;
constexpr int s_columnWidth = 160;
constexpr int s_repaints = 20;
constexpr wchar_t s_parentClass[] = L"ZuqBenchGridParent";

HWND s_bareList = nullptr;

std::wstring nameOf(std::size_t row)
{
    return L"Property " + std::to_wstring(row);
}

// Answers the bare list's texts: the name, and the row number as the value.
LRESULT CALLBACK parentProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY)
    {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        if (header.hwndFrom == s_bareList && header.code == LVN_GETDISPINFOW)
        {
            auto& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            if ((item.mask & LVIF_TEXT) != 0)
            {
                auto const row = static_cast<std::size_t>(item.lParam);
                std::wstring const text = item.iSubItem == 0 ? nameOf(row) : std::to_wstring(row);
                lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
            }
            return 0;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A visible window with a property grid of the library beside a bare list.
class Stage
{
public:
    Stage()
    {
        ui::details::WindowInterfaceFactory::setCurrent(&m_factory);
        m_window = createStageWindow(s_parentClass, parentProcedure);
        platform::windows::WindowHandle const parent(m_window);
        using Flags = ui::details::WindowInterfaceFactory::CreationFlags;
        m_grid = std::make_shared<ui::PropertyGridControl>();
        m_grid->create(&parent, "PropertyGridControl", Flags::visible, 0, {0, 0, 340, 460}, s_gridId);
        SendMessageW(gridWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
        s_bareList = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 350, 0, 340,
                                     460, m_window, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(s_bareList, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
        for (int column = 0; column < 2; ++column)
        {
            LVCOLUMNW entry{};
            entry.mask = LVCF_WIDTH;
            entry.cx = s_columnWidth;
            ListView_InsertColumn(s_bareList, column, &entry);
        }
    }
    ~Stage()
    {
        m_grid->detach(true);
        m_grid.reset();
        DestroyWindow(m_window);
        s_bareList = nullptr;
        ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    }
    Stage(Stage const&) = delete;
    Stage& operator=(Stage const&) = delete;

    ui::PropertyGridControlInterface& grid() { return *m_grid->propertyGridInterface(); }
    HWND gridWindow() const
    {
        return platform::windows::WindowHandle::hWndFromHandle(m_grid->getInterface().getWindowHandle());
    }

    // What a host does to fill a grid: every row added without a layout or
    // a repaint of its own, then one layout and one paint.
    void fillGrid(std::size_t rows)
    {
        for (std::size_t row = 0; row < rows; ++row)
        {
            auto property =
                ui::PropertyGridProperty::createValueProperty(ui::PropertyGridProperty::ValueType::intType);
            property.setName("Property " + std::to_string(row));
            property.setValue(static_cast<int>(row), true);
            std::size_t index = 0;
            grid().addProperty(property, index, false, false);
        }
        grid().adjustLayout();
        paintNow(gridWindow());
    }

private:
    BenchFactory m_factory;
    HWND m_window = nullptr;
    std::shared_ptr<ui::PropertyGridControl> m_grid;
};

double fillGridMs(std::size_t rows, bool& filled)
{
    Stage stage;
    double const ms = millisecondsOf([&] { stage.fillGrid(rows); });
    filled = stage.grid().getPropertyCount() == rows;
    return ms;
}

double repaintGridMs(std::size_t rows, bool& filled)
{
    Stage stage;
    stage.fillGrid(rows);
    filled = stage.grid().getPropertyCount() == rows;
    return millisecondsOf(
        [&]
        {
            for (int i = 0; i < s_repaints; ++i)
                paintNow(stage.gridWindow());
        });
}

Measurement runAddAndPaint()
{
    Stage stage;
    Measurement m;
    m.libraryMs = millisecondsOf([&] { stage.fillGrid(s_rows); });
    m.bareMs = millisecondsOf(
        [&]
        {
            fillBareList(s_bareList, s_rows);
            paintNow(s_bareList);
        });
    m.sameResult = stage.grid().getPropertyCount() == s_rows &&
                   static_cast<std::size_t>(ListView_GetItemCount(s_bareList)) == s_rows;
    return m;
}

// The library against itself: `measure` with many rows as the library's
// time, with few as the "bare" one.
Measurement compareRowCounts(double (*measure)(std::size_t, bool&), std::size_t many, std::size_t few)
{
    bool manyDone = false, fewDone = false;
    Measurement m;
    m.libraryMs = measure(many, manyDone);
    m.bareMs = measure(few, fewDone);
    m.sameResult = manyDone && fewDone;
    return m;
}

Measurement runGrowth()
{
    return compareRowCounts(&fillGridMs, s_manyRows, s_rows);
}

Measurement runRepaint()
{
    return compareRowCounts(&repaintGridMs, s_manyRows, s_fewRows);
}

RowRegistration const s_addAndPaint{"grid: add and paint 2,000 / list", 1.0 / 2.0, runAddAndPaint};
RowRegistration const s_growth{"grid: add and paint 20,000 / 2,000", 1.0 / 12.0, runGrowth};
RowRegistration const s_repaint{"grid: repaint 20,000 rows / 200", 1.0 / 1.2, runRepaint};

} // namespace
} // namespace zuq::bench
