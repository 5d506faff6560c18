#include "Platform/Windows/Image/Image.h"
#include "Platform/Windows/Image/ImageReadBack.h"

#include "Core/Assert/Assert.h"
#include "Core/String/String.h"
#include "Platform/Windows/Image/OpenFile.h"

#include <cstring>
#include <limits>

namespace zuq::platform::windows
{
namespace
{

wchar_t const* mimeType(ImageInterface::SaveFormat format)
{
    switch (format)
    {
    case ImageInterface::SaveFormat::bmp: return L"image/bmp";
    case ImageInterface::SaveFormat::jpeg: return L"image/jpeg";
    case ImageInterface::SaveFormat::gif: return L"image/gif";
    case ImageInterface::SaveFormat::tiff: return L"image/tiff";
    case ImageInterface::SaveFormat::png: return L"image/png";
    default: return nullptr;
    }
}

// Whether GDI+ can read an image back from what a save wrote: an encoder
// may answer Ok and still write bytes that no decoder accepts.
bool isReadable(GpStatus loadStatus, Gdiplus::GpImage* image)
{
    GdiplusImage loaded(image);
    UINT width = 0;
    return loadStatus == Gdiplus::Ok && loaded &&
           gdip::GdipGetImageWidth(loaded.get(), &width) == Gdiplus::Ok && width > 0;
}

bool isReadableStream(IStream* stream)
{
    LARGE_INTEGER const start{};
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)))
        return false;
    Gdiplus::GpImage* image = nullptr;
    auto const status = gdip::GdipLoadImageFromStream(stream, &image);
    return isReadable(status, image);
}

} // namespace

bool isReadableImageFile(std::wstring const& path)
{
    Gdiplus::GpImage* image = nullptr;
    auto const status = gdip::GdipLoadImageFromFile(path.c_str(), &image);
    return isReadable(status, image);
}

bool Image::boGetEncoderCLsid(CLSID* clsid, SaveFormat format) const
{
    auto const* mime = mimeType(format);
    if (!assert::check(mime != nullptr, "Unknown format"))
        return false;
    UINT count = 0;
    UINT size = 0;
    if (gdip::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    // The list is one block: the records, then the strings they point to.
    std::vector<std::byte> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (gdip::GdipGetImageEncoders(count, size, encoders) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (encoders[i].MimeType != nullptr && std::wcscmp(encoders[i].MimeType, mime) == 0)
        {
            *clsid = encoders[i].Clsid;
            return true;
        }
    return false;
}

bool Image::boSaveWith(SaveFormat format, std::function<GpStatus(CLSID const&)> const& save) const
{
    CLSID encoder{};
    if (!m_image || !boGetEncoderCLsid(&encoder, format))
        return false;
    recordStatus(save(encoder));
    // Reading the last status resets it, so a failure recorded earlier and
    // not read since fails this save once.
    return m_image.readLastStatus() == Gdiplus::Ok;
}

bool Image::boSave(std::string const& file, SaveFormat format) const
{
    auto const path = str::toUtf16(file);
    auto const saved =
        boSaveWith(format, [&](CLSID const& encoder)
                   { return gdip::GdipSaveImageToFile(m_image.get(), path.c_str(), &encoder, nullptr); });
    return saved && isReadableImageFile(path);
}

bool Image::boSaveAs(std::string const& file, SaveFormat format, bool updateFileName)
{
    // The argument may be this image's own name, which a save may change.
    std::string const path = file; // NOLINT(performance-unnecessary-copy-initialization)
    if (!boSave(path, format))
        return false;
    if (updateFileName)
        m_fileName = path;
    return true;
}

bool Image::boSave(std::vector<std::byte>& bytes, SaveFormat format) const
{
    ComPtr<IStream> stream;
    if (!m_image || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())))
        return false;
    auto const saved =
        boSaveWith(format, [&](CLSID const& clsid)
                   { return gdip::GdipSaveImageToStream(m_image.get(), stream.get(), &clsid, nullptr); });
    return saved && isReadableStream(stream.get()) && boFillListFromStream(bytes, stream.get());
}

bool Image::boFillListFromStream(std::vector<std::byte>& bytes, IStream* stream)
{
    STATSTG stat{};
    if (stream == nullptr || FAILED(stream->Stat(&stat, STATFLAG_NONAME)) ||
        stat.cbSize.QuadPart > std::numeric_limits<ULONG>::max())
        return false;
    auto const size = static_cast<ULONG>(stat.cbSize.QuadPart);
    bytes.resize(size);
    LARGE_INTEGER const start{};
    ULONG read = 0;
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        (size > 0 && FAILED(stream->Read(bytes.data(), size, &read))) || read != size)
    {
        bytes.resize(std::min<std::size_t>(read, size));
        return false;
    }
    return true;
}

bool Image::boFillStreamFromList(IStream* stream, std::vector<std::byte> const& bytes)
{
    if (stream == nullptr || bytes.size() > std::numeric_limits<ULONG>::max())
        return false;
    auto const size = static_cast<ULONG>(bytes.size());
    ULARGE_INTEGER newSize{};
    newSize.QuadPart = size;
    LARGE_INTEGER const start{};
    ULONG written = 0;
    if (FAILED(stream->SetSize(newSize)) || FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        (size > 0 && FAILED(stream->Write(bytes.data(), size, &written))) || written != size)
        return false;
    return SUCCEEDED(stream->Seek(start, STREAM_SEEK_SET, nullptr));
}

bool Image::boSaveImageRawToFile(std::string const& file, std::vector<std::byte> const& bytes) const
{
    if (bytes.size() > std::numeric_limits<DWORD>::max())
        return false;
    auto const handle = openFile(str::toUtf16(file), GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!handle)
        return false;
    auto const size = static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    return WriteFile(handle.get(), bytes.data(), size, &written, nullptr) != FALSE && written == size;
}

bool Image::boFetchImageRawFromFile(std::string const& file, std::vector<std::byte>& bytes) const
{
    auto const handle = openFile(str::toUtf16(file), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!handle)
        return false;
    auto const size = GetFileSize(handle.get(), nullptr);
    if (size == INVALID_FILE_SIZE)
        return false;
    auto const start = bytes.size();
    bytes.reserve(start + size);
    constexpr DWORD s_chunk = 64 * 1024;
    for (;;)
    {
        auto const at = bytes.size();
        bytes.resize(at + s_chunk);
        DWORD read = 0;
        auto const ok = ReadFile(handle.get(), bytes.data() + at, s_chunk, &read, nullptr) != FALSE;
        bytes.resize(at + read);
        if (!ok)
            return false;
        if (read == 0)
            break;
    }
    return bytes.size() - start == size;
}

} // namespace zuq::platform::windows
