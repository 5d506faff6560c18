#pragma once

#include <cstddef>
#include <string>

namespace zuq::gallery
{

// What the process holds at one moment: GDI objects (from the system's GDI
// handle table), windows of the calling thread with all their descendants,
// and bytes allocated on the process's heaps. The library's temporary
// wrappers of handles that are gone are freed first: they are a cache of
// bounded size, and would otherwise come and go with its sweeps.
struct ResourceCount
{
    std::size_t gdiObjects = 0;
    std::size_t windows = 0;
    std::size_t heapBytes = 0;

    std::string describe() const;
};

ResourceCount countResources();

} // namespace zuq::gallery
