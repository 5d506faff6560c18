#pragma once

#include "Support/Input.h"
#include "Support/TestHost.h"

#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridControl.h"
#include "Platform/Windows/Window/Controls/PropertyGrid/PropertyGridProperty.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Platform/Windows/Window/WindowInterfaceFactory.h"
#include "Core/Unit/UnitBase.h"
#include "Ui/Controls/PropertyGrid/PropertyGridControl.h"
#include "Ui/Controls/PropertyGrid/PropertyGridProperty.h"

#include <memory>
#include <string>

namespace zuq::test
{

constexpr int s_gridId = 140;

// The host's factory as a host derives it: it supplies the program instance.
class GridFactory : public zuq::platform::windows::WindowInterfaceFactory
{
public:
    GridFactory() { m_programInstance = GetModuleHandleW(nullptr); }
    std::shared_ptr<zuq::ui::Dialog> pDialogFromHandle(zuq::ui::WindowHandle const&, bool) override
    {
        return nullptr;
    }
    // A real popup menu at `position` (screen coordinates), as a host
    // shows one; true when an entry was chosen.
    bool boPopupMenuShow(zuq::ui::PopupMenu const& menu, zuq::ui::Position const& position, int& selected,
                         zuq::ui::WindowHandle const& owner) override;
};

// The process's shared fonts, brushes and the system's caches of scroll
// bars, headers, edits and drop-down lists, made once before a test counts
// GDI objects.
void warmUpGrids();

// A user-interface grid made through the factory under `parent`.
std::shared_ptr<zuq::ui::PropertyGridControl> createGrid(HWND parent, zuq::ui::WindowPlacement placement);
HWND hwndOf(zuq::ui::Window& window);
zuq::platform::windows::PropertyGridControl& platformOf(zuq::ui::PropertyGridControl& grid);
zuq::platform::windows::PropertyGridControlImpl& implOf(zuq::ui::PropertyGridControl& grid);
// The MFC row behind a handle's row.
CMFCPropertyGridProperty* mfcRow(zuq::ui::PropertyGridProperty const& property);

// A new value row with a name and a value; a group with a name.
zuq::ui::PropertyGridProperty makeRow(std::string const& name, int value);
zuq::ui::PropertyGridProperty makeRow(std::string const& name, double value);
zuq::ui::PropertyGridProperty makeRow(std::string const& name, std::string const& value);
// A new group with an id (none when empty) holding `rows`, in order.
zuq::ui::PropertyGridProperty makeGroup(std::string const& name, std::string const& id);
template<typename... Rows>
zuq::ui::PropertyGridProperty makeGroup(std::string const& name, std::string const& id, Rows... rows)
{
    auto group = makeGroup(name, id);
    (group.addChildProperty(rows), ...);
    return group;
}
// Adds `property` as a top-level row and answers a handle of it.
zuq::ui::PropertyGridProperty addRow(zuq::ui::PropertyGridControl& grid,
                                     zuq::ui::PropertyGridProperty property);

// The display unit of the tests' lengths.
zuq::unit::UnitBase const* millimetres();

// Where a person clicks a row's value.
POINT valuePoint(zuq::ui::PropertyGridControl& grid, zuq::ui::PropertyGridProperty const& row);

// A started factory, made current, and the host window as the grids' parent.
class GridTest : public HostTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    GridFactory& factory() { return *m_factory; }
    // A grid in the host window, detached when the test ends.
    std::shared_ptr<zuq::ui::PropertyGridControl> makeGrid(zuq::ui::WindowPlacement placement = {10, 10, 301,
                                                                                                 240});

private:
    std::unique_ptr<GridFactory> m_factory;
    std::vector<std::shared_ptr<zuq::ui::PropertyGridControl>> m_grids;
};

} // namespace zuq::test
