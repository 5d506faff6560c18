#include "GridButtonFixture.h"

#include "Core/Image/Image.h"
#include "Mfc/Gdi/Dc.h"
#include "Mfc/VisualManager/VisualManager.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

namespace zuq::test
{
namespace
{

// The themes keep what they make on the first draw of each part and state
// for the process: every look of the rows' check boxes and text buttons is
// drawn once before any test counts GDI objects.
class ButtonRowParts : public ::testing::Environment
{
public:
    void SetUp() override
    {
        zuq::platform::windows::WindowDc const screen(nullptr);
        zuq::platform::windows::UniqueMemoryDc const memory(CreateCompatibleDC(screen.get()));
        zuq::platform::windows::UniqueBitmap const bitmap(CreateCompatibleBitmap(screen.get(), 20, 20));
        zuq::platform::windows::DcSelection const selection(memory.get(), bitmap.get());
        CDC dc;
        dc.Attach(memory.get());
        CRect const rect(0, 0, 20, 20);
        for (int state = CMFCVisualManager::checkUnchecked; state <= CMFCVisualManager::checkIndeterminate;
             ++state)
            for (BOOL const hot : {FALSE, TRUE})
                CMFCVisualManager::GetInstance()->OnDrawCheckBoxEx(&dc, rect, state, hot, FALSE, TRUE);
        for (UINT const look : {0u, static_cast<UINT>(DFCS_INACTIVE)})
        {
            RECT button = rect;
            DrawFrameControl(memory.get(), &button, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT | look);
        }
        dc.Detach();
    }
};

::testing::Environment* const s_buttonRowParts = ::testing::AddGlobalTestEnvironment(new ButtonRowParts);

} // namespace

std::shared_ptr<zuq::Image> solidImage(COLORREF colour, unsigned width, unsigned height)
{
    auto image = std::make_shared<zuq::Image>();
    if (auto* pixels = image->pImageInterface(); pixels != nullptr && pixels->boCreateBitmap(width, height))
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                pixels->boPixelSet(
                    x, y, zuq::attr::Colour(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    return image;
}

ButtonRow&
addButtonRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
             zuq::ui::details::WindowInterfaceFactory::PropertyGridCustomButtonPropertyParams params)
{
    auto row = zuq::ui::PropertyGridCustomButtonProperty::create(params);
    row.setName(name);
    auto* const platform = dynamic_cast<ButtonRow*>(row.getNewProperty());
    addRow(grid, std::move(row));
    return *platform;
}

CheckRow& addCheckRow(zuq::ui::PropertyGridControl& grid, std::string const& name,
                      std::optional<zuq::ui::PropertyGridProperty::ValueType> type)
{
    auto row = zuq::ui::PropertyGridCheckBoxProperty::create(type);
    row.setName(name);
    auto* const platform = dynamic_cast<CheckRow*>(row.getNewProperty());
    addRow(grid, std::move(row));
    return *platform;
}

POINT centreOf(CRect const& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace zuq::test
