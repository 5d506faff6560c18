#include "Support/TestHost.h"

#include "Core/Assert/Assert.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace zuq::test
{
namespace
{

// The 64-bit GDI handle table: 24-byte cells, a non-zero type byte marks a
// live object. The table's address stands in the process environment block.
struct GdiHandleCell
{
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t user;
};
static_assert(sizeof(GdiHandleCell) == 24);
constexpr std::size_t s_gdiTableCells = 0x10000;
constexpr std::size_t s_pebGdiTableOffset = 0xF8;

GdiHandleCell const* gdiHandleTable()
{
    auto const* teb = reinterpret_cast<std::uint8_t const*>(NtCurrentTeb());
    auto const* peb = *reinterpret_cast<std::uint8_t const* const*>(teb + 0x60);
    return *reinterpret_cast<GdiHandleCell const* const*>(peb + s_pebGdiTableOffset);
}

BOOL CALLBACK countWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

LRESULT CALLBACK hostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Every heap of the process, not only its default one: the C runtime's
// malloc and new take their blocks from a heap of their own.
int countDamagedHeaps()
{
    std::vector<HANDLE> heaps;
    // A heap made between the two calls asks for a larger list.
    for (DWORD count = GetProcessHeaps(0, nullptr); count > heaps.size();)
    {
        heaps.resize(count);
        count = GetProcessHeaps(count, heaps.data());
        if (count <= heaps.size())
            heaps.resize(count);
    }
    return static_cast<int>(std::count_if(heaps.begin(), heaps.end(), [](HANDLE heap)
                                          { return HeapValidate(heap, 0, nullptr) == FALSE; }));
}

// Names each object made since `before`: its kind and, for a device
// context, the window it last drew for, so that a leak says whose it is.
std::string describeNewGdiObjects(std::vector<std::pair<std::size_t, int>> const& before)
{
    std::string text;
    auto const* table = gdiHandleTable();
    for (std::size_t i = 0; table != nullptr && i < s_gdiTableCells; ++i)
    {
        if (table[i].type == 0 ||
            std::ranges::find(before, std::pair<std::size_t, int>(i, table[i].type)) != before.end())
            continue;
        auto const handle =
            reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(i | (table[i].unique << 16)));
        DWORD const kind = GetObjectType(handle);
        text += " kind " + std::to_string(kind);
        if (kind == OBJ_DC)
        {
            wchar_t className[64] = L"";
            if (HWND const window = WindowFromDC(static_cast<HDC>(handle)))
                GetClassNameW(window, className, 64);
            char narrow[64] = "";
            WideCharToMultiByte(CP_UTF8, 0, className, -1, narrow, sizeof(narrow), nullptr, nullptr);
            text += std::string(" of window class \"") + narrow + "\"";
        }
        else if (kind == OBJ_BITMAP)
        {
            BITMAP bitmap{};
            if (GetObjectW(handle, sizeof(bitmap), &bitmap) == sizeof(bitmap))
                text += " (" + std::to_string(bitmap.bmWidth) + " x " + std::to_string(bitmap.bmHeight) + ")";
        }
        else if (kind == OBJ_REGION)
        {
            RECT box{};
            GetRgnBox(static_cast<HRGN>(handle), &box);
            text += " (" + std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
                    std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
        }
    }
    return text;
}

} // namespace

std::vector<std::pair<std::size_t, int>> liveGdiCells()
{
    std::vector<std::pair<std::size_t, int>> cells;
    auto const* table = gdiHandleTable();
    for (std::size_t i = 0; table != nullptr && i < s_gdiTableCells; ++i)
    {
        if (table[i].type != 0)
            cells.emplace_back(i, table[i].type);
    }
    return cells;
}

int countGdiObjects()
{
    auto const* table = gdiHandleTable();
    if (table == nullptr)
        return -1;
    int live = 0;
    for (std::size_t i = 0; i < s_gdiTableCells; ++i)
        live += table[i].type != 0 ? 1 : 0;
    return live;
}

