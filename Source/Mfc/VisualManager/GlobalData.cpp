#include "Mfc/VisualManager/GlobalData.h"

namespace
{

// Links keep the classic link colours: the system's hot-tracking colour is a
// hover background in some themes (Wine's light theme answers a pale grey).
constexpr COLORREF s_linkColour = RGB(0, 102, 204);
constexpr COLORREF s_hoveredLinkColour = RGB(0, 51, 153);
constexpr COLORREF s_visitedLinkColour = RGB(128, 0, 128);

// Replaces `font` with one made from `logFont`; without a new one the old
// stays, and a font that never got made becomes the stock GUI font (never
// deleted).
void renewFont(CFont& font, LOGFONTW const* logFont)
{
    CFont made;
    if (logFont != nullptr && made.CreateFontIndirect(logFont))
    {
        font.DeleteObject();
        font.Attach(made.Detach());
        return;
    }
    if (font.m_hObject == nullptr)
        font.m_hObject = GetStockObject(DEFAULT_GUI_FONT);
}

} // namespace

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
    clrInfoBk = GetSysColor(COLOR_INFOBK);
    clrInfoText = GetSysColor(COLOR_INFOTEXT);
    clrHotLinkNormalText = s_linkColour;
    clrHotLinkHoveredText = s_hoveredLinkColour;
    clrHotLinkVisitedText = s_visitedLinkColour;
}

void CGlobalData::UpdateFonts()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    bool const known = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) != FALSE;
    LOGFONTW underline = metrics.lfMessageFont;
    underline.lfUnderline = TRUE;
    LOGFONTW bold = metrics.lfMessageFont;
    bold.lfWeight = FW_BOLD;
    renewFont(fontRegular, known ? &metrics.lfMessageFont : nullptr);
    renewFont(fontUnderline, known ? &underline : nullptr);
    renewFont(fontBold, known ? &bold : nullptr);
    renewFont(fontTooltip, known ? &metrics.lfStatusFont : nullptr);
}

CGlobalData* GetGlobalData()
{
    static CGlobalData s_data;
    return &s_data;
}
