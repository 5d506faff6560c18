#pragma once

#include <string>

namespace zuq::platform::windows
{

// Whether GDI+ reads an image back from the file: a save answers true only
// when what it wrote loads.
bool isReadableImageFile(std::wstring const& path);

} // namespace zuq::platform::windows
