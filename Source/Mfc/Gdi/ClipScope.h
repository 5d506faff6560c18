#pragma once

#include "Mfc/Gdi/Dc.h"
#include "Mfc/Gdi/Geometry.h"

// Clips drawing on a DC to a rectangle (logical units) until the scope
// ends; the DC's earlier clipping comes back then.
class ClipScope
{
public:
    ClipScope(CDC& dc, CRect const& rect)
        : m_dc(dc)
        , m_saved(dc.SaveDC())
    {
        IntersectClipRect(dc.GetSafeHdc(), rect.left, rect.top, rect.right, rect.bottom);
    }
    ClipScope(ClipScope const&) = delete;
    ClipScope& operator=(ClipScope const&) = delete;
    ~ClipScope() { m_dc.RestoreDC(m_saved); }

private:
    CDC& m_dc;
    int m_saved;
};
