// Sorting one level of items: by the control's node comparator, by the
// comparator a derived control's sort hook supplies, or by the shown texts.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/String/String.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Ui/Controls/TreeControl.h"

#include <unordered_map>

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

// The comparator and parameter that a derived control's sort hook supplied.
struct HookComparator
{
    TreeControlImpl const* engine = nullptr;
    PFNTVCOMPARE compare = nullptr;
    LPARAM param = 0;
};

// Marker items, and items other code put into the tree view, sort after
// every node, whatever the comparator says.
std::optional<int> compareMarkers(TreeControlImpl const& engine, LPARAM first, LPARAM second)
{
    bool const firstIsNode = engine.nodeFromComparedParam(first) != nullptr;
    bool const secondIsNode = engine.nodeFromComparedParam(second) != nullptr;
    if (firstIsNode && secondIsNode)
        return std::nullopt;
    return firstIsNode == secondIsNode ? 0 : (firstIsNode ? -1 : 1);
}

// Every comparison of tree items: markers sort last, no exception crosses
// into the tree view, and `nodes` decides between two real nodes.
template<typename Nodes>
int compareItems(TreeControlImpl const& engine, LPARAM first, LPARAM second, Nodes const& nodes)
{
    return guardCall(0,
                     [&]
                     {
                         if (auto const markers = compareMarkers(engine, first, second))
                             return *markers;
                         return nodes();
                     });
}

int CALLBACK hookCompare(LPARAM first, LPARAM second, LPARAM sortParam)
{
    auto const& hook = *reinterpret_cast<HookComparator const*>(sortParam);
    return compareItems(*hook.engine, first, second, [&] { return hook.compare(first, second, hook.param); });
}

// The shown texts of one level, for sorting without a comparator.
struct LevelTexts
{
    TreeControlImpl const* engine = nullptr;
    std::unordered_map<LPARAM, std::wstring> texts;
};

int CALLBACK textCompare(LPARAM first, LPARAM second, LPARAM sortParam)
{
    auto const& level = *reinterpret_cast<LevelTexts const*>(sortParam);
    return compareItems(*level.engine, first, second,
                        [&]
                        {
                            auto const a = level.texts.find(first);
                            auto const b = level.texts.find(second);
                            if (a == level.texts.end() || b == level.texts.end())
                                return 0;
                            return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a->second.c_str(),
                                                  static_cast<int>(a->second.size()), b->second.c_str(),
                                                  static_cast<int>(b->second.size())) -
                                   CSTR_EQUAL;
                        });
}

// Without a comparator a level is in the order of its shown texts, which
// the host gives on demand (the tree view's own sort would read none).
void sortByText(TreeControlImpl const& engine, HWND hwnd, HTREEITEM parent, zuq::ui::TreeControl& tree)
{
    LevelTexts level{&engine, {}};
    for (HTREEITEM child = firstChild(hwnd, parent); child != nullptr; child = nextSibling(hwnd, child))
    {
        LPARAM const param = itemParam(hwnd, child).value_or(0);
        if (auto const* node = engine.nodeFromParam(param, child))
            level.texts[param] = zuq::str::toUtf16(tree.nodeTextEvent.fireOr(std::string(), *node));
    }
    TVSORTCB sort{parent, &textCompare, reinterpret_cast<LPARAM>(&level)};
    SendMessageW(hwnd, TVM_SORTCHILDRENCB, FALSE, reinterpret_cast<LPARAM>(&sort));
}

} // namespace

void TreeControlImpl::sortChildren(HTREEITEM item, TreeControlData const& data)
{
    TVSORTCB sort{item, nullptr, 0};
    if (data.sortHook)
        data.sortHook(sort);
    HookComparator hook{this, sort.lpfnCompare, sort.lParam};
    if (data.control->getNodeCompareFunction())
    {
        sort.lpfnCompare = &TreeControlImpl::nodesCompareFunc;
        sort.lParam = reinterpret_cast<LPARAM>(data.control);
    }
    else if (hook.compare != nullptr)
    {
        sort.lpfnCompare = &hookCompare;
        sort.lParam = reinterpret_cast<LPARAM>(&hook);
    }
    else
    {
        // No comparator at all: the order of the shown texts.
        if (auto* tree = data.tree())
            sortByText(*this, data.hwnd(), item, *tree);
        return;
    }
    SendMessageW(data.hwnd(), TVM_SORTCHILDRENCB, FALSE, reinterpret_cast<LPARAM>(&sort));
}

int CALLBACK TreeControlImpl::nodesCompareFunc(LPARAM first, LPARAM second, LPARAM sortParam)
{
    if (!assert::check(sortParam != 0, "Sort param must be set.") ||
        !assert::check(first != 0, "First node param must be set.") ||
        !assert::check(second != 0, "Second node param must be set."))
        return 0;
    auto& control = *reinterpret_cast<zuq::ui::TreeControlInterface*>(sortParam);
    // The engine that knows which parameters are nodes is the control's own.
    auto* windows = dynamic_cast<TreeControlWindowsInterface*>(&control);
    if (windows == nullptr)
        return 0;
    TreeControlImpl const& engine = windows->impl();
    return compareItems(engine, first, second,
                        [&]
                        {
                            auto const& compare = control.getNodeCompareFunction();
                            if (!compare)
                                return 0;
                            return compare(*engine.nodeFromComparedParam(first),
                                           *engine.nodeFromComparedParam(second));
                        });
}

} // namespace zuq::platform::windows
