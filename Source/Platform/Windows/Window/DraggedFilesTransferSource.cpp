// The files of a file drop. The list is walked once, within the block:
// asking DragQueryFileW for each name walks the list from its start every
// time, which is quadratic, and its fixed-size buffers cut long names.
#include "Platform/Windows/Window/TransferSource.h"

#include "Core/String/String.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace zuq::platform::windows
{
namespace
{

std::filesystem::path pathFromUtf16(std::wstring_view name)
{
    // A path made from UTF-8 text must say so: a char string is read in the
    // narrow code page otherwise.
    std::string const utf8 = zuq::str::toUtf8(name);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::wstring wideFromNarrow(std::string_view name)
{
    int const length = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(), length);
    return wide;
}

// Each name of a list of `Char` names, each ended by a null and the list by
// an empty name, that lies between `begin` and `end`. A list without its end
// inside the block stops at the block's end.
template<typename Char, typename Take> void forEachName(Char const* begin, Char const* end, Take const& take)
{
    Char const* name = begin;
    while (name < end && *name != 0)
    {
        Char const* stop = name;
        while (stop < end && *stop != 0)
            ++stop;
        take(std::basic_string_view<Char>(name, static_cast<std::size_t>(stop - name)));
        name = stop + 1;
    }
}

std::vector<std::filesystem::path> readDropFiles(HGLOBAL memory)
{
    std::vector<std::filesystem::path> paths;
    SIZE_T const size = GlobalSize(memory);
    if (size < sizeof(DROPFILES))
        return paths;
    GlobalLockScope<BYTE const> const lock(memory);
    if (!lock)
        return paths;
    DROPFILES header{};
    std::memcpy(&header, lock.get(), sizeof(header));
    if (header.pFiles < sizeof(DROPFILES) || header.pFiles >= size)
        return paths;
    BYTE const* const first = lock.get() + header.pFiles;
    BYTE const* const end = lock.get() + size;
    if (header.fWide != FALSE)
    {
        // Copied out: the names need not stand on a two-byte boundary.
        std::wstring names(static_cast<std::size_t>(end - first) / sizeof(wchar_t), L'\0');
        std::memcpy(names.data(), first, names.size() * sizeof(wchar_t));
        forEachName(names.data(), names.data() + names.size(),
                    [&](std::wstring_view name) { paths.push_back(pathFromUtf16(name)); });
    }
    else
    {
        auto const* names = reinterpret_cast<char const*>(first);
        forEachName(names, reinterpret_cast<char const*>(end),
                    [&](std::string_view name) { paths.push_back(pathFromUtf16(wideFromNarrow(name))); });
    }
    return paths;
}

} // namespace

DraggedFilesTransferSource::DraggedFilesTransferSource(IDataObject& dataObject)
    : TransferSource(nullptr)
{
    auto format = findFormat(dataObject, CF_HDROP);
    if (!format)
        return;
    auto const medium = createMedium(dataObject, *format, true);
    if (!medium || medium->hGlobal == nullptr)
        return;
    m_files.paths = readDropFiles(medium->hGlobal);
    if (!m_files.paths.empty())
        setData(&m_files);
}

} // namespace zuq::platform::windows
