#pragma once

#include "Ui/Dialog/DialogControl.h"
#include "Ui/Export.h"

#include <memory>
#include <string>

namespace zuq::ui
{

// Where a splitter bar stood when its dialog last stored it: its position
// over the size of the dialog's client area along the axis it moves on.
class ZUQ_UI_API SplitterControlStoredSettings : public DialogControlStoredSettingsInterface
{
public:
    explicit SplitterControlStoredSettings(int id = 0)
        : m_id(id)
    {
    }

    std::string getKind() const override { return "SplitterControl"; }
    int getId() const override { return m_id; }
    void setId(int id) { m_id = id; }
    std::unique_ptr<DialogControlStoredSettingsInterface> clone() const override;

    float relativePosition = 0.0F;
    bool positionSet = false;

private:
    int m_id;
};

enum class SplitterOrientation : int
{
    horizontal = 0, // a horizontal bar moving up and down
    vertical = 1,   // any other value: a vertical bar moving left and right
};

enum class SplitterLine : int
{
    centre = 0,
    none = 1, // only the background is painted
};

// A thin bar the user drags to move the boundary between two areas of its
// dialog, which rearranges the other controls (Dialog::onSplitterControlMove).
class ZUQ_UI_API SplitterControl : public DialogControl
{
public:
    SplitterControl();
    ~SplitterControl() override;

    void setOrientation(int orientation) { m_orientation = orientation; }
    bool isVertical() const { return m_orientation != static_cast<int>(SplitterOrientation::horizontal); }
    int getLineSetting() const { return m_line; }
    void setLineSetting(int line) { m_line = line; }

private:
    int m_orientation = static_cast<int>(SplitterOrientation::horizontal);
    int m_line = static_cast<int>(SplitterLine::centre);
};

} // namespace zuq::ui
