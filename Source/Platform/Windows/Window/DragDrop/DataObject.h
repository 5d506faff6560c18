#pragma once

#include "Core/Id/Guid.h"
#include "Platform/Windows/Export.h"
#include "Ui/DragDrop/TransferData.h"

#include <windows.h>
#include <objidl.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zuq::platform::windows
{

// The data object a drag of this library offers: one format, whose medium is
// an 8-byte global block holding the transfer data's address. The address
// means something only inside this process and only while its drag runs;
// drop targets accept it only then (see isDragUnderway).
//
// Also the process-wide registry of drag-and-drop formats: each transfer-data
// kind has a clipboard format and a function that reads a dropped data object
// of that format back. Filled at factory start, emptied at stop; UI thread.
//
// Its reference count only counts: the drop source that embeds it owns it.
class ZUQ_PLATFORM_API DataObject : public IDataObject
{
public:
    using SourceFactory =
        std::function<std::unique_ptr<zuq::ui::TransferSource>(IDataObject&, unsigned short)>;
    struct ClipboardFormatEntry
    {
        unsigned short clipFormat = 0;
        SourceFactory createSource;
    };

    DataObject(zuq::ui::TransferData& data, unsigned short clipFormat);
    DataObject(DataObject const&) = delete;
    DataObject& operator=(DataObject const&) = delete;
    virtual ~DataObject();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDataObject
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                      DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** enumerator) override;

    // The registry. Private formats are numbered 513 to 766 in the order of
    // registration; a full range or a kind registered twice asserts.
    static std::optional<unsigned short> registerPrivateFormat(zuq::Guid const& kind, SourceFactory factory);
    // For standard formats (CF_HDROP); an existing entry is kept.
    static void registerFormat(zuq::Guid const& kind, unsigned short clipFormat, SourceFactory factory);
    static std::optional<unsigned short> findClipFormat(zuq::Guid const& kind);
    // The kind registered for a format, if any.
    static std::optional<zuq::Guid> findKind(unsigned short clipFormat);
    // The first registered format (by kind) that the object offers and whose
    // source has data; null when none has.
    static std::unique_ptr<zuq::ui::TransferSource> createSource(IDataObject& dataObject);
    static void unregisterAllFormats();

    // The drag this process runs, so that an address read from a dropped
    // block is taken only when it is that drag's data in that drag's format.
    static void setDragUnderway(zuq::ui::TransferData const* data, unsigned short clipFormat);
    static bool isDragUnderway(zuq::ui::TransferData const* data, unsigned short clipFormat);

private:
    HRESULT makeMedium(FORMATETC const* format, STGMEDIUM* medium) const;

    ULONG m_references = 1;
    zuq::ui::TransferData* m_data;
    FORMATETC m_format;
};

// Registers the formats of list-view rows, list-box items and tree nodes (in
// that order, private) and of file drops (CF_HDROP).
ZUQ_PLATFORM_API void registerClipboardFormats();

} // namespace zuq::platform::windows
