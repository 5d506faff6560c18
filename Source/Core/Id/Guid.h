#pragma once

#include "Core/Export.h"

#include <array>
#include <compare>
#include <cstdint>
#include <functional>

namespace zuq
{

// A 16-byte identifier laid out like a Windows GUID. Ordered field by field.
struct ZUQ_CORE_API Guid
{
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    bool isNull() const;
    std::uint64_t hash() const;

    friend bool operator==(Guid const&, Guid const&) = default;
    friend std::strong_ordering operator<=>(Guid const&, Guid const&) = default;
};

} // namespace zuq

template<> struct std::hash<zuq::Guid>
{
    std::size_t operator()(zuq::Guid const& guid) const noexcept { return guid.hash(); }
};
