// The process's drop-list icon: the host sets its loader and loads it; the
// library frees it, also when the factory stops.
#include "Platform/Windows/Window/Controls/ListControl/ListControlImpl.h"

#include "Core/Assert/Assert.h"
#include "Core/Image/Image.h"

namespace zuq::platform::windows
{

namespace
{
struct DropListIcon
{
    std::unique_ptr<zuq::Image> icon;
    std::function<std::unique_ptr<zuq::Image>()> loader;
    bool loadAttempted = false;
};

DropListIcon& dropList()
{
    static DropListIcon s_dropList;
    return s_dropList;
}
} // namespace

void ListControlImpl::vFuncDropListIconLoadSet(std::function<std::unique_ptr<zuq::Image>()> loader)
{
    dropList().loader = std::move(loader);
}

bool ListControlImpl::boDropListIconLoad()
{
    auto& state = dropList();
    assert::check(!state.loadAttempted, "Already called before.");
    if (state.icon == nullptr && state.loader)
        state.icon = state.loader();
    state.loadAttempted = true;
    return state.icon != nullptr;
}

bool ListControlImpl::boDropListIconLoaded()
{
    return dropList().loadAttempted;
}

std::unique_ptr<zuq::Image>& ListControlImpl::dropListIcon()
{
    return dropList().icon;
}

void ListControlImpl::vDropListIconFree()
{
    dropList().icon.reset();
}

} // namespace zuq::platform::windows
