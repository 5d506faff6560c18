#pragma once

#include "Mfc/Controls/MfcLinkCtrl.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/WindowHandle.h"

#include <windows.h>

#include <memory>

namespace zuq::ui
{
class Window;
}

namespace zuq::platform::windows
{

// The MFC link object behind a link control's button. It knows the
// user-interface link control while that is attached: focus changes reach
// it, its colours are used when it asks for its own, and a click opens the
// URL only when it agrees.
class ZUQ_PLATFORM_API LinkControlImpl : public CMFCLinkCtrl
{
public:
    LinkControlImpl();
    ~LinkControlImpl() override;

    // A "Button" child of `parent` subclassed by a new link object, handed
    // back in a LinkControlWindowHandle; null (with an assertion when the
    // button could not be made) on failure.
    static std::unique_ptr<WindowHandle> pCreate(DWORD style, int x, int y, int width, int height,
                                                 HWND parent, int id);

    // The link keeps the user-interface window alive until it is released.
    void setUiWindow(std::shared_ptr<zuq::ui::Window> uiWindow) { m_uiWindow = std::move(uiWindow); }
    void releaseUiWindow() { m_uiWindow.reset(); }
    std::shared_ptr<zuq::ui::Window> const& uiWindow() const { return m_uiWindow; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnDraw(CDC* dc, CRect const& rect, UINT state) override;
    BOOL OnClicked() override;

private:
    bool isFocusReportedByPlatformWindow() const;

    std::shared_ptr<zuq::ui::Window> m_uiWindow;
};

// The handle the class map's creator answers for a link control: it carries
// the link object until the platform object takes it over at attach, and
// deletes it when nobody did.
class ZUQ_PLATFORM_API LinkControlWindowHandle : public WindowHandle
{
public:
    LinkControlWindowHandle(HWND hwnd, std::unique_ptr<LinkControlImpl> link);
    ~LinkControlWindowHandle() override;

    // Hands the link object over (once; null afterwards). Handles travel as
    // const references, so the object is taken from a const one.
    std::unique_ptr<LinkControlImpl> takeLink() const { return std::move(m_link); }
    bool holdsLink() const { return m_link != nullptr; }

private:
    mutable std::unique_ptr<LinkControlImpl> m_link;
};

} // namespace zuq::platform::windows
