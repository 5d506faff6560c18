#pragma once

#include "Mfc/Export.h"
#include "Mfc/Gdi/Dc.h"

namespace zuq::mfc
{

// The screen's DC (GetDC of no window), released with the object. Unlike
// CClientDC it does not throw: GetSafeHdc answers null when the screen
// gives no DC, and the caller takes its fallback.
class ZUQ_MFC_API ScreenDc : public CDC
{
public:
    ScreenDc();
    ScreenDc(ScreenDc const&) = delete;
    ScreenDc& operator=(ScreenDc const&) = delete;
    ScreenDc(ScreenDc&&) = delete;
    ScreenDc& operator=(ScreenDc&&) = delete;
    ~ScreenDc() override;
};

// The screen's pixels per logical inch across; 96 when the screen gives no DC.
ZUQ_MFC_API int screenDpi();

} // namespace zuq::mfc
