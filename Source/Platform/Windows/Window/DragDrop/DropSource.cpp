// The drag loop of a window's transfer data.
#include "Platform/Windows/Window/DragDrop/DropSource.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"
#include "Platform/Windows/Window/DragDrop/DragDropFeedback.h"

#include <commctrl.h>

namespace zuq::platform::windows
{
namespace
{

using zuq::ui::DropAction;
using zuq::ui::FeedbackKind;

// Runs a drag from its start to the handler's final notification. onBeginDrag checks that the drag
// may start, and runDrag publishes the data and blocks in DoDragDrop, which calls back
// QueryContinueDrag and GiveFeedback on this same object. Those callbacks reach the data through
// m_data, which is set only while runDrag is active. OLE speaks in effects and the handler in
// actions, so values are converted at each crossing.
void addFeedbacks(zuq::ui::DropSourceHandler& handler)
{
    for (FeedbackKind const kind : handler.getFeedbackKinds())
    {
        switch (kind)
        {
        case FeedbackKind::dropIndicator:
            // The handler names only a kind of feedback, not the control type of its data, so one
            // object is added for each control type that supports the kind.
            handler.addFeedback(std::make_unique<TreeViewDropIndicatorDragDropFeedback>());
            handler.addFeedback(std::make_unique<ListViewDropIndicatorDragDropFeedback>());
            handler.addFeedback(std::make_unique<ListBoxDropIndicatorDragDropFeedback>());
            break;
        case FeedbackKind::autoScroll:
            handler.addFeedback(std::make_unique<TreeViewAutoScrollDragDropFeedback>());
            handler.addFeedback(std::make_unique<ListViewAutoScrollDragDropFeedback>());
            break;
        case FeedbackKind::autoSelect:
            handler.addFeedback(std::make_unique<TreeViewAutoSelectDragDropFeedback>());
            break;
        }
    }
}

DWORD allowedEffects(std::set<DropAction> const& actions)
{
    // OLE takes the allowed effects as a bit mask: copy and move together give 1 | 2 = 3. An empty
    // set gives DROPEFFECT_NONE.
    DWORD effects = DROPEFFECT_NONE;
    for (DropAction const action : actions)
        effects |= DropSource::effectFromAction(action);
    return effects;
}

} // namespace

DropSource::DropSource(HWND hwnd)
    : m_hwnd(hwnd)
{
}

DropSource::~DropSource() = default;

void DropSource::setHandler(std::unique_ptr<zuq::ui::DropSourceHandler> handler)
{
    m_handler = std::move(handler);
    if (m_handler != nullptr)
        addFeedbacks(*m_handler);
}

std::optional<std::reference_wrapper<zuq::ui::DropSourceHandler>> DropSource::getHandler()
{
    if (m_handler == nullptr)
        return std::nullopt;
    return std::ref(*m_handler);
}

void DropSource::onBeginDrag(zuq::ui::TransferData& data, zuq::ui::Position)
{
    if (m_handler == nullptr || !m_handler->canBeginDrag(data))
        return;
    // Reset before the format lookup, so a kind without a format reports no effect. A drag refused
    // above leaves the effect of the previous one.
    m_effect = DROPEFFECT_NONE;
    auto const format = DataObject::findClipFormat(data.getKind());
    if (!format)
        return;
    // OLE may still hold this object when its window is gone: keep it alive
    // for the whole loop.
    AddRef();
    // This may be the last reference and delete the object, so nothing may touch a member after
    // it. The guard inside runDrag has already finished by then.
    zuq::ScopeGuard const release([this] { Release(); });
    runDrag(data, *format);
}

void DropSource::runDrag(zuq::ui::TransferData& data, unsigned short clipFormat)
{
    // The data object, m_data and the process-wide mark must all be in place before DoDragDrop,
    // since drop targets in this process and GiveFeedback rely on them during the loop.
    m_dataObject.emplace(data, clipFormat);
    m_data = data;
    DataObject::setDragUnderway(&data, clipFormat);
    // Whatever a handler throws, the drag ends here: nothing refers to the
    // data afterwards.
    zuq::ScopeGuard const forget(
        [this]
        {
            DataObject::setDragUnderway(nullptr, 0);
            m_data.reset();
            m_dataObject.reset();
        });
    m_handler->onBeginDrag(data, DropAction::none);
    DWORD const allowed = allowedEffects(m_handler->getAllowedActions());
    DWORD effect = DROPEFFECT_NONE;
    // Blocks until the drag ends. Any result other than a drop, such as a cancel or an error,
    // counts as no effect, whatever value was left in the variable.
    if (DoDragDrop(&*m_dataObject, this, allowed, &effect) != DRAGDROP_S_DROP)
        effect = DROPEFFECT_NONE;
    m_effect = effect;
    // Messages are handled during the loop, so the handler may have been removed through
    // setHandler in the meantime.
    if (m_handler == nullptr)
        return;
    DropAction const action = actionFromEffect(effect);
    // The lines, scrolling and highlights of the drag go before the host
    // acts on the drop.
    m_handler->endFeedback(data, action);
    m_handler->onEndDrag(data, action);
}

HRESULT DropSource::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_INVALIDARG;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource))
    {
        *object = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DropSource::AddRef()
{
    return ++m_references;
}

ULONG DropSource::Release()
{
    // The count is kept in a local because the member no longer exists after the delete.
    ULONG const left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT DropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Escape is tested first, so it cancels even if the button is released at the same moment.
    // With left button and Control held, the state is 1 | 8 = 9 and the drag goes on; once the
    // button is up, 8 remains and the data is dropped.
    if (escapePressed != FALSE)
        return DRAGDROP_S_CANCEL;
    // Only the left button carries a drag.
    return (keyState & MK_LBUTTON) != 0 ? S_OK : DRAGDROP_S_DROP;
}

HRESULT DropSource::GiveFeedback(DWORD effect)
{
    return guardCall(DRAGDROP_S_USEDEFAULTCURSORS,
                     [&]() -> HRESULT
                     {
                         if (m_handler == nullptr || !m_data)
                             return DRAGDROP_S_USEDEFAULTCURSORS;
                         POINT cursor{};
                         GetCursorPos(&cursor);
                         zuq::ui::Position const offset = m_handler->getImageOffset();
                         // The image moves before the handler is asked, so it follows the cursor
                         // whatever the handler answers. True from the handler means that it has
                         // set the cursor itself; otherwise OLE shows its default one.
                         ImageList_DragMove(cursor.x + offset.x, cursor.y + offset.y);
                         return m_handler->onGiveFeedback(m_data->get(), actionFromEffect(effect))
                                    ? S_OK
                                    : DRAGDROP_S_USEDEFAULTCURSORS;
                     });
}

DropAction DropSource::actionFromEffect(DWORD effect)
{
    // Matches single effects only. A combination such as copy and move, 1 | 2 = 3, falls to the
    // default and gives none.
    switch (effect)
    {
    case DROPEFFECT_MOVE: return DropAction::move;
    case DROPEFFECT_COPY: return DropAction::copy;
    case DROPEFFECT_LINK: return DropAction::link;
    default: return DropAction::none;
    }
}

DWORD DropSource::effectFromAction(DropAction action)
{
    switch (action)
    {
    case DropAction::move: return DROPEFFECT_MOVE;
    case DropAction::copy: return DROPEFFECT_COPY;
    case DropAction::link: return DROPEFFECT_LINK;
    case DropAction::none: return DROPEFFECT_NONE;
    }
    // Reached only by a value outside the enumeration, since every named action returns above.
    assert::fail("Unknown drop action.");
    return DROPEFFECT_NONE;
}

} // namespace zuq::platform::windows
