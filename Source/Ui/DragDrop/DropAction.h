#pragma once

#include <set>

namespace zuq::ui
{

// What a drop does with the dragged data.
enum class DropAction : int
{
    none = 0,
    move = 1,
    copy = 2,
    link = 3,
};

// Key and button state handed to drop targets with each position.
enum DropKeyFlags : int
{
    dropLeftButton = 1,
    dropRightButton = 2,
    dropMiddleButton = 4,
    dropControl = 8,
    dropShift = 16,
    dropAlt = 32,
};

// The visual help a drag source asks for while its data is dragged.
enum class FeedbackKind : int
{
    dropIndicator = 0, // an insert line where the drop would go
    autoScroll = 1,    // scrolling near the edges of the view
    autoSelect = 2,    // selecting the tree item under the cursor
};

} // namespace zuq::ui
