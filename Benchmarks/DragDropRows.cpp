// Reading the paths of a drop of 10,000 files: the library's file source
// against a bare program asking DragQueryFileW for each name.
#include "Rows.h"
#include "Timing.h"

#include "Platform/Windows/Window/TransferSource.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace zuq::bench
{
namespace
{

constexpr int s_files = 10000;

// A shell's file drop: one CF_HDROP block, handed out as a copy each time.
class FileDrop : public IDataObject
{
public:
    explicit FileDrop(std::vector<BYTE> block)
        : m_block(std::move(block))
    {
    }
    // The caller owns the returned memory and has to free it. The block is movable, so its bytes
    // can be reached only between GlobalLock and GlobalUnlock.
    HGLOBAL copyBlock() const
    {
        HGLOBAL const memory = GlobalAlloc(GMEM_MOVEABLE, m_block.size());
        std::memcpy(GlobalLock(memory), m_block.data(), m_block.size());
        GlobalUnlock(memory);
        return memory;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        *object = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject) ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // The count is fixed because the object is a local variable of readDroppedFiles: a Release
    // must not delete it, and whoever uses it has to be finished before that function returns.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // The null last member of the medium makes the receiver the one who frees the memory, through
    // ReleaseStgMedium. That is why each request gets a fresh copy and m_block is never handed out
    // itself.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (format->cfFormat != CF_HDROP)
            return DV_E_FORMATETC;
        *medium = {TYMED_HGLOBAL, {.hGlobal = copyBlock()}, nullptr};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    // Announces the one format that GetData serves, whichever direction is asked for.
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** enumerator) override
    {
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &format, enumerator);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::vector<BYTE> m_block;
};

// Lays out a CF_HDROP block: the header, then the names one after another, each with its
// terminator, then one more null character.
std::vector<BYTE> makeBlock()
{
    std::vector<BYTE> block(sizeof(DROPFILES));
    DROPFILES header{};
    // The offset of the first name from the start of the block, here right behind the 20 bytes of
    // the header.
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(block.data(), &header, sizeof(header));
    for (int n = 0; n < s_files; ++n)
    {
        std::wstring const name = L"C:\\Users\\someone\\Documents\\file " + std::to_wstring(n) + L".txt";
        auto const* bytes = reinterpret_cast<BYTE const*>(name.c_str());
        // Counts bytes, not characters, and includes the terminator: the name for n = 0 has 37
        // characters and takes (37 + 1) * 2 = 76 bytes.
        block.insert(block.end(), bytes, bytes + (name.size() + 1) * sizeof(wchar_t));
    }
    // An empty name ends the list; without it a reader would run past the end of the block while
    // looking for more.
    block.insert(block.end(), sizeof(wchar_t), 0);
    return block;
}

Measurement readDroppedFiles()
{
    FileDrop drop(makeBlock());
    std::vector<std::filesystem::path> library;
    std::vector<std::filesystem::path> bare;

    Measurement m;
    m.libraryMs = millisecondsOf(
        [&]
        {
            platform::windows::DraggedFilesTransferSource const source(drop);
            // The source lives only inside this lambda, so the paths are copied out of it here. If
            // the data has another type, the list stays empty and the size check below fails the
            // row.
            if (auto const* files = dynamic_cast<ui::FilePathsTransferData const*>(source.getData()))
                library = files->paths;
        });
    m.bareMs = millisecondsOf(
        [&]
        {
            // Making the copy is part of the bare time, since GetData makes one for the library's
            // request as well.
            HGLOBAL const memory = drop.copyBlock();
            auto const files = static_cast<HDROP>(memory);
            // The index 0xFFFFFFFF asks for the number of files instead of a name.
            UINT const count = DragQueryFileW(files, 0xFFFFFFFF, nullptr, 0);
            // Large enough for these names, the longest of which has 40 characters.
            wchar_t name[MAX_PATH];
            for (UINT n = 0; n < count; ++n)
            {
                DragQueryFileW(files, n, name, MAX_PATH);
                bare.emplace_back(name);
            }
            GlobalFree(memory);
        });
    // The size is checked too, because two empty lists would also be equal.
    m.sameResult = library == bare && library.size() == static_cast<std::size_t>(s_files);
    return m;
}

// At least as fast as the bare loop.
RowRegistration const s_row{"read 10,000 dropped file paths", 1.0, readDroppedFiles};

} // namespace
} // namespace zuq::bench
