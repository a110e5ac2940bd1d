#include "zx/ui/picture.h"

#include "zx/ui/resmodule.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <atomic>
#include <mutex>

namespace zx::ui {

namespace {

// Qt's reader asks every image plug-in about the data, loading them all, even
// when told the format; the formats named here are Qt's own and need none of
// them. Without a format the plug-ins may recognise the data (ICO).
QImage ReadImage(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format == nullptr);
    return reader.read();
}

QImage DecodeImage(const QByteArray& data, const char* format, const char* type, int id)
{
    const QImage image = ReadImage(data, format);
    if (image.isNull())
        throw EResourceError(
            QStringLiteral("Resource %1 %2 is not a valid picture").arg(QLatin1String(type)).arg(id));
    return image;
}

bool SameRgb(QRgb a, QRgb b)
{
    return (a & 0x00FFFFFFu) == (b & 0x00FFFFFFu);
}

QImage MaskedBy(const QImage& image, QRgb key)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (SameRgb(line[x], key)) line[x] = 0;
    }
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

std::atomic<int> gHiResDecodes {0};

} // namespace

// Where a picture's 2x variant comes from, and the variant once decoded. The
// resource is named by its path, not by the module: a module unloaded in the
// meantime leaves the picture without its variant, never with a dangling
// reference.
struct TPicture::THiRes {
    QString Path;
    bool Inverted = false;
    QSize Size;
    std::once_flag Once;
    QImage Image;
};

const QImage& TPicture::HiRes() const
{
    static const QImage none;
    if (!FHiRes) return none;
    THiRes& source = *FHiRes;
    std::call_once(source.Once, [&source] {
        if (source.Path.isEmpty()) return;
        QFile file(source.Path);
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray data = file.readAll();
        ++gHiResDecodes;
        QImage image = ReadImage(source.Inverted ? InvertWords(data) : data, "BMP");
        if (image.isNull()) return;
        if (image.size() != source.Size) return;
        image.setDevicePixelRatio(2);
        source.Image = std::move(image);
    });
    return source.Image;
}

void TPicture::DeferHiRes(const TResourceModule& module, const char* type, int id)
{
    FHiRes.reset();
    // A program without a GUI never draws it.
    if (!qGuiApp || Image.isNull()) return;
    FHiRes = std::make_shared<THiRes>();
    FHiRes->Path = module.ResourcePath(type, id) + QStringLiteral("@2x");
    FHiRes->Inverted = QByteArrayView(type) == QByteArrayView(RT_BINARY);
    FHiRes->Size = Image.size() * 2;
}

void TPicture::SetHiRes(QImage image)
{
    FHiRes = std::make_shared<THiRes>();
    FHiRes->Image = std::move(image);
    std::call_once(FHiRes->Once, [] {});
}

int HiResDecodeCount()
{
    return gHiResDecodes.load();
}

void TPicture::Clear()
{
    Image = QImage();
    FHiRes.reset();
    Transparent = false;
    TransparentColor.reset();
}

void TPicture::SetTransparentPixel(int x, int y)
{
    Transparent = true;
    if (Image.valid(x, y)) TransparentColor = Image.pixel(x, y) | 0xFF000000u;
}

QRgb TPicture::EffectiveTransparentColor() const
{
    if (TransparentColor) return *TransparentColor;
    if (Image.isNull()) return 0xFF000000u;
    return Image.pixel(0, Image.height() - 1) | 0xFF000000u;
}

QImage TPicture::Masked() const
{
    if (!Transparent || Image.isNull()) return Image;
    return MaskedBy(Image, EffectiveTransparentColor());
}

QPixmap TPicture::ToPixmap(qreal dpr) const
{
    if (dpr <= 1 || HiRes().isNull()) return ToPixmap();
    // The 2x picture leaves out the colour the 1x picture leaves out.
    return QPixmap::fromImage(Transparent ? MaskedBy(HiRes(), EffectiveTransparentColor()) : HiRes());
}

