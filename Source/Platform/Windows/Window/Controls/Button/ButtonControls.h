#pragma once

#include "Platform/Windows/Window/Controls/Button/ButtonBaseImpl.h"
#include "Platform/Windows/Window/Controls/CheckBox/CheckBoxImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/CheckBox.h"

namespace zuq::platform::windows
{

// Push and split buttons ("Button" windows). The button's bitmap is owned
// here and freed when the button lets it go.
template<typename W, template<typename> class DC>
class ButtonBase : public DC<W>, public zuq::ui::ButtonBaseInterface
{
public:
    ButtonBase() = default;
    ButtonBase(ButtonBase const&) = delete;
    ButtonBase& operator=(ButtonBase const&) = delete;
    ~ButtonBase() override { ButtonBaseImpl::clearImage(WindowHandle(this->hwnd()), m_image); }

    void setImage(zuq::Image const& image) override
    {
        ButtonBaseImpl::setImage(WindowHandle(this->hwnd()), image, m_image);
    }
    void detach(bool destroy, std::function<void()> const& before,
                std::function<void()> const& after) override
    {
        ButtonBaseImpl::clearImage(WindowHandle(this->hwnd()), m_image);
        W::detach(destroy, before, after);
    }

private:
    UniqueBitmap m_image;
};

// A radio button: checked is the check box's checked state.
template<typename W, template<typename> class DC>
class RadioButton : public ButtonBase<W, DC>, public zuq::ui::RadioButtonInterface
{
public:
    bool isChecked() const override
    {
        return CheckBoxImpl::getCheckState(WindowHandle(this->hwnd())) == zuq::ui::CheckState::checked;
    }
    void setChecked(bool checked) override
    {
        CheckBoxImpl::setCheckState(WindowHandle(this->hwnd()),
                                    checked ? zuq::ui::CheckState::checked : zuq::ui::CheckState::unchecked);
    }
};

// A check box; it has no image.
template<typename W, template<typename> class DC>
class CheckBox : public DC<W>, public zuq::ui::CheckBoxInterface
{
public:
    zuq::ui::CheckState getCheckState() const override
    {
        return CheckBoxImpl::getCheckState(WindowHandle(this->hwnd()));
    }
    void setCheckState(zuq::ui::CheckState state) override
    {
        CheckBoxImpl::setCheckState(WindowHandle(this->hwnd()), state);
    }
};

} // namespace zuq::platform::windows
