// The drop target of a window: OLE's callbacks turned into questions to the
// window's drop-target handlers.
#include "Platform/Windows/Window/DragDrop/DropTarget.h"

#include "Core/Assert/Assert.h"
#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Platform/Windows/Window/DragDrop/DropSource.h"

#include <algorithm>
#include <array>

namespace zuq::platform::windows
{
namespace
{

using zuq::ui::DropAction;
using Pass = zuq::ui::DropTargetHandlerBase::ProcessingPass;

// Registers a window with OLE and passes each drag event on to the handlers added for it.
// DragEnter gives each handler a source, DragOver reuses it, and DragLeave or Drop takes it away
// again. Enter, over and drop share one path: runPasses picks the handlers by pass, and visit asks
// one of them and merges its answer into the effect. Any handler may close the window while it is
// being called, so callbacks hold a reference of their own, loops walk copies of the handler list,
// and m_registered tells whether the target is still in use.
constexpr std::array s_passes{Pass::firstPass, Pass::secondPass};

struct KeyFlag
{
    DWORD windows;
    int drop;
};

// Pairs each Windows key or button bit with the flag that handlers understand. Left button and
// Control, 1 | 8 = 9, become dropLeftButton | dropControl; bits without an entry are ignored.
constexpr std::array s_keyFlags{
    KeyFlag{MK_LBUTTON, zuq::ui::dropLeftButton},   KeyFlag{MK_RBUTTON, zuq::ui::dropRightButton},
    KeyFlag{MK_MBUTTON, zuq::ui::dropMiddleButton}, KeyFlag{MK_CONTROL, zuq::ui::dropControl},
    KeyFlag{MK_SHIFT, zuq::ui::dropShift},          KeyFlag{MK_ALT, zuq::ui::dropAlt},
};

} // namespace

DropTarget::DropTarget(HWND hwnd)
    : m_hwnd(hwnd)
{
    // OLE takes its own reference to this object here, beside the one that the owner starts with.
    validate(RegisterDragDrop(hwnd, this));
    m_toolTip = std::make_unique<TrackingToolTip>(hwnd);
}

DropTarget::~DropTarget() = default;

void DropTarget::validate(HRESULT result)
{
    // Any result other than S_OK leaves the target unregistered, so revoke will not touch a
    // registration that belongs to somebody else.
    m_registered = result == S_OK;
    if (result == DRAGDROP_E_INVALIDHWND)
        assert::fail("Invalid window handle given.");
    else if (result == DRAGDROP_E_ALREADYREGISTERED)
        assert::fail("Drag & drop for this window is already registered.");
}

void DropTarget::revoke()
{
    // Only a registration of our own, and only once: the window may by now
    // be registered by somebody else, or gone.
    if (std::exchange(m_registered, false) && IsWindow(m_hwnd) != FALSE)
        RevokeDragDrop(m_hwnd);
    // Handlers are shared and may outlive this target, so their sources are taken away before the
    // list lets go of them.
    clearSources();
    m_handlers.clear();
    // OLE may keep this object a while longer; the tip goes with the window.
    m_toolTip->destroyWindow();
}

void DropTarget::addHandler(std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler, int kind)
{
    // The null test must come first, because typeid on a dereferenced null pointer throws.
    if (!assert::check(handler != nullptr, "Cannot add null handler."))
        return;
    // A handler is identified by its dynamic type together with the kind number. The same class
    // can be added twice under different kinds, and removeHandler needs the same pair to find it.
    if (!assert::check(!handlerExists(typeid(*handler), kind), "Cannot add duplicate handler."))
        return;
    m_handlers.push_back({m_hwnd, std::move(handler), kind});
}

void DropTarget::removeHandler(std::type_info const& type, int kind)
{
    auto const found = std::ranges::find_if(m_handlers, [&](HandlerEntry const& entry)
                                            { return entry.kind == kind && typeid(*entry.handler) == type; });
    if (!assert::check(found != m_handlers.end(), "Handler has not yet been added, or is already removed."))
        return;
    m_handlers.erase(found);
}

bool DropTarget::handlerExists(std::type_info const& type, int kind) const
{
    return std::ranges::any_of(m_handlers, [&](HandlerEntry const& entry)
                               { return entry.kind == kind && typeid(*entry.handler) == type; });
}

int DropTarget::dropKeyFlags(DWORD keyState)
{
    int flags = 0;
    for (KeyFlag const& flag : s_keyFlags)
        if ((keyState & flag.windows) != 0)
            flags |= flag.drop;
    return flags;
}

bool DropTarget::updateEffect(DWORD& effect, DWORD newEffect)
{
    // At most one handler may claim an event. If one has answered copy and another answers move,
    // or even copy again, this asserts and the first answer stays.
    if (effect != DROPEFFECT_NONE && newEffect != DROPEFFECT_NONE)
    {
        assert::fail("Conflicting drop target handlers.");
        return false;
    }
    // A handler that declines leaves an earlier answer untouched. The result is true only when
    // this call set the effect.
    if (newEffect == DROPEFFECT_NONE)
        return false;
    effect = newEffect;
    return true;
}

bool DropTarget::acceptsInput(HandlerEntry const& entry, DWORD keyState, POINTL point) const
{
    POINT client{point.x, point.y};
    // OLE reports screen coordinates, and a null source window means the screen, so the handler
    // receives a position within its own window's client area.
    MapWindowPoints(nullptr, entry.hwnd, &client, 1);
    // The input is set before the format question, so the handler already knows the keys and
    // position when it answers.
    entry.handler->setInput(dropKeyFlags(keyState), {client.x, client.y});
    return entry.handler->isSourceFormatSupported();
}

void DropTarget::clearSources()
{
    for (HandlerEntry const& entry : m_handlers)
        entry.handler->setSource(nullptr);
}

bool DropTarget::visit(Step step, HandlerEntry const& entry, IDataObject* dataObject, DWORD keyState,
                       POINTL point, DWORD& effect)
{
    zuq::ui::DropTargetHandlerBase& handler = *entry.handler;
    // A drop reads the data object anew. For enter, DragEnter has already set the sources, and for
    // over OLE passes no data object, so the source from the enter step stays in use.
    if (step == Step::drop && dataObject != nullptr)
        handler.setSource(DataObject::createSource(*dataObject));
    if (!acceptsInput(entry, keyState, point))
        return false;
    DropAction const action = step == Step::enter  ? handler.onEnter()
                              : step == Step::over ? handler.onOver()
                                                   : handler.onDrop();
    // A handler may have destroyed the window, and this target with it.
    if (!m_registered)
        return false;
    // Feedback follows the handler's decision and also runs when the action is none, so the
    // handler can show that a drop is not possible here. A drop ends the feedback instead of
    // updating it.
    if (zuq::ui::TransferData const* data = handler.getSourceData())
    {
        if (step == Step::enter)
            handler.onBeginFeedback(*data, action);
        else if (step == Step::over)
            handler.onFeedback(*data, action);
        else
            handler.onEndFeedback(*data, action);
    }
    // Only the handler whose answer was taken sets the tip, so one that declines cannot overwrite
    // its text.
    if (!updateEffect(effect, DropSource::effectFromAction(action)))
        return false;
    // Text first: a handler may place its tip by the text it has just chosen.
    m_toolTip->setText(handler.getToolTipText());
    m_toolTip->setOffset(handler.getToolTipOffset());
    return true;
}

DWORD DropTarget::runPasses(Step step, IDataObject* dataObject, DWORD keyState, POINTL point)
{
    DWORD effect = DROPEFFECT_NONE;
    // A copy: a handler may add or remove handlers, or revoke the target.
    auto const handlers = m_handlers;
    for (Pass const pass : s_passes)
    {
        for (HandlerEntry const& entry : handlers)
        {
            // Once the target has been revoked, the remaining handlers are not asked, and an
            // effect found earlier is dropped.
            if (!m_registered)
                return DROPEFFECT_NONE;
            // All handlers of a pass are asked, even after one has accepted, which lets
            // updateEffect notice a conflict. The result of visit is not needed, since the effect
            // carries the answer.
            if (entry.handler->getProcessingPass() == pass)
                visit(step, entry, dataObject, keyState, point, effect);
        }
        // The second pass is a fallback: if a first-pass handler answers copy, second-pass
        // handlers are not asked at all.
        if (effect != DROPEFFECT_NONE)
            break;
    }
    return effect;
}

HRESULT DropTarget::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_INVALIDARG;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget))
    {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

zuq::ScopeGuard DropTarget::keepAlive()
{
    // A handler may destroy the window and with it the owner's reference.
    AddRef();
    // Callers declare the guard first in their block, so it is destroyed last. The release may
    // delete this object.
    return zuq::ScopeGuard([this] { Release(); });
}

ULONG DropTarget::AddRef()
{
    return ++m_references;
}

ULONG DropTarget::Release()
{
    ULONG const left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT DropTarget::DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    // Takes the effects allowed by the source and sets the answer to none in one step, so an exit
    // before the final assignment reports no effect.
    DWORD const allowed = std::exchange(*effect, DROPEFFECT_NONE);
    return guardCall(E_UNEXPECTED,
                     [&]
                     {
                         zuq::ScopeGuard const alive = keepAlive();
                         // Every handler gets a source of this drag, so that none keeps one of
                         // an earlier drag, whichever pass is asked.
                         for (HandlerEntry const& entry : std::vector(m_handlers))
                             entry.handler->setSource(
                                 dataObject != nullptr ? DataObject::createSource(*dataObject) : nullptr);
                         // The answer is then limited to what the source allows: a handler that
                         // wants move, 2, from a source that allows only copy, 1, gives 2 & 1 = 0,
                         // which is no drop.
                         DWORD const wanted = runPasses(Step::enter, dataObject, keyState, point);
                         if (wanted == DROPEFFECT_NONE)
                             m_toolTip->setText({});
                         *effect = wanted & allowed;
                         // A handler may have revoked the target during the passes, and the tip's
                         // window is destroyed with it.
                         if (m_registered)
                         {
                             m_toolTip->setVisibility(true);
                             m_toolTip->move({point.x, point.y});
                         }
                         return S_OK;
                     });
}

HRESULT DropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    DWORD const allowed = std::exchange(*effect, DROPEFFECT_NONE);
    return guardCall(E_UNEXPECTED,
                     [&]
                     {
                         zuq::ScopeGuard const alive = keepAlive();
                         DWORD const wanted = runPasses(Step::over, nullptr, keyState, point);
                         // The tip keeps its last text until it is replaced, so it is emptied when
                         // no handler accepts the current position.
                         if (wanted == DROPEFFECT_NONE)
                             m_toolTip->setText({});
                         *effect = wanted & allowed;
                         m_toolTip->move({point.x, point.y});
                         return S_OK;
                     });
}

