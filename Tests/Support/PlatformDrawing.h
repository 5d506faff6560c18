#pragma once

#include <windows.h>

#include <memory>

namespace zuq
{
class Image;
}

namespace zuq::test
{

// A platform image of one colour; empty when the bitmap cannot be made.
std::shared_ptr<zuq::Image> solidImage(COLORREF colour, unsigned width, unsigned height);

} // namespace zuq::test
