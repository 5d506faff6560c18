/*
 * Puts a started, current factory around each test and gives tests native child windows and front
 * ends attached to them. The front ends from attachUi() are kept in a list, so that TearDown() can
 * detach them while the factory still runs.
 */
#include "PlatformFixture.h"

namespace zuq::test
{

void PlatformTest::SetUp()
{
    HostTest::SetUp();
    m_factory = std::make_unique<TestFactory>();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(m_factory.get());
    m_factory->vSystemStart();
}

void PlatformTest::TearDown()
{
    // Must come before the factory is stopped and withdrawn. The test may already have detached
    // some of these itself.
    for (auto const& ui : m_attached)
        ui->detach(true);
    m_attached.clear();
    m_factory->vSystemStop();
    zuq::ui::details::WindowInterfaceFactory::setCurrent(nullptr);
    m_factory.reset();
    HostTest::TearDown();
}

HWND PlatformTest::createChild(wchar_t const* className, DWORD style, int id, RECT placement)
{
    // The RECT holds edges, not a size: the default {10, 10, 110, 60} gives a window 100 wide and
    // 50 high.
    return CreateWindowExW(0, className, L"child", WS_CHILD | WS_VISIBLE | style, placement.left,
                           placement.top, placement.right - placement.left, placement.bottom - placement.top,
                           hostWindow(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

std::shared_ptr<zuq::ui::Window> PlatformTest::attachUi(HWND hwnd, bool subclass,
                                                        std::shared_ptr<zuq::ui::Window> ui)
{
    if (ui == nullptr)
        ui = std::make_shared<zuq::ui::Window>();
    // Any window can carry a plain platform window, whatever its class.
    if (!ui->hasInterface())
        ui->setInterface(
            std::make_unique<zuq::platform::windows::DialogControl<zuq::platform::windows::Window>>());
    ui->attach(zuq::platform::windows::WindowHandle(hwnd), subclass);
    m_attached.push_back(ui);
    return ui;
}

} // namespace zuq::test
