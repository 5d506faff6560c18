// Sorting one level of items: by the control's node comparator, by the
// comparator a derived control's sort hook supplies, or by the shown texts.
#include "Platform/Windows/Window/Controls/TreeControl/TreeControlImpl.h"

#include "Core/String/String.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Window/Controls/TreeControl/TreeViewItems.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Ui/Controls/TreeControl.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace zuq::platform::windows
{

using namespace tree;

namespace
{

// No node and no marker: what an item other code inserted with the value of
// one of our nodes carries while its level is sorted.
constexpr LPARAM foreignDuringSort = -3;

// What the comparators of one sort are given. They see item parameters
// only, so the walk over the level decides once which of them are nodes.
struct LevelSort
{
    std::unordered_map<LPARAM, TreeControlImpl::Node*> nodes;
    std::unordered_map<LPARAM, std::wstring> texts; // filled when sorting by text
    zuq::ui::TreeControlInterface* control = nullptr;
    // The comparator and parameter that a derived control's sort hook supplied.
    PFNTVCOMPARE hookCompare = nullptr;
    LPARAM hookParam = 0;
};

// Marker items, and items other code put into the tree view, sort after
// every node, whatever the comparator says.
std::optional<int> compareMarkers(LevelSort const& level, LPARAM first, LPARAM second)
{
    bool const firstIsNode = level.nodes.contains(first);
    bool const secondIsNode = level.nodes.contains(second);
    if (firstIsNode && secondIsNode)
        return std::nullopt;
    return firstIsNode == secondIsNode ? 0 : (firstIsNode ? -1 : 1);
}

// Every comparison of tree items: markers sort last, no exception crosses
// into the tree view, and `nodes` decides between two real nodes.
template<typename Nodes>
int compareItems(LevelSort const& level, LPARAM first, LPARAM second, Nodes const& nodes)
{
    return guardCall(0,
                     [&]
                     {
                         if (auto const markers = compareMarkers(level, first, second))
                             return *markers;
                         return nodes();
                     });
}

int CALLBACK hookCompare(LPARAM first, LPARAM second, LPARAM sortParam)
{
    auto const& level = *reinterpret_cast<LevelSort const*>(sortParam);
    return compareItems(level, first, second,
                        [&] { return level.hookCompare(first, second, level.hookParam); });
}

int CALLBACK textCompare(LPARAM first, LPARAM second, LPARAM sortParam)
{
    auto const& level = *reinterpret_cast<LevelSort const*>(sortParam);
    return compareItems(level, first, second,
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

void setItemParam(HWND hwnd, HTREEITEM item, LPARAM param)
{
    TVITEMW record{};
    record.mask = TVIF_PARAM | TVIF_HANDLE;
    record.hItem = item;
    record.lParam = param;
    SendMessageW(hwnd, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
}

} // namespace

void TreeControlImpl::sortChildren(HTREEITEM item, TreeControlData const& data)
{
    TVSORTCB sort{item, nullptr, 0};
    if (data.sortHook)
        data.sortHook(sort);
    LevelSort level;
    level.control = data.control;
    level.hookCompare = sort.lpfnCompare;
    level.hookParam = sort.lParam;
    auto* const tree = data.tree();
    if (data.control->getNodeCompareFunction())
        sort.lpfnCompare = &TreeControlImpl::nodesCompareFunc;
    else if (level.hookCompare != nullptr)
        sort.lpfnCompare = &hookCompare;
    else if (tree != nullptr)
        // No comparator at all: the order of the shown texts, which the
        // host gives on demand (the tree view's own sort would read none).
        sort.lpfnCompare = &textCompare;
    else
        return;
    sort.lParam = reinterpret_cast<LPARAM>(&level);

    HWND const hwnd = data.hwnd();
    bool const byText = sort.lpfnCompare == &textCompare;
    std::vector<std::pair<HTREEITEM, LPARAM>> foreign;
    for (HTREEITEM child = firstChild(hwnd, item); child != nullptr; child = nextSibling(hwnd, child))
    {
        LPARAM const param = itemParam(hwnd, child).value_or(0);
        if (Node* const node = nodeFromParam(param, child))
        {
            level.nodes.emplace(param, node);
            if (byText)
                level.texts[param] = zuq::str::toUtf16(tree->nodeTextEvent.fireOr(std::string(), *node));
        }
        else if (m_items.contains(reinterpret_cast<Node const*>(param)))
            foreign.emplace_back(child, param);
    }
    // A comparator could not tell an item that other code inserted with the
    // value of one of our nodes from that node's own item; for the sort it
    // carries a value that is no node, and gets its own back afterwards.
    for (auto const& [child, param] : foreign)
        setItemParam(hwnd, child, foreignDuringSort);
    ScopeGuard const restore(
        [hwnd, &foreign]
        {
            for (auto const& [child, param] : foreign)
                setItemParam(hwnd, child, param);
        });
    SendMessageW(hwnd, TVM_SORTCHILDRENCB, FALSE, reinterpret_cast<LPARAM>(&sort));
}

int CALLBACK TreeControlImpl::nodesCompareFunc(LPARAM first, LPARAM second, LPARAM sortParam)
{
    if (!assert::check(sortParam != 0, "Sort param must be set.") ||
        !assert::check(first != 0, "First node param must be set.") ||
        !assert::check(second != 0, "Second node param must be set."))
        return 0;
    auto const& level = *reinterpret_cast<LevelSort const*>(sortParam);
    return compareItems(level, first, second,
                        [&]
                        {
                            auto const& compare = level.control->getNodeCompareFunction();
                            if (!compare)
                                return 0;
                            return compare(*level.nodes.at(first), *level.nodes.at(second));
                        });
}

} // namespace zuq::platform::windows
