#include "Ui/Window/LabelEditState.h"

namespace zuq::ui
{

WindowLabelEditer::~WindowLabelEditer() = default;

LabelEditState::LabelEditState() = default;

LabelEditState::~LabelEditState() = default;

WindowLabelEditer* LabelEditState::getLabelEditer(WindowClass windowClass) const
{
    auto const found = m_editers.find(windowClass);
    return found == m_editers.end() ? nullptr : found->second.get();
}

bool LabelEditState::hasLabelEditer(WindowClass windowClass) const
{
    return m_editers.contains(windowClass);
}

void LabelEditState::setLabelEditer(WindowClass windowClass, std::unique_ptr<WindowLabelEditer> editer)
{
    m_editers[windowClass] = std::move(editer);
}

} // namespace zuq::ui