HRESULT DropTarget::DragLeave()
{
    return guardCall(E_UNEXPECTED,
                     [&]
                     {
                         zuq::ScopeGuard const alive = keepAlive();
                         for (HandlerEntry const& entry : std::vector(m_handlers))
                         {
                             zuq::ui::DropTargetHandlerBase& handler = *entry.handler;
                             // Only handlers that hold data are told about the end. The source is
                             // removed after both calls, because the data they are given belongs
                             // to it.
                             if (zuq::ui::TransferData const* data = handler.getSourceData())
                             {
                                 handler.onEndFeedback(*data, DropAction::none);
                                 handler.onLeave();
                             }
                             handler.setSource(nullptr);
                         }
                         m_toolTip->setVisibility(false);
                         return S_OK;
                     });
}

HRESULT DropTarget::Drop(IDataObject* dataObject, DWORD keyState, POINTL point, DWORD* effect)
{
    if (effect == nullptr)
        return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    return guardCall(E_UNEXPECTED,
                     [&]
                     {
                         zuq::ScopeGuard const alive = keepAlive();
                         // Not masked: the handler has done what it answers.
                         *effect = runPasses(Step::drop, dataObject, keyState, point);
                         // The drag is over: no handler keeps its data into the next one.
                         clearSources();
                         // OLE does not call DragLeave after a drop, so the sources and the tip
                         // are cleaned up here as well.
                         m_toolTip->setVisibility(false);
                         return S_OK;
                     });
}

} // namespace zuq::platform::windows
