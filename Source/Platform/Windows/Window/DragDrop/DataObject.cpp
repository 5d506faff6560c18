// The data object of the drags of this library.
#include "Platform/Windows/Window/DragDrop/DataObject.h"

#include "Platform/Windows/Utility/ExceptionGuard.h"
#include "Platform/Windows/Utility/UniqueHandle.h"

#include <shlobj.h>

#include <cstring>

namespace zuq::platform::windows
{

// Offers the address of one transfer data object to OLE as a single clipboard format. A receiver
// can ask what is on offer through QueryGetData or EnumFormatEtc, and every answer comes from
// m_format, which is set here once. The data itself is never copied: makeMedium writes the pointer
// m_data into a fresh global block for each request. The transfer data must therefore outlive this
// object.
DataObject::DataObject(zuq::ui::TransferData& data, unsigned short clipFormat)
    : m_data(&data)
    , m_format{clipFormat, nullptr, 0, -1, TYMED_HGLOBAL}
{
}

DataObject::~DataObject() = default;

HRESULT DataObject::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_INVALIDARG;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject))
    {
        *object = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DataObject::AddRef()
{
    return ++m_references;
}

ULONG DataObject::Release()
{
    // Reaching zero deletes nothing, because DropSource holds the object in a std::optional and
    // ends its life with reset.
    return --m_references;
}

HRESULT DataObject::makeMedium(FORMATETC const* format, STGMEDIUM* medium) const
{
    if (format == nullptr || medium == nullptr)
        return E_INVALIDARG;
    // The medium types are a bit mask, so one common bit is enough: a receiver that takes
    // TYMED_HGLOBAL or TYMED_ISTREAM sends 1 | 4 = 5, and 5 & 1 is not zero.
    if (format->cfFormat != m_format.cfFormat || (format->tymed & m_format.tymed) == 0)
        return DV_E_FORMATETC;
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, sizeof(zuq::ui::TransferData*)));
    if (!block)
        return E_OUTOFMEMORY;
    {
        GlobalLockScope<void> const lock(block.get());
        if (!lock)
            return E_OUTOFMEMORY;
        // Copies the pointer, not what it points to. The inner scope unlocks the block before it
        // is handed over.
        std::memcpy(lock.get(), &m_data, sizeof(zuq::ui::TransferData*));
    }
    // The receiver frees the block.
    medium->tymed = TYMED_HGLOBAL;
    // Ownership leaves only here, after the last step that can fail, so on the error returns above
    // the block is still freed by its wrapper.
    medium->hGlobal = block.release();
    // Null tells ReleaseStgMedium to free the block itself rather than to call back an owner.
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

HRESULT DataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    return guardCall(E_UNEXPECTED, [&] { return makeMedium(format, medium); });
}

HRESULT DataObject::GetDataHere(FORMATETC* format, STGMEDIUM* medium)
{
    return guardCall(E_UNEXPECTED, [&] { return makeMedium(format, medium); });
}

HRESULT DataObject::QueryGetData(FORMATETC* format)
{
    if (format == nullptr)
        return E_INVALIDARG;
    if (format->cfFormat != m_format.cfFormat)
        return DV_E_FORMATETC;
    if ((format->tymed & m_format.tymed) == 0)
        return DV_E_TYMED;
    if (format->lindex != -1)
        return DV_E_LINDEX;
    return S_OK;
}

HRESULT DataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    if (in == nullptr || out == nullptr)
        return E_INVALIDARG;
    *out = *in;
    // The data does not depend on a target device, so the canonical form has none, and the return
    // value says that both formats give the same data.
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT DataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT DataObject::EnumFormatEtc(DWORD direction, IEnumFORMATETC** enumerator)
{
    if (enumerator == nullptr)
        return E_INVALIDARG;
    // Only reading is offered, since SetData is not implemented. The out pointer is nulled so that
    // the caller has no stale enumerator to release.
    if (direction != DATADIR_GET)
    {
        *enumerator = nullptr;
        return E_INVALIDARG;
    }
    FORMATETC format = m_format;
    return SHCreateStdEnumFmtEtc(1, &format, enumerator);
}

HRESULT DataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return E_NOTIMPL;
}

HRESULT DataObject::DUnadvise(DWORD)
{
    return E_NOTIMPL;
}

HRESULT DataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return E_NOTIMPL;
}

} // namespace zuq::platform::windows
