#include "Mfc/VisualManager/GlobalData.h"

CGlobalData::CGlobalData()
{
    UpdateSysColors();
    UpdateFonts();
}

CGlobalData::~CGlobalData() = default;

void CGlobalData::UpdateSysColors()
{
    clrWindow = GetSysColor(COLOR_WINDOW);
    clrWindowText = GetSysColor(COLOR_WINDOWTEXT);
    clrBtnFace = GetSysColor(COLOR_BTNFACE);
    clrBtnText = GetSysColor(COLOR_BTNTEXT);
    clrHilite = GetSysColor(COLOR_HIGHLIGHT);
    clrTextHilite = GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrGrayText = GetSysColor(COLOR_GRAYTEXT);
}

void CGlobalData::UpdateFonts()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) != FALSE)
    {
        CFont font;
        if (font.CreateFontIndirect(&metrics.lfMessageFont))
        {
            fontRegular.DeleteObject();
            fontRegular.Attach(font.Detach());
            return;
        }
    }
    // Without the metrics the stock GUI font stands in; it is never deleted.
    if (fontRegular.m_hObject == nullptr)
        fontRegular.m_hObject = GetStockObject(DEFAULT_GUI_FONT);
}

CGlobalData* GetGlobalData()
{
    static CGlobalData s_data;
    return &s_data;
}
