/*
 * Ends a tree view's label edit by message, looking the window up through the borrowed
 * LabelEditState at each call.
 */
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlLabelEditer.h"

#include "Platform/Windows/Window/Controls/LabelEditState.h"

#include <commctrl.h>

namespace zuq::platform::windows
{

TreeControlLabelEditer::TreeControlLabelEditer(LabelEditState& state)
    : m_state(&state)
{
}

TreeControlLabelEditer::~TreeControlLabelEditer() = default;

bool TreeControlLabelEditer::onKeyDown(int key)
{
    (void)key;
    return false;
}

void TreeControlLabelEditer::stopEditing(bool accept)
{
    HWND const hwnd = WindowHandle::hWndFromHandle(m_state->getWindowHandle());
    // The message's flag means cancel, so `accept` is inverted; without a window nothing is sent.
    if (hwnd != nullptr)
        SendMessageW(hwnd, TVM_ENDEDITLABELNOW, accept ? FALSE : TRUE, 0);
}

} // namespace zuq::platform::windows
