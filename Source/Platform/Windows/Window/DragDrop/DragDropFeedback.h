#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/DragDrop/DragDropFeedback.h"

#include <windows.h>

namespace zuq::platform::windows
{

// The feedback objects that a drop source gives its handler. Each works on
// the control the data was dragged from, at the cursor. A source control
// without interface throws "Window interface not set".

class ZUQ_PLATFORM_API ListBoxDropIndicatorDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::ListBoxTransferData>
{
public:
    void onFeedback(zuq::ui::ListBoxTransferData const& data, zuq::ui::DropAction action) override;
    void onEndDrag(zuq::ui::ListBoxTransferData const& data, zuq::ui::DropAction action) override;
};

class ZUQ_PLATFORM_API ListViewDropIndicatorDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::ListViewTransferData>
{
public:
    void onFeedback(zuq::ui::ListViewTransferData const& data, zuq::ui::DropAction action) override;
    void onEndDrag(zuq::ui::ListViewTransferData const& data, zuq::ui::DropAction action) override;
};

class ZUQ_PLATFORM_API TreeViewDropIndicatorDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::TreeViewTransferData>
{
public:
    void onFeedback(zuq::ui::TreeViewTransferData const& data, zuq::ui::DropAction action) override;
    void onEndDrag(zuq::ui::TreeViewTransferData const& data, zuq::ui::DropAction action) override;
};

// Scrolls by 10 pixels while the cursor is within 30 pixels of the top or 25
// of the bottom of the list view.
class ZUQ_PLATFORM_API ListViewAutoScrollDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::ListViewTransferData>
{
public:
    void onFeedback(zuq::ui::ListViewTransferData const& data, zuq::ui::DropAction action) override;
};

// Brings the item above or below the one under the cursor into view while
// the cursor is within 10 pixels of the top or 30 of the bottom.
class ZUQ_PLATFORM_API TreeViewAutoScrollDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::TreeViewTransferData>
{
public:
    void onFeedback(zuq::ui::TreeViewTransferData const& data, zuq::ui::DropAction action) override;
};

// Selects the item under the cursor; the drop highlight goes when the drag ends.
class ZUQ_PLATFORM_API TreeViewAutoSelectDragDropFeedback
    : public zuq::ui::DragDropFeedback<zuq::ui::TreeViewTransferData>
{
public:
    void onFeedback(zuq::ui::TreeViewTransferData const& data, zuq::ui::DropAction action) override;
    void onEndDrag(zuq::ui::TreeViewTransferData const& data, zuq::ui::DropAction action) override;
};

// The native window of a dragged data's source control.
HWND sourceWindowOf(zuq::ui::TransferData const& data);

} // namespace zuq::platform::windows
