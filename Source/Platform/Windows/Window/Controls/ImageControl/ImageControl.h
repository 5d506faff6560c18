/*
 * Joins a platform window class to the image-control interface and leaves the picture itself to an
 * ImageControlImpl. That object is made on first use and stays for the life of the control, so it
 * serves again after a detach and a new attach.
 */
#pragma once

#include "Platform/Windows/Window/Controls/ImageControl/ImageControlImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/ImageControl.h"

namespace zuq::platform::windows
{

template<typename W, template<typename> class DC>
class ImageControl : public DC<W>, public zuq::ui::ImageControlInterface
{
public:
    void attach(zuq::ui::WindowHandle const& handle, std::shared_ptr<zuq::ui::Window>& uiWindow,
                bool subclass) override
    {
        // The base attaches first, because the next line reads the window from hwnd().
        W::attach(handle, uiWindow, subclass);
        getImageControlImpl().attach(WindowHandle(this->hwnd()));
    }
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override
    {
        // What the static shows is taken back before its window may go.
        getImageControlImpl().detach();
        W::detach(destroy, before, after);
    }
    bool onOwnerDraw(zuq::ui::OwnerDrawData& data) override
    {
        // The answer is true even when there was no image to draw.
        getImageControlImpl().onOwnerDraw(data);
        return true;
    }
    bool setImage(zuq::Image const& image) override { return getImageControlImpl().setImage(image); }
    void clear() override { getImageControlImpl().clear(); }

protected:
    // A derived class can override this to supply its own ImageControlImpl; it is called once, at
    // the first use.
    virtual std::unique_ptr<ImageControlImpl> createImageControlImpl() const
    {
        return std::make_unique<ImageControlImpl>();
    }
    ImageControlImpl& getImageControlImpl()
    {
        if (m_impl == nullptr)
            m_impl = createImageControlImpl();
        return *m_impl;
    }

private:
    std::unique_ptr<ImageControlImpl> m_impl;
};

} // namespace zuq::platform::windows
