#include "Soak/SoakRun.h"

#include "GalleryWindow.h"
#include "Pages/PageList.h"
#include "Soak/Monkey.h"
#include "Soak/Resources.h"

#include "Core/Assert/Assert.h"

#include <windows.h>

#include <fstream>
#include <string>

namespace zuq::gallery
{
namespace
{

// Openings of each page before its resources are counted: caches the
// system fills once per process are not leaks.
constexpr int s_warmUpCycles = 5;
// Heap growth per opening that still counts as flat. HeapWalk reports the
// heap's own bookkeeping as busy blocks too: a page of plain Win32 controls
// grows by some tens of bytes an opening here, while a leaked control, its
// handlers and its platform object cost kilobytes.
constexpr std::size_t s_heapSlackBytesPerOpening = 128;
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

int runSoak(ProvingMode const& mode, GalleryWindow& window, std::function<int()> const& runMessageLoop)
{
    AssertionLog log;
    window.showPage(0);
    Monkey monkey(window.hwnd(), window.pageList(), mode.seed, mode.count);
    if (!monkey.start())
        return 1;
    runMessageLoop();
    SoakReport const report = monkey.finish();

    std::ofstream out(mode.report);
    out << "seed " << mode.seed << ": " << report.events << " of " << mode.count << " events\n";
    out << "last event: " << report.lastEvent << "\n";
    if (report.hung)
        out << "the gallery stopped answering\n";
    writeAssertions(out, log);
    bool const passed = !report.hung && report.events == mode.count && log.count() == 0;
    out << (passed ? "passed" : "failed") << "\n";
    return passed ? 0 : 1;
}

int runCycles(ProvingMode const& mode, GalleryWindow& window)
{
    AssertionLog log;
    std::ofstream out(mode.report);
    bool passed = true;
    auto openAndClose = [&window](std::size_t page, int times)
    {
        for (int i = 0; i < times; ++i)
        {
            window.showPage(page);
            pumpMessages();
        }
        // The page's last opening is closed too.
        window.showNoPage();
        pumpMessages();
    };
    for (std::size_t page = 0; page < pages().size(); ++page)
    {
        openAndClose(page, s_warmUpCycles);
        ResourceCount const before = countResources();
        openAndClose(page, mode.count);
        ResourceCount const after = countResources();
        long long const heapGrowth =
            static_cast<long long>(after.heapBytes) - static_cast<long long>(before.heapBytes);
        bool const flat = after.gdiObjects <= before.gdiObjects && after.windows <= before.windows &&
                          heapGrowth <= static_cast<long long>(s_heapSlackBytesPerOpening) * mode.count;
        out << std::string(pages()[page].name, pages()[page].name + wcslen(pages()[page].name)) << ": "
            << before.describe() << " -> " << after.describe() << " (heap " << heapGrowth / mode.count
            << " bytes an opening)" << (flat ? "" : "  NOT FLAT") << "\n";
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
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == L"--soak" && i + 3 < arguments.size())
            return ProvingMode{ProvingMode::Kind::soak, static_cast<unsigned>(std::stoul(arguments[i + 1])),
                               std::stoi(arguments[i + 2]), arguments[i + 3]};
        if (arguments[i] == L"--cycle" && i + 2 < arguments.size())
            return ProvingMode{ProvingMode::Kind::cycle, 0, std::stoi(arguments[i + 1]), arguments[i + 2]};
    }
    return std::nullopt;
}

int runProvingMode(ProvingMode const& mode, GalleryWindow& window, std::function<int()> const& runMessageLoop)
{
    ShowWindow(window.hwnd(), SW_SHOWNORMAL);
    UpdateWindow(window.hwnd());
    return mode.kind == ProvingMode::Kind::soak ? runSoak(mode, window, runMessageLoop)
                                                : runCycles(mode, window);
}

} // namespace zuq::gallery
