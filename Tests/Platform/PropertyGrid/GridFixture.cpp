/*
 * Builds and takes down the grids that the tests work on, and leads from a user-interface grid or
 * row to the window and MFC objects behind it. A grid can be created only while a started factory
 * is the current one, so SetUp installs one per test and TearDown removes it after the grids are
 * detached. Tests make rows with makeRow and makeGroup, pass them to addRow, and use the handle it
 * answers for mfcRow and valuePoint. Before the first test, warmUpGrids runs through the same
 * steps with a factory and a host window of its own.
 */
#include "GridFixture.h"
#include "Gallery/PopupMenuHost.h"

#include "Core/Unit/SiUnit.h"
#include "Mfc/VisualManager/GlobalData.h"

#include <utility>

namespace zuq::test
{

using zuq::platform::windows::WindowHandle;
using Flags = zuq::ui::details::WindowInterfaceFactory::CreationFlags;

bool GridFactory::boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position,
                                  int& selected, zuq::ui::WindowHandle const& owner)
{
    return zuq::gallery::showPopupMenu(menu, position, selected, owner);
}

void warmUpGrids()
{
    // The flag is set before the work starts, so the body runs once per process and later calls
    // return at once.
    static bool s_done = false;
    if (std::exchange(s_done, true))
        return;
    GetGlobalData();
    // The handles are not kept: system cursors are shared, and loading them once is all that is
    // wanted.
    LoadCursorW(nullptr, IDC_SIZEWE);
    LoadCursorW(nullptr, IDC_SIZENS);
    GridFactory factory;
    zuq::ui::details::WindowInterfaceFactory::setCurrent(&factory);
    factory.vSystemStart();
    // The warm-up runs before HostTest::SetUp, so it brings its own parent window and destroys it
    // again.
    HWND const host = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                      nullptr, nullptr, nullptr);
    // The sizes of the tests' grids: scroll bars are drawn per size.
    for (zuq::ui::WindowPlacement const placement :
         {zuq::ui::WindowPlacement{10, 10, 301, 240}, zuq::ui::WindowPlacement{8, 8, 300, 150}})
    {
        auto grid = createGrid(host, placement);
        zuq::ui::PropertyGridProperty lastRow;
        for (int i = 0; i < 40; ++i)
            lastRow = addRow(*grid, makeRow("Row", i));
        UpdateWindow(hwndOf(*grid));
        // 40 rows are more than either grid can show, so bringing the last one into view scrolls
        // the list, and the next UpdateWindow paints it scrolled.
        grid->propertyGridInterface()->ensureThatPropertyIsVisible(lastRow, false);
        UpdateWindow(hwndOf(*grid));
        // Editing row after row scrolls with an editor open.
        auto& control = *grid->propertyGridInterface();
        for (std::size_t i = 0; i < control.getPropertyCount(); ++i)
        {
            zuq::ui::PropertyGridProperty row;
            control.getProperty(i, row);
            control.editProperty(row);
            pumpMessages();
        }
        control.endPropertyEditing(false);
        auto choice = makeRow("Choice", std::string("a"));
        // An option makes this a row with a list to choose from, which OnClickButton below then
        // opens.
        choice.addOption("a");
        auto chosen = addRow(*grid, std::move(choice));
        grid->propertyGridInterface()->setHeaderDisplayState(true);
        UpdateWindow(hwndOf(*grid));
        grid->propertyGridInterface()->editProperty(chosen);
        mfcRow(chosen)->OnClickButton(CPoint());
        pumpMessages();
        grid->propertyGridInterface()->endPropertyEditing(false);
        pumpMessages();
        // The grid is detached while its parent still exists; the host is destroyed only after
        // both sizes are done.
        grid->detach(true);
    }
    DestroyWindow(host);
    pumpMessages();
    factory.vSystemStop();
    // `factory` is a local object, so it must not stay the current one after this function
    // returns.
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
}

