// The dialog's children that are MFC windows of their own (link controls):
// their WM_DRAWITEM and WM_COMMAND go to their own WindowProc, as MFC's
// parents reflect them.
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

#include "Platform/Windows/Window/Controls/LinkControl/LinkControlImpl.h"

namespace zuq::platform::windows
{
namespace
{

LinkControlImpl* findMfcControl(HWND dialog, int controlId)
{
    return dynamic_cast<LinkControlImpl*>(CWnd::FromHandlePermanent(GetDlgItem(dialog, controlId)));
}

} // namespace

std::optional<LRESULT> DialogCallback::iProcessMfcWindowMessage(HWND dialog, int controlId, UINT message,
                                                                WPARAM wParam, LPARAM lParam)
{
    LinkControlImpl* const control = findMfcControl(dialog, controlId);
    if (control == nullptr)
        return std::nullopt;
    return control->WindowProc(message, wParam, lParam);
}

bool DialogCallback::boIsMessageToBeProcessedByMfcWindow(HWND dialog, int controlId)
{
    return findMfcControl(dialog, controlId) != nullptr;
}

} // namespace zuq::platform::windows
