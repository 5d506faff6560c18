#pragma once

#include "Mfc/Export.h"
#include "Mfc/PropertyGrid/PropertyGridProperty.h"

#include <memory>
#include <string>

class ColourPalettePopup;

// A colour row: a swatch and the colour's hexadecimal RRGGBB text, a
// drop-down palette and, when enabled, a button in it that opens the
// system's colour dialog. A colour chosen there is reported to the grid as
// a change (once, and only when it differs). The row refuses to open its
// palette while it is disabled or does not allow editing. Colours are
// COLORREF (no alpha).
class ZUQ_MFC_API CMFCPropertyGridColorProperty : public CMFCPropertyGridProperty
{
public:
    CMFCPropertyGridColorProperty(std::wstring const& name, COLORREF colour,
                                  std::wstring const& description = {}, DWORD_PTR data = 0);
    ~CMFCPropertyGridColorProperty() override;

    COLORREF GetColor() const { return m_Color; }
    COLORREF GetOriginalColor() const { return m_ColorOrig; }
    // Never notifies.
    void SetColor(COLORREF colour);
    // The palette's button that opens the system's colour dialog.
    void EnableOtherButton(std::wstring const& label, BOOL enable = TRUE);
    // Whether the palette is open (for the grid and for tests).
    ColourPalettePopup* getPalette() const;

    void SetValue(COleVariant const& value) override;
    void ResetOriginalValue() override;
    std::wstring FormatProperty() override;
    void OnDrawValue(CDC* dc, CRect rect) override;
    void OnDrawButton(CDC* dc, CRect rect) override;
    void OnClickButton(CPoint point) override;
    BOOL OnEndEdit() override;
    void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) override;

protected:
    COLORREF m_Color;
    COLORREF m_ColorOrig;
    std::wstring m_strOtherButtonLabel;
    BOOL m_bOtherButton = FALSE;

    // RRGGBB, with or without a leading #.
    bool parseValue(std::wstring const& text, COleVariant& value) const override;
    void applyEditedValue(COleVariant const& value) override;
    // Takes `colour` as the user's choice: the grid hears of a change.
    void chooseColour(COLORREF colour);
    void openSystemDialog();
    CRect swatchRect(CRect const& valueRect) const;

private:
    std::unique_ptr<ColourPalettePopup> m_palette;
};
