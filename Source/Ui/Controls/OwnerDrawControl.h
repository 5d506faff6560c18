#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

#include <memory>

namespace zuq::ui
{

class OwnerDrawControl;

// The creation side of an owner-draw control's platform object.
class ZUQ_UI_API OwnerDrawControlInterface : public virtual BaseInterface
{
public:
    // Replaces the owner's placeholder child of `id` by an owner-draw window
    // at its place, attached to `control`. False when nothing was made.
    virtual bool createWindow(std::shared_ptr<OwnerDrawControl> const& control,
                              std::shared_ptr<Window> const& owner, int id) = 0;
};

// A window whose painting is all the host's (paint and owner-draw events).
class ZUQ_UI_API OwnerDrawControl : public DialogControl
{
public:
    OwnerDrawControl();
    ~OwnerDrawControl() override;

    // Takes the place of `owner`'s placeholder child of `id` (a dialog
    // cannot hold the window class itself). False when nothing was made.
    bool createInPlaceOf(std::shared_ptr<Window> const& owner, int id);

    // Whether the background is filled with the window colour before the
    // paint event (on by default).
    bool isBackgroundErased() const { return m_eraseBackground; }
    void setBackgroundErased(bool erase) { m_eraseBackground = erase; }

private:
    bool m_eraseBackground = true;
};

} // namespace zuq::ui
