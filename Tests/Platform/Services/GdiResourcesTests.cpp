#include "Support/TestHost.h"

#include "Platform/Windows/GdiResources.h"
#include "ServicesSupport.h"

#include <stdexcept>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::gdiresources::GdiResources;
using Type = GdiResources::Type;

class GdiListing : public HostTest
{
protected:
    static bool listed(std::vector<void*> const& objects, void* handle)
    {
        auto const low = reinterpret_cast<std::uintptr_t>(handle) & 0xFFFFFFFFu;
        return std::any_of(objects.begin(), objects.end(),
                           [low](void* object) { return reinterpret_cast<std::uintptr_t>(object) == low; });
    }
};

TEST_F(GdiListing, ANewBrushAppearsAndLeaves)
{
    HBRUSH const brush = CreateSolidBrush(RGB(1, 2, 3));
    auto const with = GdiResources::getObjects();
    EXPECT_TRUE(listed(with, brush));
    auto const counts = GdiResources::getCount(with);
    ASSERT_TRUE(counts.contains(Type::Brush));
    EXPECT_GE(counts.at(Type::Brush), 1u);
    DeleteObject(brush);
    auto const without = GdiResources::getObjects();
    EXPECT_FALSE(listed(without, brush));
    EXPECT_EQ(without.size() + 1, with.size());
    EXPECT_FALSE(listed(with, GetStockObject(WHITE_BRUSH))) << "stock objects are nobody's";
}

TEST_F(GdiListing, KindsOfObjects)
{
    HPEN const pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HRGN const region = CreateRectRgn(0, 0, 5, 5);
    HDC const memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GdiResources::getType(pen), Type::Pen);
    EXPECT_EQ(GdiResources::getType(region), Type::Region);
    EXPECT_EQ(GdiResources::getType(memory), Type::MemDc);
    EXPECT_FALSE(GdiResources::getType(nullptr));
    EXPECT_TRUE(GdiResources::getCount({}).empty());
    EXPECT_EQ(GdiResources::getCount({pen, pen, nullptr}), (std::map<Type, std::size_t>{{Type::Pen, 2}}));
    DeleteDC(memory);
    DeleteObject(region);
    DeleteObject(pen);
}

TEST_F(GdiListing, AnotherProcessIsReadAcross)
{
    HelperProcess const helper({L"brush"});
    void* const brush =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(std::stoull(helper.output(), nullptr, 16)));
    HANDLE const reader = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, helper.id());
    ASSERT_NE(reader, nullptr);
    auto const objects = GdiResources::getObjects(reader);
    CloseHandle(reader);
    EXPECT_TRUE(listed(objects, brush)) << "the helper's brush " << helper.output();
}

TEST_F(GdiListing, AProcessThatCannotBeQueriedFails)
{
    HelperProcess const helper({L"brush"});
    HANDLE const waitOnly = OpenProcess(SYNCHRONIZE, FALSE, helper.id());
    ASSERT_NE(waitOnly, nullptr);
    try
    {
        GdiResources::getObjects(waitOnly);
        ADD_FAILURE() << "the listing did not fail";
    }
    catch (std::runtime_error const& error)
    {
        EXPECT_STREQ(error.what(), "failed");
    }
    CloseHandle(waitOnly);
}

} // namespace
} // namespace zuq::test
