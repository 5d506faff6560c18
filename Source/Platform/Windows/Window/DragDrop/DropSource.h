#pragma once

#include "Platform/Windows/Export.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Ui/DragDrop/DropSourceHandler.h"
#include "Ui/Geometry.h"

#include <windows.h>
#include <oleidl.h>

#include <functional>
#include <memory>
#include <optional>

namespace zuq::platform::windows
{

// The OLE drop source of one window: runs the drag of the window's transfer
// data with the window's drop-source handler.
//
// Owned by its platform window, which gives up its reference with Release;
// the object is deleted when OLE holds no reference either, so a window that
// goes away during its own drag leaves nothing dangling.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): deleted by its own Release
class ZUQ_PLATFORM_API DropSource : public IDropSource
{
public:
    explicit DropSource(HWND hwnd);
    DropSource(DropSource const&) = delete;
    DropSource& operator=(DropSource const&) = delete;

    // Replaces (and destroys) the handler, and gives the new one the feedback
    // objects of the kinds it asks for.
    void setHandler(std::unique_ptr<zuq::ui::DropSourceHandler> handler);
    std::optional<std::reference_wrapper<zuq::ui::DropSourceHandler>> getHandler();
    // Runs the drag to its end. Nothing happens without a handler, when it
    // refuses the drag, or when the data's kind has no format.
    void onBeginDrag(zuq::ui::TransferData& data, zuq::ui::Position position);
    // The effect of the last drag.
    DWORD getEffect() const { return m_effect; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDropSource
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

    static zuq::ui::DropAction actionFromEffect(DWORD effect);
    static DWORD effectFromAction(zuq::ui::DropAction action);

private:
    virtual ~DropSource();
    void runDrag(zuq::ui::TransferData& data, unsigned short clipFormat);

    HWND m_hwnd;
    ULONG m_references = 1;
    DWORD m_effect = DROPEFFECT_NONE;
    std::unique_ptr<zuq::ui::DropSourceHandler> m_handler;
    std::optional<DataObject> m_dataObject;
    std::optional<std::reference_wrapper<zuq::ui::TransferData>> m_data;
};

} // namespace zuq::platform::windows
