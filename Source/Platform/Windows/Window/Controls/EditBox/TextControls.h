/*
 * Class templates that join the platform window classes to the edit-box and date-time-picker
 * interfaces of the user-interface layer. Each derives from DC<W>, so the window behaviour comes
 * from the template arguments, and passes its interface calls on to the static functions of
 * EditBoxImpl or DateTimePickerImpl. The wrappers add no data of their own; the link between the
 * two sides is the window handle, built afresh from hwnd() for each call.
 */
#pragma once

#include "Platform/Windows/Window/Controls/DateTimePicker/DateTimePickerImpl.h"
#include "Platform/Windows/Window/Controls/EditBox/EditBoxImpl.h"
#include "Platform/Windows/Window/Window.h"
#include "Ui/Controls/DateTimePicker.h"
#include "Ui/Controls/EditBox.h"

namespace zuq::platform::windows
{

// An edit box; Escape in a multi-line box on a property-sheet page cancels
// the sheet.
template<typename W, template<typename> class DC>
class EditBox : public DC<W>, public zuq::ui::EditBoxInterface
{
public:
    void vReadOnlySet(bool readOnly) override { EditBoxImpl::vReadOnlySet(handle(), readOnly); }
    bool boReadOnly() const override { return EditBoxImpl::boReadOnly(handle()); }
    bool boMultiLine() const override { return EditBoxImpl::boMultiLine(handle()); }
    std::size_t iMaxLength() const override { return EditBoxImpl::iMaxLength(handle()); }
    void vMaxLengthSet(std::size_t length) override { EditBoxImpl::vMaxLengthSet(handle(), length); }
    std::size_t iTextLength() const override { return EditBoxImpl::iTextLength(handle()); }
    std::pair<std::size_t, std::size_t> selection() const override
    {
        return EditBoxImpl::selection(handle());
    }
    void vSelect(std::size_t start, std::optional<std::size_t> end) override
    {
        // An empty end is passed on as it is and means the end of the text.
        EditBoxImpl::vSelect(handle(), start, end);
    }
    void vScroll(std::size_t characters, std::size_t lines) override
    {
        EditBoxImpl::vScroll(handle(), characters, lines);
    }
    unsigned wStyle() const override { return EditBoxImpl::wStyle(handle()); }
    void vSetCueBanner(std::string const& text, bool whileFocused) override
    {
        EditBoxImpl::vSetCueBanner(handle(), text, whileFocused);
    }

    // Always goes on with normal processing.
    bool onKeyUp(unsigned key) override
    {
        // The user-interface window may be null here; cancelSheetOnEscape then does nothing.
        EditBoxImpl::cancelSheetOnEscape(handle(), this->getUiWindow().get(), key);
        return true;
    }

private:
    // Built on each call, so it follows the window that hwnd() names at that moment. The this-> is
    // required because hwnd() comes from a base that depends on the template arguments.
    WindowHandle handle() const { return WindowHandle(this->hwnd()); }
};

// A picker that reports failure through its results: getDateTime and setDateTime answer false when
// there is no attached control or a conversion fails, and value then stays unchanged in
// getDateTime. Having no date is a state of its own, set with setNone and seen as false from
// getDateTime.
template<typename W, template<typename> class DC>
class DateTimePicker : public DC<W>, public zuq::ui::DateTimePickerInterface
{
public:
    bool getDateTime(zuq::datetime::DateTime& value) const override
    {
        return DateTimePickerImpl::getDateTime(value, handle());
    }
    bool setDateTime(zuq::datetime::DateTime const& value) override
    {
        return DateTimePickerImpl::setDateTime(value, handle());
    }
    void setNone() override { DateTimePickerImpl::setNone(handle()); }

private:
    WindowHandle handle() const { return WindowHandle(this->hwnd()); }
};

} // namespace zuq::platform::windows
