#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuq::gallery
{

class GalleryWindow;

// The gallery's proving modes, chosen on its command line:
//   --soak SEED EVENTS REPORT   a monkey run of EVENTS real input events
//   --cycle COUNT REPORT        each page opened and closed COUNT times
// and, with either, "--pages NAME,NAME..." to keep to those pages (names as
// the page list shows them). Each writes REPORT (UTF-8 text; its last line
// is "passed" or "failed") and answers the program's exit code.
struct ProvingMode
{
    enum class Kind
    {
        soak,
        cycle,
    };
    Kind kind = Kind::soak;
    unsigned seed = 0;
    int count = 0;
    std::filesystem::path report;
    // The pages' names; empty for all pages.
    std::vector<std::wstring> pageNames;
};

// Null when the command line asks for no proving mode.
std::optional<ProvingMode> provingModeFrom(std::vector<std::wstring> const& arguments);

// `runMessageLoop` runs the gallery's loop until its window closes. A page
// name that the gallery does not know fails the run.
int runProvingMode(ProvingMode const& mode, GalleryWindow& window,
                   std::function<int()> const& runMessageLoop);

} // namespace zuq::gallery
