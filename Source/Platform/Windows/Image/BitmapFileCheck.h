#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zuq::platform::windows
{

// Whether the start of an image file of `fileSize` bytes, if it is a BMP
// file, describes a colour table and pixels that lie inside the file. Other
// formats pass. Some decoders read past the data of a BMP whose header
// claims more than it holds, so such files are refused before decoding.
bool isPlausibleBitmapFile(std::span<std::byte const> start, std::uint64_t fileSize);

// How many bytes of a file `isPlausibleBitmapFile` needs to see.
inline constexpr std::size_t s_bitmapCheckBytes = 64;

} // namespace zuq::platform::windows
