#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"
#include "Ui/Controls/ListControl.h"
#include "Ui/Controls/ListControlHeader.h"
#include "Ui/Window/LabelEditState.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace zuq::platform::windows
{

class ListControlLabelEditer;

// Turns the WM_NOTIFY messages of list views and their headers into calls on
// the user-interface list control and its header. The dialog procedure hands
// it every WM_NOTIFY first; it claims every list-view notification.
class ZUQ_PLATFORM_API ListControlNotificationProcessor
{
public:
    // {handled, the message result to set (empty: leave it alone)}.
    using Answer = std::pair<bool, std::optional<LRESULT>>;

    static Answer processNotification(HWND dialog, NMHDR& header);
    // The part for the header codes (NM_CLICK, NM_RELEASEDCAPTURE and the
    // track, divider and changed-item codes); a list view hands its header's
    // notifications here itself.
    static Answer processHeaderNotification(NMHDR& header);

    // Gives a list view's notification to the cell editor's scroll repair.
    static void labelEditHorizontalScrollCheck(NMHDR& header);
    // The cell editor registered in `state`; throws std::runtime_error when
    // there is none or it is of another kind (the factory was not started).
    static ListControlLabelEditer& getListControlLabelEditer(zuq::ui::LabelEditState& state);

    static std::shared_ptr<zuq::ui::ListControl> listControlFromWindowHandle(WindowHandle const& handle);
    static std::shared_ptr<zuq::ui::ListControlHeader>
    listControlHeaderFromWindowHandle(WindowHandle const& handle);

private:
    // The last click on a list view, to swallow the selection notifications
    // of a repeated click on the same row within a second.
    struct LastClick
    {
        HWND list = nullptr;
        int row = 0;
        bool remembered = false;
        std::int64_t nanoseconds = 0;
    };

    static std::optional<LRESULT> onGetDispInfo(NMLVDISPINFOW& info);
    static LRESULT onBeginLabelEdit(NMLVDISPINFOW const& info);
    // Ends a running cell edit of `list` unaccepted, unless a scroll repair
    // is pending for it.
    static void stopActiveCellEdit(HWND list);
    static std::optional<LRESULT> onItemChanged(NMLISTVIEW const& change);
    static LRESULT onStateChanged(NMLVODSTATECHANGE const& change);
    static void onLinkClick(NMLVLINK const& link);
    static bool isRepeatedClick(NMLISTVIEW const& change);
    static std::int64_t steadyNanoseconds();

    static LastClick s_lastClick;
    static bool s_boNarrowColumnTracked;
};

} // namespace zuq::platform::windows
