#include "Platform/Windows/Window/Controls/TreeControl/TreeControlIconBitmap.h"

#include "Core/Assert/Assert.h"

namespace zuq::platform::windows
{

HBITMAP makeIconBitmap(zuq::Image const& image)
{
    // No platform image exists in this build yet, so none can be converted.
    (void)image;
    assert::fail("Not a platform::windows::Image.");
    return nullptr;
}

} // namespace zuq::platform::windows