std::shared_ptr<zuq::ui::PropertyGridControl> createGrid(HWND parent, zuq::ui::WindowPlacement placement)
{
    auto grid = std::make_shared<zuq::ui::PropertyGridControl>();
    WindowHandle const parentHandle(parent);
    grid->create(&parentHandle, "PropertyGridControl", Flags::visible | Flags::tabStop, 0, placement,
                 s_gridId);
    // A grid whose creation failed is answered all the same, only without a font, so a caller can
    // still ask isAttached.
    if (grid->isAttached())
        SendMessageW(hwndOf(*grid), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
    return grid;
}

HWND hwndOf(zuq::ui::Window& window)
{
    return WindowHandle::hWndFromHandle(window.getInterface().getWindowHandle());
}

zuq::platform::windows::PropertyGridControl& platformOf(zuq::ui::PropertyGridControl& grid)
{
    // The cast is to a reference, so an interface of another class throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<zuq::platform::windows::PropertyGridControl&>(grid.getInterface());
}

zuq::platform::windows::PropertyGridControlImpl& implOf(zuq::ui::PropertyGridControl& grid)
{
    return *platformOf(grid).grid();
}

// A row already in a grid is found as the existing property, one not yet added as the new
// property. Null comes back when the handle has neither.
CMFCPropertyGridProperty* mfcRow(zuq::ui::PropertyGridProperty const& property)
{
    return dynamic_cast<CMFCPropertyGridProperty*>(property.getExistingProperty() != nullptr
                                                       ? property.getExistingProperty()
                                                       : property.getNewProperty());
}

namespace
{

zuq::ui::PropertyGridProperty named(zuq::ui::PropertyGridProperty::ValueType type, std::string const& name)
{
    auto property = zuq::ui::PropertyGridProperty::createValueProperty(type);
    property.setName(name);
    return property;
}

} // namespace

// The type of the second argument chooses the overload and with it the row's value type: 7 makes
// an int row, 1.5 a double row.
zuq::ui::PropertyGridProperty makeRow(std::string const& name, int value)
{
    auto property = named(zuq::ui::PropertyGridProperty::ValueType::intType, name);
    property.setValue(value, true);
    return property;
}

zuq::ui::PropertyGridProperty makeRow(std::string const& name, double value)
{
    auto property = named(zuq::ui::PropertyGridProperty::ValueType::doubleType, name);
    property.setValue(value, true);
    return property;
}

zuq::ui::PropertyGridProperty makeRow(std::string const& name, std::string const& value)
{
    auto property = named(zuq::ui::PropertyGridProperty::ValueType::stringType, name);
    property.setValue(value, true);
    return property;
}

zuq::ui::PropertyGridProperty makeGroup(std::string const& name, std::string const& id)
{
    auto group = zuq::ui::PropertyGridProperty::createGroup(name);
    group.setId(id);
    return group;
}

zuq::ui::PropertyGridProperty addRow(zuq::ui::PropertyGridControl& grid,
                                     zuq::ui::PropertyGridProperty property)
{
    // The pointer is read before the row is handed over. The handle answered then refers to it as
    // an existing row, which is where mfcRow looks first.
    auto* const row = property.getNewProperty();
    std::size_t index = 0;
    grid.propertyGridInterface()->addProperty(property, index, true, true);
    zuq::ui::PropertyGridProperty handle;
    handle.setExistingProperty(row);
    return handle;
}

zuq::unit::UnitBase const* millimetres()
{
    // The unit is looked up in the registry, so the length quantity has to be registered first.
    zuq::unit::registerStandardQuantity<zuq::unit::Length>();
    return zuq::unit::Registry::findUnit(zuq::unit::s_lengthKind, zuq::unit::s_millimetre);
}

POINT valuePoint(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row)
{
    auto& impl = implOf(grid);
    // Geometry is laid out on demand: a paint places the rows.
    UpdateWindow(impl.m_hWnd);
    CRect const rect = mfcRow(row)->GetRect();
    // The point is in client coordinates of the grid: 20 pixels into the value column, at half the
    // row's height. A row from 40 to 56 beside a name column of 120 gives (140, 48).
    return {impl.GetLeftColumnWidth() + 20, rect.top + rect.Height() / 2};
}

void GridTest::SetUp()
{
    // Comes before the base class's SetUp, so that objects made once per process already exist
    // when the test's own set-up begins.
    warmUpGrids();
    HostTest::SetUp();
    m_factory = std::make_unique<GridFactory>();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(m_factory.get());
    m_factory->vSystemStart();
}

void GridTest::TearDown()
{
    // The steps undo SetUp in reverse: grids are detached and released and their pending messages
    // handled while the factory still runs. It then stops, ceases to be current and is destroyed,
    // before the host goes.
    for (auto const& grid : m_grids)
        grid->detach(true);
    m_grids.clear();
    pumpMessages();
    m_factory->vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    m_factory.reset();
    HostTest::TearDown();
}

std::shared_ptr<zuq::ui::PropertyGridControl> GridTest::makeGrid(zuq::ui::WindowPlacement placement)
{
    auto grid = createGrid(hostWindow(), placement);
    // The fixture shares ownership, so TearDown can detach the grid even after the test's own
    // pointer is gone.
    m_grids.push_back(grid);
    return grid;
}

} // namespace zuq::test
