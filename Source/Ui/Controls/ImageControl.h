#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"
#include "Ui/Window/BaseInterface.h"

namespace zuq
{
class Image;
}

namespace zuq::ui
{

// The image side of an image control's platform object.
class ZUQ_UI_API ImageControlInterface : public virtual BaseInterface
{
public:
    // Shows a copy of `image` (the control owns what it shows). Answers
    // false in every case: there is no result to rely on.
    virtual bool setImage(Image const& image) = 0;
    virtual void clear() = 0;
};

// A static that shows one image.
class ZUQ_UI_API ImageControl : public DialogControl
{
public:
    ImageControl();
    ~ImageControl() override;

    // Null when the interface is not an image control's.
    ImageControlInterface* imageControlInterface() const;
};

} // namespace zuq::ui
