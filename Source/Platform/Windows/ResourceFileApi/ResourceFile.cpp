#include "Platform/Windows/ResourceFileApi/ResourceFile.h"

#include "Core/Assert/Assert.h"

#include <algorithm>

namespace zuq::platform::windows::resource
{
namespace
{

// Integer resource names have 16 bits; a larger id would be cut to another.
constexpr std::size_t s_largestId = 0xFFFF;
constexpr std::size_t s_stringsPerBlock = 16;
constexpr wchar_t s_emptyText[] = L"";

template<typename Text> bool loadHtml(HINSTANCE module, std::size_t id, Text& html)
{
    if (!zuq::assert::check(module != nullptr, "Resource file module not given."))
        return false;
    if (id > s_largestId)
        return false;
    HRSRC const found =
        FindResourceW(module, MAKEINTRESOURCEW(id), details::ResourceTypeFromClass<Html>::sType());
    if (found == nullptr)
        return false;
    HGLOBAL const loaded = LoadResource(module, found);
    if (loaded == nullptr)
        return false;
    std::size_t const units = SizeofResource(module, found) / sizeof(typename Text::value_type);
    auto const* data = static_cast<typename Text::value_type const*>(LockResource(loaded));
    if (data == nullptr)
        return false;
    html.assign(data, std::find(data, data + units, typename Text::value_type{}));
    html.resize(units);
    FreeResource(loaded);
    return true;
}

} // namespace

std::pair<wchar_t const*, std::size_t> String::getIfExists(HINSTANCE module, std::size_t id)
{
    if (!zuq::assert::check(module != nullptr, "Resource file module instance not given."))
        return {nullptr, 0};
    if (id > s_largestId)
        return {nullptr, 0};
    wchar_t const* text = nullptr;
    int const length = LoadStringW(module, static_cast<UINT>(id), reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || text == nullptr)
        return {nullptr, 0};
    return {text, static_cast<std::size_t>(length)};
}

std::pair<wchar_t const*, std::size_t> String::get(HINSTANCE module, std::size_t id)
{
    auto const found = getIfExists(module, id);
    return found.first != nullptr ? found : std::pair<wchar_t const*, std::size_t>{s_emptyText, 0};
}

bool Html::boGet(HINSTANCE module, std::size_t id, std::string& html)
{
    return loadHtml(module, id, html);
}

bool Html::boGetWide(HINSTANCE module, std::size_t id, std::wstring& html)
{
    return loadHtml(module, id, html);
}

namespace details
{

void assertRange(std::size_t firstId, std::optional<std::size_t> const& lastId)
{
    zuq::assert::check(!lastId || *lastId >= firstId,
                       "Last id must be identical to or larget than first id.");
}

void assertMissing(char const* message)
{
    zuq::assert::fail(message);
}

void StringTableTraverser<std::wstring>::vProcess(ResourceEnumerator<std::wstring> const* enumerator,
                                                  HINSTANCE module, wchar_t const* type, wchar_t const* name)
{
    auto const block = static_cast<std::size_t>(reinterpret_cast<ULONG_PTR>(name) & s_largestId);
    if (block == 0)
        return;
    std::size_t const first = (block - 1) * s_stringsPerBlock;
    std::size_t const last = first + s_stringsPerBlock - 1;
    if ((enumerator->lastId() && first > *enumerator->lastId()) || last < enumerator->firstId())
        return;
    HRSRC const found = FindResourceW(module, MAKEINTRESOURCEW(block), RT_STRING);
    HGLOBAL const loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    auto const* units = loaded != nullptr ? static_cast<wchar_t const*>(LockResource(loaded)) : nullptr;
    if (units == nullptr)
        return;
    // Every entry is checked against the resource's size: a damaged table
    // may claim lengths that run past its end.
    std::size_t const available = SizeofResource(module, found) / sizeof(wchar_t);
    std::size_t position = 0;
    for (std::size_t id = first; id <= last && position < available; ++id)
    {
        std::size_t const length = static_cast<std::uint16_t>(units[position++]);
        if (length > available - position)
            return;
        if (length != 0 && enumerator->isInRange(id))
            enumerator->report(type, id, std::wstring(units + position, length));
        position += length;
    }
}

} // namespace details

} // namespace zuq::platform::windows::resource
