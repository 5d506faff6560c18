#include "Core/Id/Guid.h"

namespace zuq
{

bool Guid::isNull() const
{
    return *this == Guid{};
}

std::uint64_t Guid::hash() const
{
    // FNV-1a over the 16 bytes, field by field so that padding never counts.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
        {
            h ^= (value >> (8 * i)) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    };
    mix(data1, 4);
    mix(data2, 2);
    mix(data3, 2);
    for (auto byte : data4)
        mix(byte, 1);
    return h;
}

} // namespace zuq
