#include "Mfc/Window/WndMap.h"

#include "Mfc/Window/Wnd.h"

#include <unordered_map>

namespace zuq::mfc
{
namespace
{

std::unordered_map<HWND, CWnd*>& permanentObjects()
{
    static std::unordered_map<HWND, CWnd*> s_objects;
    return s_objects;
}

std::unordered_map<HWND, WNDPROC>& passThroughs()
{
    static std::unordered_map<HWND, WNDPROC> s_procedures;
    return s_procedures;
}

bool isLiveWindow(HWND hwnd)
{
    return IsWindow(hwnd) != FALSE;
}

} // namespace

CWnd* WndMap::findPermanent(HWND hwnd)
{
    auto const found = permanentObjects().find(hwnd);
    return found == permanentObjects().end() ? nullptr : found->second;
}

bool WndMap::addPermanent(HWND hwnd, CWnd* window)
{
    return permanentObjects().emplace(hwnd, window).second;
}

void WndMap::removePermanent(HWND hwnd)
{
    permanentObjects().erase(hwnd);
}

WNDPROC WndMap::findPassThrough(HWND hwnd)
{
    auto const found = passThroughs().find(hwnd);
    return found == passThroughs().end() ? nullptr : found->second;
}

void WndMap::addPassThrough(HWND hwnd, WNDPROC previous)
{
    passThroughs()[hwnd] = previous;
}

void WndMap::removePassThrough(HWND hwnd)
{
    passThroughs().erase(hwnd);
}

TemporaryMap<HWND, CWnd>& WndMap::temporaries()
{
    static TemporaryMap<HWND, CWnd> s_temporaries(isLiveWindow);
    return s_temporaries;
}

} // namespace zuq::mfc