void DrawPicture(QPainter& painter, int x, int y, const TPicture& picture)
{
    if (picture.IsEmpty()) return;
    // A HiDPI target takes the 2x picture, drawn at the 1x size.
    const QPaintDevice* device = painter.device();
    if (device && device->devicePixelRatio() > 1 && !picture.HiRes().isNull()) {
        painter.drawImage(x, y, picture.ToPixmap(2).toImage());
        return;
    }
    painter.drawImage(x, y, picture.Masked());
}

void LoadPicture(
    const TResourceModule& module, TPicture& bitmap, int resourceId, int cornerCode, int x, int y)
{
    bitmap.Clear();
    bitmap.Image = DecodeImage(module.LoadResource(RT_BITMAP, resourceId), "BMP", RT_BITMAP, resourceId);
    bitmap.DeferHiRes(module, RT_BITMAP, resourceId);
    bitmap.Transparent = cornerCode != 0;
    if (!bitmap.Transparent) return;
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    switch (cornerCode) {
    case 1:
        bitmap.SetTransparentPixel(0, 0);
        break;
    case 2:
        bitmap.SetTransparentPixel(w - 1, 0);
        break;
    case 3:
        bitmap.SetTransparentPixel(0, h - 1);
        break;
    case 4:
        bitmap.SetTransparentPixel(w - 1, h - 1);
        break;
    // A point outside the picture names no colour: the automatic one stays.
    case 5:
        bitmap.SetTransparentPixel(x, y);
        break;
    default:
        break;
    }
}

QSize PictureSize(const TResourceModule& module, int resourceId)
{
    // The module's pictures are in its mapped resource file: the reader
    // reads the header alone.
    QImageReader reader(module.ResourcePath(RT_BITMAP, resourceId), "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

QByteArray InvertWords(const QByteArray& data)
{
    const qsizetype size = data.size();
    QByteArray buffer = data;
    buffer.resize((size + 3) / 4 * 4, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    for (qsizetype i = 0; i < buffer.size(); i += 4) {
        const quint32 word = quint32(bytes[i]) | quint32(bytes[i + 1]) << 8 | quint32(bytes[i + 2]) << 16
            | quint32(bytes[i + 3]) << 24;
        const quint32 inverted = ~word;
        bytes[i] = inverted & 0xFF;
        bytes[i + 1] = (inverted >> 8) & 0xFF;
        bytes[i + 2] = (inverted >> 16) & 0xFF;
        bytes[i + 3] = (inverted >> 24) & 0xFF;
    }
    buffer.truncate(size);
    return buffer;
}

void LoadInvertedPicture(TPicture& bitmap, const TResourceModule& module, int resourceId)
{
    const QByteArray plain = InvertWords(module.LoadResource(RT_BINARY, resourceId));
    QImage image = DecodeImage(plain, "BMP", RT_BINARY, resourceId);
    bitmap.Clear();
    bitmap.Image = std::move(image);
    bitmap.DeferHiRes(module, RT_BINARY, resourceId);
    bitmap.SetTransparentPixel(0, 0);
}

QImage LoadIconImage(const TResourceModule& module, int resourceId)
{
    const QByteArray data = module.LoadResource(RT_ICON, resourceId);
    // PNG normally, read without any image plug-in; ICO is recognised by its
    // content when the plug-in exists.
    const bool png = data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
    return DecodeImage(data, png ? "PNG" : nullptr, RT_ICON, resourceId);
}

QImage LoadIconImage2x(const TResourceModule& module, int resourceId)
{
    const QImage normal = LoadIconImage(module, resourceId);
    QImage large;
    if (auto data = module.TryLoadResource2x(RT_ICON, resourceId)) large = ReadImage(*data, "PNG");
    if (large.size() != normal.size() * 2) return normal;
    large.setDevicePixelRatio(2);
    return large;
}

QIcon LoadIcon(const TResourceModule& module, int resourceId)
{
    QIcon icon(QPixmap::fromImage(LoadIconImage(module, resourceId)));
    const QImage large = LoadIconImage2x(module, resourceId);
    if (large.devicePixelRatio() > 1) icon.addPixmap(QPixmap::fromImage(large));
    return icon;
}

} // namespace zx::ui
