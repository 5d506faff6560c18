#include "Core/Assert/Assert.h"
#include "Ui/Controls/SplitterControl.h"
#include "Ui/Dialog/Dialog.h"

#include <cmath>

namespace zuq::ui
{

int Dialog::getToolBarHeight() const
{
    assert::check(dialogInterface() != nullptr, "Dialog box interface not set");
    return 0;
}

void Dialog::onSplitterControlMove(int id, int dx, int dy, int)
{
    if (!assert::check(dialogInterface() != nullptr, "Dialog box interface not set"))
        return;
    splitterMoveEvent.fireAll(id, dx, dy);
}

void Dialog::onRestoreSplitterControlPosition(int id, float relativePosition)
{
    if (!assert::check(dialogInterface() != nullptr, "Dialog box interface not set"))
        return;
    auto const splitter = findControl<SplitterControl>(id);
    if (splitter == nullptr || !splitter->hasInterface() || !std::isfinite(relativePosition))
        return;
    auto const client = getInterface().getClientAreaPlacement();
    auto const placement = splitter->getInterface().getPlacement();
    int dx = 0;
    int dy = 0;
    if (splitter->isVertical())
        dx = static_cast<int>(std::lround(relativePosition * static_cast<float>(client.width))) - placement.x;
    else
        dy = static_cast<int>(std::lround(relativePosition * static_cast<float>(client.height))) +
             getToolBarHeight() - placement.y;
    if (dx == 0 && dy == 0)
        return;
    if (splitter->getInterface().moveDelta(dx, dy))
        onSplitterControlMove(id, dx, dy, 0);
}

} // namespace zuq::ui
