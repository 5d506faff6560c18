#include "Soak/SoakRun.h"

#include "GalleryWindow.h"
#include "Pages/PageList.h"
#include "Soak/Monkey.h"
#include "Soak/NativeGrowth.h"
#include "Soak/Resources.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <ranges>
#include <string>

namespace zuq::gallery
{
namespace
{

// Openings of each page before its resources are counted: caches the
// system fills once per process are not leaks.
constexpr int s_warmUpCycles = 5;
// Heap growth of a page's openings that still counts as flat, however many
// openings: the library's containers may reach their working size once
// (a hash table's bucket array of some hundred handles is 1 KB), but
// nothing of ours may grow with each opening. A leaked control, its
// handlers and its platform object cost 2 KB or more, so a short run of 20
// openings catches one; a full run of 200 catches 20 bytes an opening.
constexpr long long s_heapSlackBytes = 4096;
constexpr std::size_t s_assertionsKept = 20;

// Collects the assertions that a run raises; none is expected.
class AssertionLog
{
public:
    AssertionLog()
        : m_id(zuq::assert::Assert::addListener([this](zuq::assert::AssertInfo const& info) { add(info); }))
    {
    }
    AssertionLog(AssertionLog const&) = delete;
    AssertionLog& operator=(AssertionLog const&) = delete;
    ~AssertionLog() { zuq::assert::Assert::removeListener(m_id); }

    int count() const { return m_count; }
    std::vector<std::string> const& kept() const { return m_kept; }

private:
    void add(zuq::assert::AssertInfo const& info)
    {
        ++m_count;
        if (m_kept.size() < s_assertionsKept)
            m_kept.push_back(std::string(info.message) + " (" + std::string(info.file) + ":" +
                             std::to_string(info.line) + ")");
    }

    zuq::assert::Assert::ListenerId m_id;
    int m_count = 0;
    std::vector<std::string> m_kept;
};

void pumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void writeAssertions(std::ofstream& out, AssertionLog const& log)
{
    out << "assertions: " << log.count() << "\n";
    for (auto const& line : log.kept())
        out << "  " << line << "\n";
}

// The indices into pages() of the pages named, all pages when none is
// named; null when a name is not a page's.
std::optional<std::vector<std::size_t>> findPages(std::vector<std::wstring> const& names)
{
    auto const named = [&names](Page const& page)
    { return names.empty() || std::ranges::find(names, page.name) != names.end(); };
    for (auto const& name : names)
    {
        if (std::ranges::none_of(pages(), [&name](Page const& page) { return name == page.name; }))
            return std::nullopt;
    }
    std::vector<std::size_t> found;
    for (std::size_t page = 0; page < pages().size(); ++page)
    {
        if (named(pages()[page]))
            found.push_back(page);
    }
    return found;
}

std::string pageName(std::size_t page)
{
    return zuq::str::toUtf8(pages()[page].name);
}

int runSoak(ProvingMode const& mode, std::vector<std::size_t> const& chosen, GalleryWindow& window,
            std::function<int()> const& runMessageLoop)
{
    AssertionLog log;
    window.showPage(chosen.front());
    Monkey monkey(window.hwnd(), window.pageList(), mode.seed, mode.count);
    if (!monkey.start())
        return 1;
    runMessageLoop();
    SoakReport const report = monkey.finish();

    std::ofstream out(mode.report);
    out << "seed " << mode.seed << ": " << report.events << " of " << mode.count << " events on";
    for (std::size_t const page : chosen)
        out << " \"" << pageName(page) << "\"";
    out << "\n";
    out << "last event: " << report.lastEvent << "\n";
    if (report.hung)
        out << "the gallery stopped answering\n";
    writeAssertions(out, log);
    bool const passed = !report.hung && report.events == mode.count && log.count() == 0;
    out << (passed ? "passed" : "failed") << "\n";
    return passed ? 0 : 1;
}

// Opens and closes `page` `times` times; answers how many static controls
// with a font its openings held in all.
std::size_t openAndClose(GalleryWindow& window, std::size_t page, int times)
{
    std::size_t statics = 0;
    for (int i = 0; i < times; ++i)
    {
        window.showPage(page);
        pumpMessages();
        statics += countStaticControlsWithFont(window.page());
    }
    // The page's last opening is closed too.
    window.showNoPage();
    pumpMessages();
    return statics;
}

int runCycles(ProvingMode const& mode, std::vector<std::size_t> const& chosen, GalleryWindow& window)
{
    AssertionLog log;
    std::ofstream out(mode.report);
    std::size_t const bytesPerStatic = measureStaticControlGrowth(window.hwnd());
    out << "the system's static control keeps " << bytesPerStatic << " heap bytes a window given a font\n";
    bool passed = true;
    for (std::size_t const page : chosen)
    {
        openAndClose(window, page, s_warmUpCycles);
        ResourceCount const before = countResources();
        std::size_t const statics = openAndClose(window, page, mode.count);
        ResourceCount const after = countResources();
        auto const heapGrowth =
            static_cast<long long>(after.heapBytes) - static_cast<long long>(before.heapBytes);
        auto const systemGrowth = static_cast<long long>(statics * bytesPerStatic);
        long long const ownGrowth = heapGrowth - systemGrowth;
        bool const flat = after.gdiObjects <= before.gdiObjects && after.windows <= before.windows &&
                          ownGrowth <= s_heapSlackBytes;
        out << pageName(page) << ": " << before.describe() << " -> " << after.describe() << " (heap "
            << heapGrowth / mode.count << " bytes an opening, " << systemGrowth / mode.count
            << " of them kept by the system's static controls; " << ownGrowth << " bytes of ours in all)"
            << (flat ? "" : "  NOT FLAT") << "\n";
        passed = passed && flat;
    }
    writeAssertions(out, log);
    passed = passed && log.count() == 0;
    out << (passed ? "passed" : "failed") << "\n";
    return passed ? 0 : 1;
}

} // namespace

std::optional<ProvingMode> provingModeFrom(std::vector<std::wstring> const& arguments)
{
    std::optional<ProvingMode> mode;
    std::vector<std::wstring> pageNames;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == L"--soak" && i + 3 < arguments.size())
            mode = ProvingMode{ProvingMode::Kind::soak, static_cast<unsigned>(std::stoul(arguments[i + 1])),
                               std::stoi(arguments[i + 2]), arguments[i + 3]};
        else if (arguments[i] == L"--cycle" && i + 2 < arguments.size())
            mode = ProvingMode{ProvingMode::Kind::cycle, 0, std::stoi(arguments[i + 1]), arguments[i + 2]};
        else if (arguments[i] == L"--pages" && i + 1 < arguments.size())
        {
            for (auto&& name : std::views::split(arguments[i + 1], L','))
                pageNames.emplace_back(name.begin(), name.end());
        }
    }
    if (mode)
        mode->pageNames = std::move(pageNames);
    return mode;
}

int runProvingMode(ProvingMode const& mode, GalleryWindow& window, std::function<int()> const& runMessageLoop)
{
    auto const chosen = findPages(mode.pageNames);
    if (!chosen)
    {
        std::ofstream(mode.report) << "a page named in --pages does not exist\nfailed\n";
        return 1;
    }
    window.keepToPages(*chosen);
    ShowWindow(window.hwnd(), SW_SHOWNORMAL);
    UpdateWindow(window.hwnd());
    return mode.kind == ProvingMode::Kind::soak ? runSoak(mode, *chosen, window, runMessageLoop)
                                                : runCycles(mode, *chosen, window);
}

} // namespace zuq::gallery
