#pragma once

// What the tests and the benchmarks measure with alike.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>

namespace zuq::test
{

// The rows a program without the library gives a list view, as the tests
// and the benchmarks compare against them: redrawing off, texts by callback
// (LPSTR_TEXTCALLBACKW), the row number as item data; sorted by `sortBy`
// (when given) before redrawing is on again.
void fillBareList(HWND list, std::size_t rows, PFNLVCOMPARE sortBy = nullptr);

// The bytes of every busy block of every heap of the process.
std::size_t busyHeapBytes();

} // namespace zuq::test
