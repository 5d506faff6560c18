#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>

namespace zuq::ui
{
class TreeControl;
}

namespace zuq::platform::windows
{

// Custom drawing of tree views for the dialog procedure: the user-interface
// tree control draws through its custom-draw handler, additionally selected
// items look selected, item text takes the node's colour, and expand
// triangles replace the tree view's buttons. No value: default processing.
class ZUQ_PLATFORM_API TreeControlCustomDrawer
{
public:
    static std::optional<LRESULT> onCustomDraw(NMTVCUSTOMDRAW& draw);

private:
    static std::optional<LRESULT> onItemPrePaintAdditionallySelectedItem(NMTVCUSTOMDRAW& draw);
    static void drawExpandBox(zuq::ui::TreeControl& tree, HWND hwnd, HDC dc, HTREEITEM item);
};

} // namespace zuq::platform::windows
