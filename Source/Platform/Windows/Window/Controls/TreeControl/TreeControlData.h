#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>

namespace zuq::ui
{
class TreeControl;
class TreeControlInterface;
} // namespace zuq::ui

namespace zuq::platform::windows
{

class TreeControlImpl;

// What one forwarded tree operation needs of its control: built on the
// stack for the call and gone when it returns.
struct ZUQ_PLATFORM_API TreeControlData
{
    WindowHandle* handle = nullptr;
    zuq::ui::TreeControlInterface* control = nullptr;
    std::shared_ptr<zuq::ui::TreeControl>* uiTree = nullptr;
    // May set the comparator and its parameter before children are sorted.
    std::function<void(TVSORTCB&)> sortHook;
    bool* normalImageListCreated = nullptr;
    bool* stateImageListCreated = nullptr;
    // The tree view's own procedure below the platform window's subclass;
    // null when it is not subclassed.
    WNDPROC treeViewProcedure = nullptr;

    HWND hwnd() const { return handle != nullptr ? handle->get() : nullptr; }
    // Sends an item message straight to the tree view: bulk inserts need
    // nothing of the subclass, which turns messages into calls on the
    // user-interface window.
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return treeViewProcedure != nullptr
                   ? CallWindowProcW(treeViewProcedure, hwnd(), message, wParam, lParam)
                   : SendMessageW(hwnd(), message, wParam, lParam);
    }
    // Null before the control is attached.
    zuq::ui::TreeControl* tree() const { return uiTree != nullptr ? uiTree->get() : nullptr; }
};

// The side of a platform tree control that the dialog procedure and the
// engine reach by dynamic cast from a user-interface window's interface.
class ZUQ_PLATFORM_API TreeControlWindowsInterface
{
public:
    virtual ~TreeControlWindowsInterface();
    virtual TreeControlData treeControlData() = 0;
    virtual bool isNodePartOfAdditionalSelection(HTREEITEM item) = 0;
    // TVN_SELCHANGEDW of the tree view.
    virtual void onSelectionChanged(NMTREEVIEWW& notification) = 0;
    virtual TreeControlImpl& impl() = 0;
};

} // namespace zuq::platform::windows
