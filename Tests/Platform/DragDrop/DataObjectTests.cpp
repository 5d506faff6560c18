// The format registry, the data object and reading dropped data back,
// including data objects that are not what they claim.
#include "DragDropFixture.h"

#include "Core/Assert/Assert.h"
#include "Platform/Windows/Window/DragDrop/DataObject.h"
#include "Core/String/String.h"
#include "Platform/Windows/Window/TransferSource.h"

#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>

namespace zuq::test
{
namespace
{

using zuq::platform::windows::DataObject;

// A data object of somebody else's: offers one format and hands out the
// medium its function makes.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): on the stack, never deleted by COM
class ForeignDataObject : public IDataObject
{
public:
    // The format announced and the medium handed out are given separately, so a test can make them
    // disagree.
    ForeignDataObject(CLIPFORMAT format, DWORD tymed, std::function<HRESULT(STGMEDIUM&)> makeMedium)
        : m_format{format, nullptr, DVASPECT_CONTENT, -1, tymed}
        , m_makeMedium(std::move(makeMedium))
    {
    }
    // Hands out the pointer without counting it, since the count below is fixed.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        *object = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject) ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Nothing is counted and nothing is deleted. The object belongs to the scope that declared it
    // and must outlive whoever holds a pointer to it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // Compares only the clipboard format. The medium type asked for is ignored, so the caller may
    // receive a kind it did not want, or whatever error the function returns.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (format->cfFormat != m_format.cfFormat)
            return DV_E_FORMATETC;
        return m_makeMedium(*medium);
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    // Says yes to any question, even for a format that GetData then turns down, so a reader cannot
    // rely on this answer.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    // The enumerator lists the single announced format, whichever direction is asked for.
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC** enumerator) override
    {
        return SHCreateStdEnumFmtEtc(1, &m_format, enumerator);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    FORMATETC m_format;
    // Runs anew for each accepted GetData, and its result is passed on as the answer.
    std::function<HRESULT(STGMEDIUM&)> m_makeMedium;
};

// Returns a function that packs the bytes into a global memory block. The bytes are copied at
// once, so the caller's buffer may be gone by the time the function runs.
std::function<HRESULT(STGMEDIUM&)> globalBlock(void const* bytes, std::size_t size)
{
    std::vector<BYTE> const copy(static_cast<BYTE const*>(bytes), static_cast<BYTE const*>(bytes) + size);
    return [copy](STGMEDIUM& medium)
    {
        // A new block per call, because the receiver frees the one it gets. The null
        // pUnkForRelease in the medium is what leaves the freeing to the receiver.
        HGLOBAL const block = GlobalAlloc(GMEM_MOVEABLE, copy.size());
        std::memcpy(GlobalLock(block), copy.data(), copy.size());
        GlobalUnlock(block);
        medium = {TYMED_HGLOBAL, {.hGlobal = block}, nullptr};
        return S_OK;
    };
}

// A file list as a shell puts it on the clipboard.
std::vector<BYTE> dropFiles(std::vector<std::wstring> const& names)
{
    // The block is a header, then the names, each with its closing zero, then one more zero. For
    // the 8 characters of C:\a.txt that is 20 + 9 * 2 + 2 = 40 bytes.
    std::vector<BYTE> block(sizeof(DROPFILES));
    DROPFILES header{};
    // An offset from the start of the block, not a pointer, so the names begin right behind the
    // header.
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(block.data(), &header, sizeof(header));
    for (std::wstring const& name : names)
    {
        auto const* bytes = reinterpret_cast<BYTE const*>(name.c_str());
        // The extra character is the zero at the end of c_str(), which separates this name from
        // the next.
        block.insert(block.end(), bytes, bytes + (name.size() + 1) * sizeof(wchar_t));
    }
    // An empty name ends the list. Without any names the block is the header and this zero alone.
    block.insert(block.end(), sizeof(wchar_t), 0);
    return block;
}

// Sends a block through the same path as a real drop and copies the paths out before the source is
// destroyed. An empty result stands both for a refused block and for a list without names.
std::vector<std::filesystem::path> readFiles(std::vector<BYTE> const& block)
{
    ForeignDataObject files(CF_HDROP, TYMED_HGLOBAL, globalBlock(block.data(), block.size()));
    auto const source = DataObject::createSource(files);
    auto const* data =
        source != nullptr ? dynamic_cast<zuq::ui::FilePathsTransferData const*>(source->getData()) : nullptr;
    return data != nullptr ? data->paths : std::vector<std::filesystem::path>{};
}

// Goes through u8string, because string() converts to the narrow code page on Windows and could
// not hold these names. The copy turns char8_t into char for the comparison.
std::string utf8(std::filesystem::path const& path)
{
    std::u8string const text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Another program's side of a file drag: the left button carries it.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): on the stack, never deleted by COM
class ForeignDropSource : public IDropSource
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        *object = IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource) ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override
    {
        // Escape is looked at first and cancels even while the button is held. Otherwise a held
        // left button continues the drag, and any state without it, such as keys of 0, drops.
        return escape ? DRAGDROP_S_CANCEL : (keys & MK_LBUTTON) != 0 ? S_OK : DRAGDROP_S_DROP;
    }
    // Leaves the cursor to OLE, so the source needs none of its own.
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// Files are copied from where they are.
class FileTarget : public RecordingTarget<zuq::ui::FilePathsTransferData>
{
public:
    // The base is called for what it records, among it the count the drag script waits for, but
    // its answer is replaced. Data of another kind gets none, so it cannot be dropped here.
    DropAction onOver() override
    {
        RecordingTarget::onOver();
        return getTypedData() != nullptr ? DropAction::copy : DropAction::none;
    }
};

} // namespace

TEST_F(PlatformTest, FilesDroppedByAnotherProgramArriveWholeThroughTheDragLoop)
{
    HWND const area = createChild(L"Edit", WS_BORDER, 300, {10, 10, 210, 110});
    auto const ui = attachUi(area);
    auto const target = std::make_shared<FileTarget>();
    ui->getInterface().addDropTargetHandler(target, 0);
    // 3 + 500 + 11 = 514 characters, well past the 260 of MAX_PATH, so a fixed buffer of that size
    // would cut the name. The accents and the Japanese letters would not survive a narrow code
    // page either.
    std::wstring const longName = L"C:\\" + std::wstring(500, L'x') + L"\\\u00e9t\u00e9 \u65e5\u672c.txt";
    std::vector<BYTE> const block = dropFiles({longName, L"C:\\b.txt"});
    ForeignDataObject files(CF_HDROP, TYMED_HGLOBAL, globalBlock(block.data(), block.size()));
    ForeignDropSource source;
    // Atomic because the script sets it while the test thread is waiting for it.
    std::atomic<bool> pressed{false};
    DragScript script(
        [&](DragScript& hand)
        {
            // The press happens over the host window outside the target, so the drag has to enter
            // the target like one coming from elsewhere.
            hand.moveTo(toScreen(hostWindow(), {300, 250}));
            hand.pressLeft();
            pressed = true;
            hand.glideTo(toScreen(area, {100, 50}));
            hand.waitUntil([&] { return target->overs > 0; });
            hand.releaseLeft();
        });
    // The button must be down before DoDragDrop starts. Otherwise the source's first
    // QueryContinueDrag would find no left button and answer with a drop at once.
    ASSERT_TRUE(waitFor([&] { return pressed.load(); }));
    DWORD effect = DROPEFFECT_NONE;
    // Does not return until the script has released the button, so the script has to run alongside
    // this call.
    EXPECT_EQ(DoDragDrop(&files, &source, DROPEFFECT_COPY, &effect), DRAGDROP_S_DROP);
    ASSERT_TRUE(waitFor([&] { return script.isFinished(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(script.allStepsSeen()) << script.missedStep();
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    ASSERT_TRUE(target->dropped.has_value());
    ASSERT_EQ(target->dropped->paths.size(), 2u);
    EXPECT_EQ(target->dropped->paths[0].wstring(), longName);
    // The target must not keep a pointer to the source's data once the drop is over, as that data
    // does not outlive the drag.
    EXPECT_EQ(target->getSourceData(), nullptr);
}

TEST_F(PlatformTest, FormatsAreNumberedFromTheFirstPrivateOneAtEveryStart)
{
    // Two rounds, because the second shows that the stop resets the numbering: a counter that ran
    // on would give 516 to the list view kind. 513 is 0x201, inside the private range of 0x200 to
    // 0x2FF, while file paths keep the standard CF_HDROP.
    for (int start = 0; start < 2; ++start)
    {
        EXPECT_EQ(DataObject::findClipFormat(zuq::ui::ListViewTransferData::kindId()), 513);
        EXPECT_EQ(DataObject::findClipFormat(zuq::ui::ListBoxTransferData::kindId()), 514);
        EXPECT_EQ(DataObject::findClipFormat(zuq::ui::TreeViewTransferData::kindId()), 515);
        EXPECT_EQ(DataObject::findClipFormat(zuq::ui::FilePathsTransferData::kindId()), CF_HDROP);
        factory().vSystemStop();
        EXPECT_FALSE(DataObject::findClipFormat(zuq::ui::ListViewTransferData::kindId()));
        // Also leaves the formats registered again after the last round, as the test found them.
        factory().vSystemStart();
    }
}

TEST_F(PlatformTest, PrivateRangeEndsAndRepeatedKindsAreReported)
{
    // Takes away the formats of the system start, so that the counting below begins at 513.
    DataObject::unregisterAllFormats();
    // Makes kinds that differ in their first field only, which is enough to tell them apart.
    auto const kind = [](std::uint32_t n) { return zuq::Guid{n, 0, 0, {}}; };
    // Never has to produce a source, since only the registration is tested.
    auto const factory = [](IDataObject&, unsigned short)
    { return std::unique_ptr<zuq::ui::TransferSource>(); };
    EXPECT_EQ(DataObject::registerPrivateFormat(kind(1), factory), 513);
    expectAssert("Format already registered.");
    EXPECT_EQ(DataObject::registerPrivateFormat(kind(1), factory), 513);
    // The repeat used up 514.
    EXPECT_EQ(DataObject::registerPrivateFormat(kind(2), factory), 515);
    // Kinds 3 to 252 take 516 to 765, one number each, so kind 253 receives 766. That is the last
    // number given out.
    for (std::uint32_t n = 3; n < 253; ++n)
        ASSERT_TRUE(DataObject::registerPrivateFormat(kind(n), factory));
    EXPECT_EQ(DataObject::registerPrivateFormat(kind(253), factory), 766);
    // Two assertions, one for each of the two refused kinds below.
    expectAssert("Too many private formats have been registered.", 2);
    EXPECT_FALSE(DataObject::registerPrivateFormat(kind(254), factory));
    EXPECT_FALSE(DataObject::registerPrivateFormat(kind(255), factory));
    // However many more are asked for, none is handed out: the numbering
    // never comes round to the standard formats.
    zuq::assert::Assert::setEnabled(false);
    int answered = 0;
    // 0x10000 requests are as many as there are 16-bit format numbers, so a counter that wrapped
    // round would be caught handing some out. Assertions are off meanwhile, as each refusal would
    // raise one.
    for (std::uint32_t n = 256; n < 256 + 0x10000; ++n)
        answered += DataObject::registerPrivateFormat(kind(n), factory).has_value() ? 1 : 0;
    zuq::assert::Assert::setEnabled(true);
    EXPECT_EQ(answered, 0);
    // Kind 1 already has a format, so giving it a fixed one is reported and changes nothing: it
    // still answers 513.
    expectAssert("Format has already been added.");
    DataObject::registerFormat(kind(1), CF_HDROP, factory);
    EXPECT_EQ(DataObject::findClipFormat(kind(1)), 513);
}

TEST_F(PlatformTest, DataObjectOffersOneFormatAsAnAddressBlock)
{
    zuq::ui::ListViewTransferData data;
    DataObject object(data, 513);
    struct Case
    {
        CLIPFORMAT format;
        DWORD tymed;
        LONG index;
        HRESULT answer;
    };
    // The first case is accepted and the others differ from it in one field, so each error code
    // can be traced to its field.
    for (Case const& c : {Case{513, TYMED_HGLOBAL, -1, S_OK}, Case{514, TYMED_HGLOBAL, -1, DV_E_FORMATETC},
                          Case{513, TYMED_ISTREAM, -1, DV_E_TYMED}, Case{513, TYMED_HGLOBAL, 0, DV_E_LINDEX}})
    {
        // The aspect is 0 and not DVASPECT_CONTENT, and the first case is accepted all the same.
        FORMATETC format{c.format, nullptr, 0, c.index, c.tymed};
        EXPECT_EQ(object.QueryGetData(&format), c.answer) << c.format << " " << c.tymed << " " << c.index;
    }
    // GetData answers the stream request with DV_E_FORMATETC, where QueryGetData said DV_E_TYMED
    // for the same fields. Code that tells the two apart depends on which one it asked.
    FORMATETC stream{513, nullptr, 0, -1, TYMED_ISTREAM};
    STGMEDIUM medium{};
    EXPECT_EQ(object.GetData(&stream, &medium), DV_E_FORMATETC);
    FORMATETC format{513, nullptr, 0, -1, TYMED_HGLOBAL};
    ASSERT_EQ(object.GetData(&format, &medium), S_OK);
    // The block holds only the address of the data, not the data. It therefore means something
    // only within this process and while the data object lives.
    EXPECT_EQ(GlobalSize(medium.hGlobal), sizeof(void*));
    void const* address = nullptr;
    std::memcpy(&address, GlobalLock(medium.hGlobal), sizeof(address));
    GlobalUnlock(medium.hGlobal);
    EXPECT_EQ(address, &data);
    // The medium belongs to the caller after GetData, and this frees its block.
    ReleaseStgMedium(&medium);
}

TEST_F(PlatformTest, OwnFormatIsTakenOnlyAsTheDragUnderway)
{
    zuq::ui::ListViewTransferData data;
    // Points at nothing of ours. The reader has to compare the address with the drag's own before
    // following it, as following this one could crash the process.
    void const* const madeUp = reinterpret_cast<void const*>(std::uintptr_t{0x12345678});
    void const* const real = &data;
    // A real and valid stream, so the refusal is for the kind of medium and not for a broken one.
    auto const stream = [](STGMEDIUM& medium)
    {
        medium.tymed = TYMED_ISTREAM;
        medium.pstm = nullptr;
        medium.pUnkForRelease = nullptr;
        return CreateStreamOnHGlobal(nullptr, TRUE, &medium.pstm);
    };
    struct Case
    {
        char const* what;
        CLIPFORMAT format;
        DWORD tymed;
        std::function<HRESULT(STGMEDIUM&)> medium;
        // Whether the data is announced as the current drag while the object is read.
        bool underway;
        bool accepted;
    };
    // Four bytes, half of a 64-bit pointer. Reading a whole address from such a block would run
    // past its contents.
    std::uint32_t const shortBlock = 0x1234;
    for (Case const& c :
         {
             Case{"a made-up address", 513, TYMED_HGLOBAL, globalBlock(&madeUp, sizeof(madeUp)), true, false},
             Case{"a real address, no drag", 513, TYMED_HGLOBAL, globalBlock(&real, sizeof(real)), false,
                  false},
             Case{"the drag's address, another kind", 514, TYMED_HGLOBAL, globalBlock(&real, sizeof(real)),
                  true, false},
             Case{"a short block", 513, TYMED_HGLOBAL, globalBlock(&shortBlock, sizeof(shortBlock)), true,
                  false},
             Case{"another medium", 513, TYMED_ISTREAM, stream, true, false},
             Case{"a refused medium", 513, TYMED_HGLOBAL, [](STGMEDIUM&) { return E_FAIL; }, true, false},
             Case{"the drag's own data", 513, TYMED_HGLOBAL, globalBlock(&real, sizeof(real)), true, true},
         })
    {
        // Acceptance needs the same format, a global block long enough for an address, and the
        // address of the announced data. Each refused case breaks one of these, and only the last
        // keeps them all.
        DataObject::setDragUnderway(c.underway ? &data : nullptr, 513);
        ForeignDataObject object(c.format, c.tymed, c.medium);
        auto const source = DataObject::createSource(object);
        // A source alone is not enough: it must hand back the very object that was announced, by
        // address.
        EXPECT_EQ(source != nullptr && source->getData() == &data, c.accepted) << c.what;
    }
    // The announcement is static and would outlive the local data, leaving a dangling address for
    // later tests.
    DataObject::setDragUnderway(nullptr, 0);
}

TEST_F(PlatformTest, DroppedFilesArriveWholeWhateverTheirLengthAndScript)
{
    // 3 + 300 + 1 + 400 + 4 = 708 characters, with a folder and a file name that are each longer
    // than MAX_PATH.
    std::wstring const longName =
        L"C:\\" + std::wstring(300, L'd') + L"\\" + std::wstring(400, L'f') + L".txt";
    // Mixes Latin, Japanese and Cyrillic letters, which no single narrow code page holds. The last
    // sign lies outside the basic plane and takes two wchar_t, so a conversion unit by unit would
    // break it.
    std::wstring const foreign = L"C:\\Dat\u00e4\\\u65e5\u672c\\\u0444\u0430\u0439\u043b \U0001F600.txt";
    auto const paths = readFiles(dropFiles({longName, foreign}));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].wstring(), longName);
    EXPECT_EQ(utf8(paths[1]), zuq::str::toUtf8(foreign));
    EXPECT_EQ(paths[1].wstring(), foreign);
}

TEST_F(PlatformTest, FileListsWithoutNamesOrEndsOfferWhatTheyHold)
{
    EXPECT_TRUE(readFiles(dropFiles({})).empty());
    // A list whose end lies past the block stops at the block's end.
    std::vector<BYTE> cut = dropFiles({L"C:\\a.txt"});
    // Removes both closing zeros and the last letter, from 40 bytes down to 34. The reader must
    // stop there and offer C:\a.tx instead of searching on for a zero.
    cut.resize(cut.size() - 3 * sizeof(wchar_t));
    auto const paths = readFiles(cut);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].wstring(), L"C:\\a.tx");
    DROPFILES wrong{};
    // The offset of 4000 lies far behind the 36 bytes of this block, so the names must not be
    // looked for at all.
    wrong.pFiles = 4000;
    std::vector<BYTE> outside(sizeof(wrong) + 16, 0);
    std::memcpy(outside.data(), &wrong, sizeof(wrong));
    EXPECT_TRUE(readFiles(outside).empty());
}

TEST_F(PlatformTest, TenThousandFilesAreReadInLinearTime)
{
    auto const blockOf = [](std::size_t count)
    {
        std::vector<std::wstring> names;
        names.reserve(count);
        for (std::size_t n = 0; n < count; ++n)
            names.push_back(L"C:\\files\\name " + std::to_wstring(n) + L".txt");
        return dropFiles(names);
    };
    // The count is checked on every run, so a reader that stopped early could not pass for a fast
    // one.
    auto const timeOf = [](std::vector<BYTE> const& block, std::size_t count)
    {
        auto const start = std::chrono::steady_clock::now();
        EXPECT_EQ(readFiles(block).size(), count);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    constexpr std::size_t small = 1000;
    constexpr std::size_t large = 10 * small;
    std::vector<BYTE> const smallBlock = blockOf(small);
    std::vector<BYTE> const largeBlock = blockOf(large);
    timeOf(smallBlock, small); // warm
    // The best of several, the sizes taken in turn: a busy machine makes a
    // run slower, never faster, and slows both sizes alike.
    constexpr int rounds = 5;
    // Infinity lets the first measured time win the comparison, whatever it is.
    double bestSmall = std::numeric_limits<double>::infinity();
    double bestLarge = bestSmall;
    for (int round = 0; round < rounds; ++round)
    {
        bestSmall = std::min(bestSmall, timeOf(smallBlock, small));
        bestLarge = std::min(bestLarge, timeOf(largeBlock, large));
    }
    // Linear: about 10 times as long; quadratic would be about 100.
    EXPECT_LT(bestLarge, 30 * bestSmall) << bestSmall << " s for 1,000, " << bestLarge << " s for 10,000";
}

} // namespace zuq::test
