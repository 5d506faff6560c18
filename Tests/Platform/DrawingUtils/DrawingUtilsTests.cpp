/*
 * Checks the expand box glyphs pixel by pixel, the width measured for the longest item of a combo
 * box or list box, and a guard that joins a device context to a mutex. The glyph tests draw on a
 * small white bitmap of their own through a CDC attached just for the call, then read the ink
 * back. The guard's tests probe the mutex from a second thread, because the testing thread may be
 * the one that holds it. The suite's setup runs before all of them, so that theme objects made on
 * first use do not disturb the counts.
 */
#include "Support/TestHost.h"

#include "Platform/Windows/Window/Controls/Utils/DcMutex.h"
#include "Platform/Windows/Window/Controls/Utils/DrawExpandBox.h"
#include "Platform/Windows/Window/Controls/Utils/WidthOfLongestString.h"

#include <thread>

class DrawingUtilsTest : public zuq::test::HostTest
{
protected:
    // A drop-down-list combo box in a visible window makes theme objects once
    // per process: make them before the tests count GDI objects.
    static void SetUpTestSuite()
    {
        HWND const top = CreateWindowExW(0, WC_STATICW, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200,
                                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        HWND const combo = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0,
                                           0, 100, 200, top, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Forces the paint to happen now; without it the combo box could be destroyed before it
        // had drawn anything.
        UpdateWindow(combo);
        // The combo box is a child and is destroyed along with its parent.
        DestroyWindow(top);
        zuq::test::pumpMessages();
    }
};

namespace
{

// Neither the white of the paper nor the black of a context's default pen, so a match means that
// the glyph's own colour was used.
constexpr COLORREF s_ink = RGB(200, 0, 0);

// A 20 x 20 white memory bitmap to draw glyphs on.
class Sheet
{
public:
    Sheet()
    {
        HDC screen = GetDC(nullptr);
        m_dc = CreateCompatibleDC(screen);
        m_bitmap = CreateCompatibleBitmap(screen, 20, 20);
        ReleaseDC(nullptr, screen);
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): selected once the DC is made
        m_previous = SelectObject(m_dc, m_bitmap);
        RECT const all{0, 0, 20, 20};
        // A new bitmap has no defined content. FillRect leaves out the right and bottom edges, so
        // 20 here covers pixels 0 to 19.
        FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // The handles are plain values, and a copy would release them a second time.
    Sheet(Sheet const&) = delete;
    Sheet& operator=(Sheet const&) = delete;
    ~Sheet()
    {
        // The bitmap must be out of the context before it can be deleted.
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    // A point off the bitmap reads as an invalid colour and so counts as not inked.
    bool inked(int x, int y) const { return GetPixel(m_dc, x, y) == s_ink; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// Tells whether the mutex is free. The attempt runs on a thread of its own, since trying a
// std::mutex that the calling thread already holds is undefined, and that thread also undoes its
// lock. The join comes before the result is read.
bool triedLockSucceeds(std::mutex& mutex)
{
    bool locked = false;
    std::thread(
        [&]
        {
            locked = mutex.try_lock();
            if (locked)
                mutex.unlock();
        })
        .join();
    return locked;
}

} // namespace

TEST_F(DrawingUtilsTest, TheExpandedGlyphIsAFilledTriangleBelowTheMiddle)
{
    Sheet sheet;
    auto const pen = GetCurrentObject(sheet.dc(), OBJ_PEN);
    auto const brush = GetCurrentObject(sheet.dc(), OBJ_BRUSH);
    CDC dc;
    dc.Attach(sheet.dc());
    zuq::platform::windows::utils::DrawExpandBox(s_ink).drawExpanded(dc, CRect(0, 0, 10, 10));
    // A CDC deletes the context it still holds when it is destroyed, but this one belongs to the
    // sheet, so it is handed back first.
    dc.Detach();
    // (0, 7), (10, 7), (10, 0).
    for (auto const& [x, y] :
         {std::pair(1, 7), std::pair(9, 7), std::pair(10, 1), std::pair(8, 5), std::pair(5, 6)})
        EXPECT_TRUE(sheet.inked(x, y)) << x << "," << y;
    // The slope runs from (0, 7) to (10, 0). At x = 2 it stands at 5.6, so (2, 2) lies above it;
    // (5, 9) lies below the base and (12, 5) beyond the right side.
    for (auto const& [x, y] : {std::pair(2, 2), std::pair(5, 9), std::pair(1, 1), std::pair(12, 5)})
        EXPECT_FALSE(sheet.inked(x, y)) << x << "," << y;
    // The drawing has to put back the pen and brush that it found.
    EXPECT_EQ(GetCurrentObject(sheet.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(sheet.dc(), OBJ_BRUSH), brush);
}

TEST_F(DrawingUtilsTest, TheCollapsedGlyphIsATriangleOutlinePointingRight)
{
    Sheet sheet;
    CDC dc;
    dc.Attach(sheet.dc());
    zuq::platform::windows::utils::DrawExpandBox(s_ink).drawCollapsed(dc, CRect(0, 0, 10, 10));
    dc.Detach();
    // (0, 10), (10, 5), (0, 0), (0, 10).
    for (auto const& [x, y] :
         {std::pair(0, 3), std::pair(0, 8), std::pair(10, 5), std::pair(4, 8), std::pair(4, 2)})
        EXPECT_TRUE(sheet.inked(x, y)) << x << "," << y;
    // At x = 4 the outline passes through y = 2 and y = 8, so (4, 5) is inside and must stay
    // white, as an outline is not filled. (11, 5) is just past the tip.
    for (auto const& [x, y] : {std::pair(4, 5), std::pair(2, 5), std::pair(11, 5)})
        EXPECT_FALSE(sheet.inked(x, y)) << x << "," << y;
}

TEST_F(DrawingUtilsTest, TheLongestItemWidthIsAtLeastTheClientWidthWithAMarginForTheWidest)
{
    using zuq::platform::windows::ComboBoxImpl;
    using zuq::platform::windows::ListBoxImpl;
    using zuq::platform::windows::utils::WidthOfLongestString;
    HWND const host = hostWindow();
    HWND const combo = CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0,
                                       100, 200, host, nullptr, GetModuleHandleW(nullptr), nullptr);
    RECT client{};
    GetClientRect(combo, &client);
    // Without items the client width is the answer.
    EXPECT_EQ(WidthOfLongestString<ComboBoxImpl>::iWidthGet(combo), client.right);

    HWND const list = CreateWindowExW(0, WC_LISTBOXW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, host,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    // The same font is selected for the measurement below, or the two widths could not be
    // compared.
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    std::wstring const widest = L"An item text that is wider than the list box";
    // The widest text stands in the middle, so taking the first or the last item would fail.
    for (auto const* text : {L"short", widest.c_str(), L""})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    HDC dc = GetDC(list);
    auto const previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    GetTextExtentPoint32W(dc, widest.c_str(), static_cast<int>(widest.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    // The box is 100 wide. A narrower text would let the client width win and hide the margin: an
    // extent of 240 has to give 248.
    ASSERT_GT(extent.cx, 100);
    EXPECT_EQ(WidthOfLongestString<ListBoxImpl>::iWidthGet(list), extent.cx + 8);

    // Announced before the call that raises it. A null window then gives a width of 0.
    expectAssert("Window handle not set");
    EXPECT_EQ(WidthOfLongestString<ListBoxImpl>::iWidthGet(nullptr), 0);
}

TEST_F(DrawingUtilsTest, ADcMutexHoldsTheDcAndLocksWhenAsked)
{
    HWND const host = hostWindow();
    std::mutex mutex;
    {
        // With false the guard holds the context but leaves the mutex open until asked.
        zuq::platform::windows::DcMutex later(host, mutex, false);
        EXPECT_NE(later.hdc(), nullptr);
        EXPECT_FALSE(later.isLocked());
        EXPECT_TRUE(triedLockSucceeds(mutex));
        later.vUnlock(); // nothing to unlock
        later.vLock();
        // A std::mutex must not be locked twice by one thread, so the guard has to notice that it
        // holds the lock already. Locks are not counted either: the one unlock below frees it.
        later.vLock(); // already held: no change
        EXPECT_TRUE(later.isLocked());
        EXPECT_FALSE(triedLockSucceeds(mutex));
        later.vUnlock();
        EXPECT_TRUE(triedLockSucceeds(mutex));
    }
    {
        zuq::platform::windows::DcMutex first(host, mutex);
        EXPECT_FALSE(triedLockSucceeds(mutex));
        zuq::platform::windows::DcMutex moved(std::move(first));
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the moved-from state
        EXPECT_EQ(first.hdc(), nullptr);
        EXPECT_FALSE(first.isLocked());
        EXPECT_TRUE(moved.isLocked());
        zuq::platform::windows::DcMutex empty;
        // The lock travels with the guard's state without being released, so exactly one guard
        // owns it at the end of the block.
        empty = std::move(moved); // moved now holds what empty held: nothing
        EXPECT_TRUE(empty.isLocked());
        // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the moved-from state
        EXPECT_FALSE(moved.isLocked());
    }
    // The destructor of the guard that ended up with the lock has released it.
    EXPECT_TRUE(triedLockSucceeds(mutex));
    HDC const screen = GetDC(nullptr);
    {
        // Built from a context instead of a window, the guard uses that very context and still
        // locks by default.
        zuq::platform::windows::DcMutex borrowed(screen, mutex);
        EXPECT_EQ(borrowed.hdc(), screen);
        EXPECT_FALSE(triedLockSucceeds(mutex));
    }
    EXPECT_TRUE(triedLockSucceeds(mutex));
}