int countThreadWindows()
{
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND top, LPARAM total) -> BOOL
        {
            countWindow(top, total);
            EnumChildWindows(top, countWindow, total);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

void pumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool waitFor(std::function<bool()> const& condition, std::chrono::milliseconds timeout)
{
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        pumpMessages();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool deliberateFaultsEnabled()
{
    wchar_t value[8] = {};
    return GetEnvironmentVariableW(L"ZUQ_DELIBERATE_FAULTS", value, 8) > 0 && value[0] == L'1';
}

int screenDpi()
{
    HDC const screen = GetDC(nullptr);
    int const dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int requestedDpi()
{
    constexpr int standardDpi = 96;
    char const* asked = std::getenv("ZUQ_TEST_DPI");
    return asked != nullptr && *asked != '\0' ? std::atoi(asked) : standardDpi;
}

void HostTest::SetUp()
{
    m_listener = zuq::assert::Assert::addListener(
        [this](zuq::assert::AssertInfo const& info)
        {
            m_assertions.emplace_back(info.message);
            m_origins.push_back(std::string(info.function) + " at " + std::string(info.file) + ":" +
                                std::to_string(info.line));
        });
    // The pointer stays where an earlier test on this display left it. Over a
    // test's windows it makes them hot or shows their tooltips once the hover
    // time has passed, which under load happens in some runs and not in
    // others (each hot drawing and tooltip costs bitmaps and regions). It
    // starts in a corner, over none of the tests' windows.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    pumpMessages();
    m_gdiBefore = countGdiObjects();
    m_gdiCellsBefore = liveGdiCells();
    m_windowsBefore = countThreadWindows();
    if (screenDpi() != requestedDpi())
        GTEST_SKIP() << "the case asks for a screen of " << requestedDpi() << " DPI, this one has "
                     << screenDpi() << " (run it through scripts/test)";
}

void HostTest::expectAssert(std::string message, int times)
{
    m_expected.emplace_back(std::move(message), times);
}

HWND HostTest::hostWindow(int width, int height)
{
    if (m_host != nullptr)
        return m_host;
    WNDCLASSW wc{};
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZuqTestHost";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc); // fails harmlessly when already registered
    m_host =
        CreateWindowExW(0, L"ZuqTestHost", L"Test host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                        40, 40, width, height, nullptr, nullptr, wc.hInstance, nullptr);
    SetForegroundWindow(m_host);
    waitFor([this] { return IsWindowVisible(m_host) != FALSE; });
    return m_host;
}

void HostTest::TearDown()
{
    if (m_host != nullptr)
    {
        DestroyWindow(m_host);
        m_host = nullptr;
    }
    pumpMessages();
    zuq::assert::Assert::removeListener(m_listener);

    // Announced assertions are taken out, then whatever is left is a fault.
    std::vector<std::string> unexpected = m_assertions;
    for (auto const& [message, times] : m_expected)
    {
        int seen = 0;
        for (auto it = unexpected.begin(); it != unexpected.end();)
        {
            if (*it == message && (times < 0 || seen < times))
            {
                ++seen;
                it = unexpected.erase(it);
            }
            else
            {
                ++it;
            }
        }
        if (times < 0)
            EXPECT_GT(seen, 0) << "expected assertion not raised: " << message;
        else
            EXPECT_EQ(seen, times) << "assertion raised a different number of times: " << message;
    }
    for (auto const& message : unexpected)
    {
        auto const at = std::find(m_assertions.begin(), m_assertions.end(), message) - m_assertions.begin();
        std::string const origin =
            static_cast<std::size_t>(at) < m_origins.size() ? m_origins[at] : std::string();
        ADD_FAILURE() << "unexpected assertion: " << message << " (in " << origin << ")";
    }

    EXPECT_EQ(countThreadWindows(), m_windowsBefore) << "windows outlived the test";
    // Fewer objects than before is no leak: the system may drop a cached one.
    // Some objects are freed a moment later, by a timer of their owner.
    waitFor([this] { return countGdiObjects() <= m_gdiBefore; }, std::chrono::milliseconds(1000));
    if (countGdiObjects() > m_gdiBefore)
    {
        ADD_FAILURE() << "GDI objects leaked: " << countGdiObjects() - m_gdiBefore
                      << " (new:" << describeNewGdiObjects(m_gdiCellsBefore) << ")";
    }
    EXPECT_EQ(countDamagedHeaps(), 0) << "a heap of the process is damaged";
}

} // namespace zuq::test
