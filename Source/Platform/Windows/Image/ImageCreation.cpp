/*
 * Gives zuq::Image and zuq::ImageAttributes functions that make a new Windows object per call, and
 * replaces them with empty functions on removal, after which nothing here supplies platform
 * objects.
 */
#include "Platform/Windows/Image/ImageCreation.h"

#include "Core/Image/Image.h"
#include "Core/Image/ImageAttributes.h"
#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Image/ImageAttributes.h"

namespace zuq::platform::windows
{

void installImageCreationFunctions()
{
    zuq::Image::setCreateInterfaceFunc([] { return std::make_unique<Image>(); });
    zuq::ImageAttributes::vInterfaceCreateFuncSet([] { return std::make_unique<ImageAttributes>(); });
}

void removeImageCreationFunctions()
{
    zuq::Image::setCreateInterfaceFunc({});
    zuq::ImageAttributes::vInterfaceCreateFuncSet({});
}

} // namespace zuq::platform::windows
