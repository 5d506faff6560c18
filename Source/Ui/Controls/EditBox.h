#pragma once

#include "Ui/Controls/ControlColours.h"
#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace zuq::ui
{

// The edit side of an edit box's platform object. Positions and lengths are
// in UTF-16 units, as the native control counts them.
class ZUQ_UI_API EditBoxInterface : public virtual BaseInterface
{
public:
    // Bits of wStyle.
    enum Style : unsigned
    {
        centred = 2,
        rightAligned = 4, // only when not centred
        multiLine = 8,
        keepsSelection = 16, // the selection stays visible without focus
        readOnly = 32,
    };

    virtual void vReadOnlySet(bool readOnly) = 0;
    virtual bool boReadOnly() const = 0;
    virtual bool boMultiLine() const = 0;
    virtual std::size_t iMaxLength() const = 0;
    virtual void vMaxLengthSet(std::size_t length) = 0;
    virtual std::size_t iTextLength() const = 0;
    // (start, end); (0, 0) when the text is empty.
    virtual std::pair<std::size_t, std::size_t> selection() const = 0;
    // No end: to the end of the text.
    virtual void vSelect(std::size_t start, std::optional<std::size_t> end) = 0;
    virtual void vScroll(std::size_t characters, std::size_t lines) = 0;
    virtual unsigned wStyle() const = 0;
    // `whileFocused`: the banner shows in the focused, empty box too.
    virtual void vSetCueBanner(std::string const& text, bool whileFocused) = 0;
};

// An edit box. Without an edit-box interface its queries answer 0 or false.
// Its colours are those the dialog paints the box with.
class ZUQ_UI_API EditBox : public DialogControl, public ControlColours
{
public:
    EditBox();
    ~EditBox() override;

    // Null when the interface is not an edit box's.
    EditBoxInterface* editBoxInterface() const;

    // The text changed (UTF-8).
    virtual void onTextChanged(std::string const& text);

    EventHandlerContainer<void(std::string const&)> textChangedEvent;
};

} // namespace zuq::ui
