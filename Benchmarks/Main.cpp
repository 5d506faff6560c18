/*
 * Runs the registered rows and judges each by two medians, the library's time and the bare one.
 * Their quotient must reach the row's target, and one run with differing results is enough to fail
 * the row. GDI+ and the image creation functions are set up before the first row and taken down in
 * reverse order after the last.
 */
#include "Rows.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "Core/String/String.h"
#include "Platform/Windows/Image/ImageCreation.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace
{

constexpr int s_defaultRuns = 5;

// Sorts its own copy and needs at least one value, which wmain ensures by never running a row less
// than once. The values 4, 1, 3, 2 give (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    auto const middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace

// Usage: ZuqBench [runs] [part of a row's name]. Prints one line per row (or
// per row whose name holds the given text) and exits 1 when a row misses its
// target or the library's result differs from bare Win32's.
int wmain(int argc, wchar_t** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    // A first argument that is not a number is read as 0 and raised to 1.
    auto const runs =
        argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : s_defaultRuns;
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    zuq::platform::windows::installImageCreationFunctions();

    std::printf("%-36s %12s %12s %8s %8s  %s\n", "row", "library ms", "bare ms", "speed-up", "target",
                "result");
    bool allPass = true;
    std::string const filter = argc > 2 ? zuq::str::toUtf8(argv[2]) : std::string();
    for (auto const& row : zuq::bench::rows())
    {
        // An empty filter is found in each name, so no row is skipped.
        if (row.name.find(filter) == std::string::npos)
            continue;
        std::vector<double> library;
        std::vector<double> bare;
        bool same = true;
        for (int i = 0; i < runs; ++i)
        {
            auto const m = row.run();
            library.push_back(m.libraryMs);
            bare.push_back(m.bareMs);
            same = same && m.sameResult;
        }
        auto const libraryMs = median(library);
        auto const bareMs = median(bare);
        auto const ratio = libraryMs > 0.0 ? bareMs / libraryMs : 0.0;
        auto const pass = same && ratio >= row.target;
        allPass = allPass && pass;
        std::printf("%-36s %12.2f %12.2f %8.2f %8.2f  %s\n", row.name.c_str(), libraryMs, bareMs, ratio,
                    row.target,
                    pass   ? "pass"
                    : same ? "miss"
                           : "miss (results differ)");
    }

    zuq::platform::windows::removeImageCreationFunctions();
    Gdiplus::GdiplusShutdown(token);
    return allPass ? 0 : 1;
}
