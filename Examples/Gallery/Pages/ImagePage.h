#pragma once

#include <windows.h>

#include <functional>
#include <string>

// The gallery's page of images: images made by the library (loaded from a
// file, resized, flipped, rotated, colour-keyed, XOR-ed, cleaned up as an
// icon strip, and a recorded metafile played), drawn through the library's
// device context. A click on a picture reports it through `showEvent`.
// GDI+ and the image creation functions must be started (the factory's
// start does both). The page is a child window of `parent`, destroyed
// with it.
HWND createImagePage(HWND parent, HINSTANCE instance, std::function<void(std::string const&)> showEvent);
