#pragma once

#include "Mfc/Support/TemporaryMap.h"

#include <windows.h>

class CWnd;

namespace zuq::mfc
{

// The layer's own HWND-to-object records; GWLP_USERDATA belongs to the
// platform and is never touched.
class WndMap
{
public:
    static CWnd* findPermanent(HWND hwnd);
    static bool addPermanent(HWND hwnd, CWnd* window);
    static void removePermanent(HWND hwnd);

    // The procedure to call for a window whose object has let go while our
    // procedure could not leave the chain (another was installed above it).
    static WNDPROC findPassThrough(HWND hwnd);
    static void addPassThrough(HWND hwnd, WNDPROC previous);
    static void removePassThrough(HWND hwnd);

    static TemporaryMap<HWND, CWnd>& temporaries();
};

} // namespace zuq::mfc
