#pragma once

#include "Platform/Windows/Export.h"

#include <windows.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

// Texts kept as resources of a module: strings of string tables (UTF-16)
// and HTML documents (bytes or UTF-16 units, as stored). Resources are named
// by integer ids below 65,536; a larger id names none.
namespace zuq::platform::windows::resource
{

namespace details
{
template<typename T, typename S> class ResourceBase;
}

class ZUQ_PLATFORM_API String
{
public:
    // The text and its length in UTF-16 units, read-only inside the loaded
    // module and not NUL-terminated; a missing string is an empty text
    // (never a null pointer) of length 0.
    static std::pair<wchar_t const*, std::size_t> get(HINSTANCE module, std::size_t id);

private:
    template<typename T, typename S> friend class details::ResourceBase;
    // {null, 0} when the string is missing.
    static std::pair<wchar_t const*, std::size_t> getIfExists(HINSTANCE module, std::size_t id);
};

class ZUQ_PLATFORM_API Html
{
public:
    // The resource's bytes up to its first NUL, then padded with NULs to the
    // resource's full size. False when there is none.
    static bool boGet(HINSTANCE module, std::size_t id, std::string& html);
    // The same in UTF-16 units (the size halved, rounded down).
    static bool boGetWide(HINSTANCE module, std::size_t id, std::wstring& html);
};

namespace details
{

template<typename T> struct ResourceTypeFromClass;
template<> struct ResourceTypeFromClass<String>
{
    static wchar_t const* sType() { return RT_STRING; }
};
template<> struct ResourceTypeFromClass<Html>
{
    static wchar_t const* sType() { return RT_HTML; }
};

template<typename S> class ResourceEnumerator;

// The strings of one string-table block, as the enumerator asks for them.
template<typename S> struct StringTableTraverser
{
    static void vProcess(ResourceEnumerator<S> const*, HINSTANCE, wchar_t const*, wchar_t const*) {}
};
template<> struct ZUQ_PLATFORM_API StringTableTraverser<std::wstring>
{
    static void vProcess(ResourceEnumerator<std::wstring> const* enumerator, HINSTANCE module,
                         wchar_t const* type, wchar_t const* name);
};

// One enumeration of the resources of one type whose ids lie in
// [firstId, lastId]. Resources named by strings are skipped.
template<typename S> class ResourceEnumerator
{
public:
    using Process = std::function<void(wchar_t const* type, std::size_t id, S const& value)>;
    using Fetch = std::function<bool(HINSTANCE module, std::size_t id, S& value)>;

    // An exception thrown by `process` ends the enumeration and leaves this
    // call after the system's enumeration has returned.
    void vEnumResources(HINSTANCE module, wchar_t const* type, Process process, std::size_t firstId,
                        std::optional<std::size_t> const& lastId, Fetch fetch)
    {
        m_process = std::move(process);
        m_fetch = std::move(fetch);
        m_firstId = firstId;
        m_lastId = lastId;
        m_failure = nullptr;
        EnumResourceNamesW(module, type, boEnumResNamesFunc, reinterpret_cast<LONG_PTR>(this));
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
    }

    static BOOL CALLBACK boEnumResNamesFunc(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR enumerator);

    bool isInRange(std::size_t id) const { return id >= m_firstId && (!m_lastId || id <= *m_lastId); }
    std::size_t firstId() const { return m_firstId; }
    std::optional<std::size_t> const& lastId() const { return m_lastId; }
    void report(wchar_t const* type, std::size_t id, S const& value) const { m_process(type, id, value); }

private:
    BOOL visit(HMODULE module, LPCWSTR type, LPWSTR name);
    void fetchAndReport(HMODULE module, LPCWSTR type, std::size_t id);

    Process m_process;
    Fetch m_fetch;
    std::size_t m_firstId = 0;
    std::optional<std::size_t> m_lastId;
    std::exception_ptr m_failure;
};

// Calls back for every resource of T's kind whose id lies in the range, in
// the system's order.
template<typename T, typename S> class ResourceBase
{
public:
    static void vForEach(HINSTANCE module,
                         std::function<void(std::size_t id, S const& value)> const& callback,
                         std::size_t firstId, std::optional<std::size_t> const& lastId);

private:
    static bool boFetchElem(HINSTANCE module, std::size_t id, S& value);
};

ZUQ_PLATFORM_API void assertRange(std::size_t firstId, std::optional<std::size_t> const& lastId);
ZUQ_PLATFORM_API void assertMissing(char const* message);

template<typename S>
BOOL CALLBACK ResourceEnumerator<S>::boEnumResNamesFunc(HMODULE module, LPCWSTR type, LPWSTR name,
                                                        LONG_PTR enumerator)
{
    auto* self = reinterpret_cast<ResourceEnumerator*>(enumerator);
    if (self == nullptr)
    {
        assertMissing("Enumator object not given.");
        return FALSE;
    }
    // No exception may cross the system's enumeration: keep it for the caller.
    try
    {
        return self->visit(module, type, name);
    }
    catch (...)
    {
        self->m_failure = std::current_exception();
        return FALSE;
    }
}

template<typename S> BOOL ResourceEnumerator<S>::visit(HMODULE module, LPCWSTR type, LPWSTR name)
{
    // Named resources come first in the system's order: skip them.
    if (!IS_INTRESOURCE(name))
        return TRUE;
    if (IS_INTRESOURCE(type) && type == RT_STRING)
    {
        if constexpr (std::is_same_v<S, std::wstring>)
            StringTableTraverser<S>::vProcess(this, module, type, name);
        return TRUE;
    }
    auto const id = static_cast<std::size_t>(reinterpret_cast<ULONG_PTR>(name));
    if (isInRange(id))
        fetchAndReport(module, type, id);
    return TRUE;
}

template<typename S> void ResourceEnumerator<S>::fetchAndReport(HMODULE module, LPCWSTR type, std::size_t id)
{
    if (!m_fetch)
    {
        assertMissing("Function for fetching resource elem not set");
        return;
    }
    S value;
    if (m_fetch(module, id, value))
        m_process(type, id, value);
}

template<typename T, typename S>
void ResourceBase<T, S>::vForEach(HINSTANCE module,
                                  std::function<void(std::size_t id, S const& value)> const& callback,
                                  std::size_t firstId, std::optional<std::size_t> const& lastId)
{
    if (module == nullptr)
        return;
    assertRange(firstId, lastId);
    ResourceEnumerator<S> enumerator;
    enumerator.vEnumResources(
        module, ResourceTypeFromClass<T>::sType(), [&callback](wchar_t const*, std::size_t id, S const& value)
        { callback(id, value); }, firstId, lastId, &ResourceBase::boFetchElem);
}

template<typename T, typename S>
bool ResourceBase<T, S>::boFetchElem(HINSTANCE module, std::size_t id, S& value)
{
    if constexpr (std::is_same_v<T, String>)
    {
        auto const [text, length] = String::getIfExists(module, id);
        if (text == nullptr)
            return false;
        value.assign(text, length);
        return true;
    }
    else
    {
        return Html::boGet(module, id, value);
    }
}

} // namespace details

} // namespace zuq::platform::windows::resource
