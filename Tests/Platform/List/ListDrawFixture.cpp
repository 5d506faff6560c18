#include "ListDrawFixture.h"

#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DeviceContext.h"
#include "Platform/Windows/Window/Dialog/DialogCallback.h"

namespace zuq::test
{

namespace
{
constexpr WORD s_listId = 301;
constexpr int s_darkLimit = 96;

// The screen's pixels of a client area of `hwnd`, row by row.
std::vector<COLORREF> screenPixels(HWND hwnd, RECT const& area)
{
    pixelAt(hwnd, {area.left, area.top});
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    HDC const screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The visual manager's themes keep what they make on their first draw for
// the process: drawn once before any test counts GDI objects.
class ThemedParts : public ::testing::Environment
{
public:
    void SetUp() override
    {
        zuq::platform::windows::WindowDc const screen(nullptr);
        zuq::platform::windows::UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
        zuq::platform::windows::UniqueBitmap const bitmap(CreateCompatibleBitmap(screen.get(), 20, 20));
        zuq::platform::windows::DcSelection const selection(memory.get(), bitmap.get());
        zuq::platform::windows::DeviceContext dc(memory.get());
        for (auto const state : {zuq::ui::CheckState::checked, zuq::ui::CheckState::unchecked})
            dc.drawCheckBox(state, {0, 20, 0, 20}, zuq::ui::CheckBoxAlignment::left);
        dc.drawComboBoxDropButton({0, 20, 0, 20}, true);
    }
};

::testing::Environment* const s_themedParts = ::testing::AddGlobalTestEnvironment(new ThemedParts);
} // namespace

std::shared_ptr<zuq::Image> solidImage(COLORREF colour, unsigned width, unsigned height)
{
    auto image = std::make_shared<zuq::Image>();
    auto* pixels = image->pImageInterface();
    pixels->boCreateBitmap(width, height);
    zuq::attr::Colour const fill(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            pixels->boPixelSet(x, y, fill);
    return image;
}

bool isDark(COLORREF colour)
{
    return GetRValue(colour) < s_darkLimit && GetGValue(colour) < s_darkLimit &&
           GetBValue(colour) < s_darkLimit;
}

void ListDrawTest::TearDown()
{
    if (m_list != nullptr)
        m_list->detach(true);
    m_list.reset();
    if (IsWindow(m_dialog))
        DestroyWindow(m_dialog);
    factory().dialogs.clear();
    m_uiDialog.reset();
    PlatformTest::TearDown();
}

void ListDrawTest::makeList(std::size_t columns, std::size_t rows, bool emptyRecord, int columnWidth)
{
    fillCells(cells, rows, columns);
    makeDialog(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS);
    if (m_list == nullptr)
        return;
    addCellTexts(*m_list, cells);
    control().setEmptyRecordAtEnd(emptyRecord);
    control().setColumnCount(columns, false, nullptr);
    for (std::size_t column = 0; column < columns; ++column)
        control().setColumnWidthInPixels(column, static_cast<std::size_t>(columnWidth));
    control().setItemCount(rows, 0);
    repaint();
}

void ListDrawTest::makeIconList()
{
    makeDialog(LVS_ICON | LVS_SHOWSELALWAYS);
}

void ListDrawTest::makeDialog(DWORD listStyle)
{
    auto const words = listDialogTemplate(s_listId, WS_CHILD | WS_VISIBLE | listStyle);
    m_dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                          reinterpret_cast<DLGTEMPLATE const*>(words.data()), hostWindow(),
                                          &zuq::platform::windows::DialogCallback::iDialogCb, 0);
    ASSERT_NE(m_dialog, nullptr);
    MoveWindow(m_dialog, 0, 0, 390, 290, TRUE);
    m_listHwnd = GetDlgItem(m_dialog, s_listId);
    MoveWindow(m_listHwnd, 5, 5, 380, 280, TRUE);
    m_uiDialog = std::make_shared<zuq::ui::Dialog>();
    factory().dialogs[m_dialog] = m_uiDialog;
    m_uiDialog->attach(zuq::platform::windows::WindowHandle(m_dialog), false);
    m_list = m_uiDialog->findControl<zuq::ui::ListControl>(s_listId);
    ASSERT_NE(m_list, nullptr);
}

void ListDrawTest::repaint() const
{
    RedrawWindow(m_listHwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pumpMessages();
}

RECT ListDrawTest::cellRect(int position, int column) const
{
    RECT rect{};
    ListView_GetSubItemRect(m_listHwnd, position, column, LVIR_LABEL, &rect);
    return rect;
}

int ListDrawTest::countPixels(RECT const& area, std::function<bool(COLORREF)> const& test) const
{
    auto const pixels = screenPixels(m_listHwnd, area);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), test));
}

std::pair<int, int> ListDrawTest::horizontalExtent(RECT const& area,
                                                   std::function<bool(COLORREF)> const& test) const
{
    auto const pixels = screenPixels(m_listHwnd, area);
    int const width = area.right - area.left;
    std::pair<int, int> extent{-1, -1};
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        if (!test(pixels[i]))
            continue;
        int const x = area.left + static_cast<int>(i % static_cast<std::size_t>(width));
        extent.first = extent.first < 0 ? x : std::min(extent.first, x);
        extent.second = std::max(extent.second, x);
    }
    return extent;
}

} // namespace zuq::test
