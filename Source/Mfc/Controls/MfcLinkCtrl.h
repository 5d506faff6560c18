#pragma once

#include "Mfc/Controls/MfcButton.h"
#include "Mfc/Export.h"

#include <string>

// A button that looks and works like a hyperlink: its window text in the
// link colours (underlined while the mouse is over it, or always), a hand
// cursor, and a click (mouse or Space) that opens the URL prefix followed by
// the URL through the shell. A link the shell opened is drawn as visited.
// UI thread only.
class ZUQ_MFC_API CMFCLinkCtrl : public CMFCButton
{
public:
    CMFCLinkCtrl();
    ~CMFCLinkCtrl() override;

    // Both empty at first; a click with neither opens nothing.
    void SetURL(std::wstring url) { m_strURL = std::move(url); }
    void SetURLPrefix(std::wstring prefix) { m_strPrefix = std::move(prefix); }
    std::wstring const& GetURL() const { return m_strURL; }
    std::wstring const& GetURLPrefix() const { return m_strPrefix; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The text wraps at the button's width instead of keeping to one line.
    BOOL m_bMultilineText = FALSE;
    // Underlined at all times, not only under the mouse.
    BOOL m_bAlwaysUnderlineText = TRUE;
    // Set once the shell has opened the link.
    BOOL m_bVisited = FALSE;

protected:
    void OnDraw(CDC* dc, CRect const& rect, UINT state) override;
    // Around the text only.
    void OnDrawFocusRect(CDC* dc, CRect const& rect) override;
    // Opens prefix + URL with the shell; answers TRUE (the click is handled).
    BOOL OnClicked() override;

    // The window text in `colour`, in the underlined dialog font while the
    // text is always underlined or hovered, else in the button's own font.
    void drawLinkText(CDC& dc, CRect const& rect, COLORREF colour);

private:
    CFont* selectLinkFont(CDC& dc);
    UINT chooseTextFormat() const;

    std::wstring m_strURL;
    std::wstring m_strPrefix;
};
