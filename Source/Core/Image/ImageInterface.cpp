/*
 * Defines the virtual destructor through which an owner destroys platform images.
 */
#include "Core/Image/ImageInterface.h"

namespace zuq
{

ImageInterface::~ImageInterface() = default;

} // namespace zuq
