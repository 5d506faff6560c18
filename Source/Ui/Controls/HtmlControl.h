#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <string_view>

namespace zuq::ui
{

// The browser side of an HTML control's platform object.
class ZUQ_UI_API HtmlControlInterface : public virtual BaseInterface
{
public:
    // Opens `url` (UTF-8) in the browser. Does nothing, and reports nothing,
    // when the control has no browser (before attach, or when the browser
    // could not be created).
    virtual void navigate(std::string_view url) = 0;
};

// A control that shows web content in the system's web browser. Create it
// with the class name "HtmlControl"; its native window is destroyed through
// its interface.
class ZUQ_UI_API HtmlControl : public DialogControl
{
public:
    HtmlControl();
    ~HtmlControl() override;

    // Null when the interface is not an HTML control's.
    HtmlControlInterface* htmlControlInterface() const;

    bool isCompatibleWith(WindowClass windowClass) const override;
};

} // namespace zuq::ui
