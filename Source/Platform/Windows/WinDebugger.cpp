#include "Platform/Windows/WinDebugger.h"

#include "Core/String/String.h"
#include "Platform/Windows/ErrorCode.h"

#include <dbghelp.h>

namespace zuq::platform::windows
{
namespace
{

constexpr std::string_view s_sourceFile = "Source/Platform/Windows/WinDebugger";
constexpr DWORD s_searchPathCapacity = 10240;
constexpr wchar_t s_separator = L';';

void reportLastError(std::string_view function, long line)
{
    ErrorCode().showAssertMessage(function, s_sourceFile, line);
}

} // namespace

namespace details
{

std::wstring joinSearchPath(std::vector<std::filesystem::path> const& paths)
{
    std::wstring text;
    for (auto const& path : paths)
    {
        if (!text.empty())
            text += s_separator;
        text += path.native();
    }
    return text;
}

std::vector<std::filesystem::path> splitSearchPath(std::wstring_view text)
{
    std::vector<std::filesystem::path> paths;
    std::size_t start = 0;
    for (std::size_t end = text.find(s_separator); end != std::wstring_view::npos;
         end = text.find(s_separator, start))
    {
        paths.emplace_back(std::wstring(text.substr(start, end - start)));
        start = end + 1;
    }
    if (start < text.size())
        paths.emplace_back(std::wstring(text.substr(start)));
    return paths;
}

} // namespace details

bool Debugger::isPresent()
{
    return IsDebuggerPresent() != FALSE;
}

void Debugger::breakNow()
{
    if (IsDebuggerPresent() != FALSE)
        DebugBreak();
}

void Debugger::output(wchar_t const* text)
{
    OutputDebugStringW(text);
}

void Debugger::output(std::string_view text)
{
    OutputDebugStringW(zuq::str::toUtf16(text).c_str());
}

std::unique_ptr<SymbolResolver>
Debugger::initializeSymbol(HANDLE process, std::vector<std::filesystem::path> const& searchPaths,
                           bool invadeProcess)
{
    std::wstring const joined = details::joinSearchPath(searchPaths);
    if (SymInitializeW(process, joined.c_str(), invadeProcess ? TRUE : FALSE) == FALSE)
    {
        reportLastError("zuq::platform::windows::Debugger::initializeSymbol", __LINE__);
        return nullptr;
    }
    return std::make_unique<SymbolResolver>(process);
}

SymbolResolver::~SymbolResolver()
{
    if (SymCleanup(m_process) == FALSE)
        reportLastError("zuq::platform::windows::SymbolResolver::~SymbolResolver", __LINE__);
}

bool SymbolResolver::setSearchPath(std::vector<std::filesystem::path> const& searchPaths)
{
    std::wstring const joined = details::joinSearchPath(searchPaths);
    if (SymSetSearchPathW(m_process, searchPaths.empty() ? nullptr : joined.c_str()) == FALSE)
    {
        reportLastError("zuq::platform::windows::SymbolResolver::setSearchPath", __LINE__);
        return false;
    }
    return true;
}

std::vector<std::filesystem::path> SymbolResolver::getSearchPath()
{
    std::wstring buffer(s_searchPathCapacity, L'\0');
    if (SymGetSearchPathW(m_process, buffer.data(), s_searchPathCapacity) == FALSE)
    {
        reportLastError("zuq::platform::windows::SymbolResolver::getSearchPath", __LINE__);
        return {};
    }
    return details::splitSearchPath(std::wstring_view(buffer.data(), buffer.find(L'\0')));
}

} // namespace zuq::platform::windows
