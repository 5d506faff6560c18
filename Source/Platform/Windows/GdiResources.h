#pragma once

#include "Platform/Windows/Export.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zuq::platform::windows::gdiresources
{

// The GDI objects of a process, read from the system's GDI handle table.
class ZUQ_PLATFORM_API GdiResources
{
public:
    enum class Type : std::uint32_t
    {
        Bitmap = 0,
        Brush = 1,
        ColorSpace = 2,
        Dc = 3,
        EnhMetaDc = 4,
        EnhMetaFile = 5,
        ExtPen = 6,
        Font = 7,
        MemDc = 8,
        MetaFile = 9,
        MetaDc = 10,
        Palette = 11,
        Pen = 12,
        Region = 13,
    };

    // The handles of the GDI objects of `process` (a process handle that
    // allows querying it and reading its memory), or of the calling process,
    // in table order. Where the table records no owners at all, it is the
    // process's own: its live objects are listed, stock objects left out.
    // A moment's view: a listed object may be gone when it is looked at.
    // Throws std::runtime_error("failed") when the process cannot be read.
    static std::vector<void*> getObjects(std::optional<void*> process = std::nullopt);
    // No value for anything that is not a GDI object.
    static std::optional<Type> getType(void* object);
    // How many of each kind; kinds that do not occur have no entry.
    static std::map<Type, std::size_t> getCount(std::vector<void*> const& objects);
};

} // namespace zuq::platform::windows::gdiresources
