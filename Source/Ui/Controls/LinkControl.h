#pragma once

#include "Core/Attributes/Colour.h"
#include "Core/Event/EventHandlerContainer.h"
#include "Ui/Controls/Button.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <string>

namespace zuq::ui
{

// What a link control's platform object does.
class ZUQ_UI_API LinkControlInterface : public virtual BaseInterface
{
public:
    // Both UTF-8; a click opens the prefix followed by the URL.
    virtual void setURL(std::string const& url) = 0;
    virtual void setURLPrefix(std::string const& prefix) = 0;
};

// A button drawn as a hyperlink (class "LinkControl" of the factory's class
// map). A click, by mouse or Space, fires clickedEvent as for every button
// and then asks openLinkEvent whether the address opens. The native window
// is made and destroyed by the platform object, never by the host.
class ZUQ_UI_API LinkControl : public Button
{
public:
    // The link's own colours (used as RGB, alpha ignored).
    struct Colours
    {
        attr::Colour normal{0, 0, 255};
        attr::Colour hover{255, 0, 0};
        attr::Colour visited{128, 0, 128};
    };

    LinkControl();
    ~LinkControl() override;

    // Nothing happens without a platform object.
    void setURL(std::string const& url);
    void setURLPrefix(std::string const& prefix);

    // Off by default: the system's link colours apply. Takes effect when the
    // link is next painted.
    bool hasCustomColours() const { return m_customColours; }
    void setCustomColours(bool custom) { m_customColours = custom; }
    Colours const& getColours() const { return m_colours; }
    void setColours(Colours const& colours) { m_colours = colours; }

    // The link was clicked: fires clickedEvent, then the newest handler of
    // openLinkEvent decides. Answers 1 when the address may open (also
    // without a handler, or with events disabled), 0 when it stays shut.
    virtual int onLinkClicked();

    bool isCompatibleWith(WindowClass windowClass) const override;

    // Answers whether the address opens.
    EventHandlerContainer<bool()> openLinkEvent;

private:
    LinkControlInterface* linkInterface() const;

    bool m_customColours = false;
    Colours m_colours;
};

} // namespace zuq::ui
