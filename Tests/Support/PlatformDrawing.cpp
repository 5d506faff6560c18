// What the programs that test the platform's drawing share. Linking this
// file also draws the themed parts once before the first test.
#include "Support/PlatformDrawing.h"

#include "Core/Attributes/Colour.h"
#include "Core/Image/Image.h"
#include "Core/Image/ImageInterface.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/VisualManager.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DeviceContext.h"

#include <gtest/gtest.h>

namespace zuq::test
{
namespace
{

constexpr int s_partSide = 20;

// The themes keep what they make on the first draw of each part and state
// for the process: every look of the check boxes, text buttons and combo
// box buttons is drawn once before any test counts GDI objects.
class ThemedParts : public ::testing::Environment
{
public:
    void SetUp() override
    {
        zuq::platform::windows::WindowDc const screen(nullptr);
        zuq::platform::windows::UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
        zuq::platform::windows::UniqueBitmap const bitmap(
            CreateCompatibleBitmap(screen.get(), s_partSide, s_partSide));
        zuq::platform::windows::DcSelection const selection(memory.get(), bitmap.get());
        drawVisualManagerParts(memory.get());
        drawDeviceContextParts(memory.get());
    }

private:
    static void drawVisualManagerParts(HDC memory)
    {
        CDC dc;
        dc.Attach(memory);
        CRect const rect(0, 0, s_partSide, s_partSide);
        for (int state = CMFCVisualManager::checkUnchecked; state <= CMFCVisualManager::checkIndeterminate;
             ++state)
            for (BOOL const hot : {FALSE, TRUE})
                CMFCVisualManager::GetInstance()->OnDrawCheckBoxEx(&dc, rect, state, hot, FALSE, TRUE);
        for (UINT const look : {0U, static_cast<UINT>(DFCS_INACTIVE)})
        {
            RECT button = rect;
            DrawFrameControl(memory, &button, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | look);
        }
        dc.Detach();
    }

    static void drawDeviceContextParts(HDC memory)
    {
        zuq::platform::windows::DeviceContext dc(memory);
        zuq::ui::Rectangle const rect{0, s_partSide, 0, s_partSide};
        for (auto const state : {zuq::ui::CheckState::checked, zuq::ui::CheckState::unchecked})
            dc.drawCheckBox(state, rect, zuq::ui::CheckBoxAlignment::left);
        dc.drawComboBoxDropButton(rect, true);
    }
};

::testing::Environment* const s_themedParts = ::testing::AddGlobalTestEnvironment(new ThemedParts);

} // namespace

std::shared_ptr<zuq::Image> solidImage(COLORREF colour, unsigned width, unsigned height)
{
    auto image = std::make_shared<zuq::Image>();
    auto* pixels = image->pImageInterface();
    if (pixels == nullptr || !pixels->boCreateBitmap(width, height))
        return image;
    zuq::attr::Colour const fill(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            pixels->boPixelSet(x, y, fill);
    return image;
}

} // namespace zuq::test
