#include "platform/devices/picture_file.h"

#include <QFile>

#include <leptonica/allheaders.h>

#include <windows.h>
#include <wincodec.h>

#include <limits>
#include <vector>

namespace platform {
namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
struct Com
{
    T *p = nullptr;
    Com() = default;
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    ~Com()
    {
        if (p)
            p->Release();
    }
    T *operator->() const { return p; }
};

// Windows' own decoders (the Windows Imaging Component): every format Windows reads, WebP
// through Windows' WebP codec among them, where Leptonica was built with JPEG and PNG only.
Pix *decodeWithWindows(const QString &path)
{
    Com<IWICImagingFactory> factory;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void **>(&factory.p)))
        || FAILED(factory->CreateDecoderFromFilename(reinterpret_cast<LPCWSTR>(path.utf16()), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder.p))
        || FAILED(decoder->GetFrame(0, &frame.p)) || FAILED(factory->CreateFormatConverter(&converter.p))
        || FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))
        || FAILED(converter->GetSize(&width, &height)))
        return nullptr;
    // A picture whose pixels would not fit the buffer's size is not read.
    if (width == 0 || height == 0 || UINT64(width) * height * 4 > std::numeric_limits<INT32>::max())
        return nullptr;
    const UINT stride = width * 4;
    std::vector<BYTE> pixels(size_t(stride) * height);
    if (FAILED(converter->CopyPixels(nullptr, stride, UINT(pixels.size()), pixels.data())))
        return nullptr;
    Pix *pix = pixCreate(int(width), int(height), 32);
    if (!pix)
        return nullptr;
    l_uint32 *data = pixGetData(pix);
    const int wordsPerLine = pixGetWpl(pix);
    for (UINT y = 0; y < height; ++y) {
        const BYTE *from = pixels.data() + size_t(y) * stride;
        l_uint32 *line = data + size_t(y) * wordsPerLine;
        for (UINT x = 0; x < width; ++x, from += 4) {
            const unsigned alpha = from[3];
            const auto onWhite = [alpha](unsigned c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
            l_uint32 value = 0;
            composeRGBPixel(int(onWhite(from[2])), int(onWhite(from[1])), int(onWhite(from[0])), &value);
            line[x] = value;
        }
    }
    return pix;
}

} // namespace

Pix *readPictureFile(const QString &path)
{
    // COM for this thread, unless the program's thread has it already (Qt's does).
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Pix *pix = decodeWithWindows(path);
    if (SUCCEEDED(com))
        CoUninitialize();
    if (pix)
        return pix;
    // Leptonica's own readers, from the bytes (it opens a path as 8-bit text).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    return bytes.isEmpty() ? nullptr : pixReadMem(reinterpret_cast<const l_uint8 *>(bytes.constData()), size_t(bytes.size()));
}

} // namespace platform
