#pragma once

#include "Platform/Windows/Export.h"
#include "Ui/Window/LabelEditState.h"

namespace zuq::platform::windows
{

class LabelEditState;

// Ends the in-place edit of a tree node's label from outside (the factory's
// label-edit state calls it, e.g. when the dialog closes).
class ZUQ_PLATFORM_API TreeControlLabelEditer : public zuq::ui::WindowLabelEditer
{
public:
    explicit TreeControlLabelEditer(LabelEditState& state);
    ~TreeControlLabelEditer() override;
    // Keys reach the tree view's own edit control; answers false.
    bool onKeyDown(int key) override;
    // `accept` keeps the edited text; false discards it.
    void stopEditing(bool accept) override;

private:
    LabelEditState* m_state;
};

} // namespace zuq::platform::windows
