#pragma once

#include "Core/Utility/ScopeGuard.h"
#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/TrackingToolTip.h"
#include "Ui/DragDrop/DropTargetHandler.h"

#include <windows.h>
#include <oleidl.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace zuq::platform::windows
{

// The OLE drop target of one window: asks the window's drop-target handlers,
// first pass then second, each in the order added, and takes the effect of
// the first that wants the drop. Shows a tip beside the cursor with that
// handler's text.
//
// Registered from construction until `revoke` (once, and only when the
// registration succeeded). Owned by its platform window, which revokes it
// before the window dies and gives up its reference with Release; OLE may
// still hold one during a drag, and the object lives until that is released
// too, answering "no drop" with no handler left.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): deleted by its own Release
class ZUQ_PLATFORM_API DropTarget : public IDropTarget
{
public:
    struct HandlerEntry
    {
        HWND hwnd;
        std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler;
        int kind;
    };

    explicit DropTarget(HWND hwnd);
    DropTarget(DropTarget const&) = delete;
    DropTarget& operator=(DropTarget const&) = delete;

    void addHandler(std::shared_ptr<zuq::ui::DropTargetHandlerBase> handler, int kind);
    void removeHandler(std::type_info const& type, int kind);
    bool handlerExists(std::type_info const& type, int kind) const;
    // Whether the window is registered for drops.
    bool isValid() const { return m_registered; }
    // Ends the registration and lets every handler go; later calls do nothing.
    void revoke();
    TrackingToolTip& toolTip() { return *m_toolTip; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDropTarget
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* dataObject, DWORD keyState, POINTL point,
                                        DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* dataObject, DWORD keyState, POINTL point,
                                   DWORD* effect) override;

    static int dropKeyFlags(DWORD keyState);

private:
    enum class Step
    {
        enter,
        over,
        drop,
    };

    virtual ~DropTarget();
    void validate(HRESULT result);
    bool updateEffect(DWORD& effect, DWORD newEffect);
    bool acceptsInput(HandlerEntry const& entry, DWORD keyState, POINTL point) const;
    DWORD runPasses(Step step, IDataObject* dataObject, DWORD keyState, POINTL point);
    bool visit(Step step, HandlerEntry const& entry, IDataObject* dataObject, DWORD keyState, POINTL point,
               DWORD& effect);
    void clearSources();
    zuq::ScopeGuard keepAlive();

    HWND m_hwnd;
    std::vector<HandlerEntry> m_handlers;
    bool m_registered = false;
    ULONG m_references = 1;
    std::unique_ptr<TrackingToolTip> m_toolTip;
};

} // namespace zuq::platform::windows
