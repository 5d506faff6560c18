#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/Controls/ListControl/ListRowOrder.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ListControl.h"

#include <memory>

namespace zuq::platform::windows
{

// Built on the stack for one forwarded list operation: the list view, the
// control's own interface and a reference that keeps the user-interface
// list control alive for the length of the call.
struct ListControlData
{
    WindowHandle handle;
    zuq::ui::ListControlInterface* control = nullptr;
    std::shared_ptr<zuq::ui::ListControl> uiList;
    // The control's row positions; null: every lookup asks the list view.
    ListRowOrder* rows = nullptr;
    // The list view's own procedure, for bulk row reads; null: send.
    WNDPROC direct = nullptr;

    HWND hwnd() const { return handle.get(); }
};

// The record for a user-interface list control attached to a platform list
// (the dialog procedure routes its drawing through one); the handle is
// null when the control is not attached.
ZUQ_PLATFORM_API ListControlData makeListControlData(std::shared_ptr<zuq::ui::ListControl> const& list);

// The image view's geometry, in pixels.
struct ListControlImageViewData
{
    unsigned imageWidth = 0;
    unsigned imageHeight = 0;
    unsigned horizontalSpacing = 20;
    unsigned verticalSpacing = 13;
    unsigned columnCount = 4;
};

} // namespace zuq::platform::windows
