// Pictures with a transparent colour, loaded from a resource module.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRgb>

#include <memory>
#include <optional>

class QPainter;
class QPoint;

namespace zx::ui {

class TResourceModule;

// A bitmap that may be drawn with one colour left out. Without an explicit
// colour a transparent picture uses its bottom-left pixel, the automatic
// choice the picture code has always relied on.
struct TPicture {
    QImage Image;
    bool Transparent = false;
    std::optional<QRgb> TransparentColor;

    bool IsEmpty() const { return Image.isNull(); }
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }
    void Clear();
    // Makes the picture transparent with the colour of one of its pixels.
    void SetTransparentPixel(int x, int y);
    // The colour left out when drawing (meaningful when Transparent).
    QRgb EffectiveTransparentColor() const;
    // An ARGB image in which the transparent colour (compared on red, green
    // and blue) has alpha 0; the image itself when not transparent.
    QImage Masked() const;
    QPixmap ToPixmap() const { return QPixmap::fromImage(Masked()); }
    // For a screen of device pixel ratio Dpr: the 2x picture (drawn at the
    // 1x size) when the ratio is above 1 and there is one.
    QPixmap ToPixmap(qreal dpr) const;

    // The same picture at twice the size (device pixel ratio 2) where the
    // module has one, else a null image; Image keeps the size every caller
    // measures with. Read and decoded on the first call, which a table at
    // scale 1 on a 1x screen never makes. Copies share the decoded image.
    const QImage& HiRes() const;
    // Takes the 2x variant from resource Type/Id of Module when first asked
    // for; a variant that is not exactly twice Image's size is ignored.
    void DeferHiRes(const TResourceModule& module, const char* type, int id);
    void SetHiRes(QImage image);

private:
    struct THiRes;
    std::shared_ptr<THiRes> FHiRes;
};

// How many 2x variants this process has decoded: the start-up checks count
// them.
int HiResDecodeCount();

void DrawPicture(QPainter& painter, int x, int y, const TPicture& picture);

// Empties Bitmap, loads BITMAP ResourceId of Module into it and applies the
// corner code: 0 opaque; 1 pixel (0, 0); 2 (w-1, 0); 3 (0, h-1); 4 (w-1, h-1);
// 5 (X, Y); any other non-zero code: transparent with the automatic colour.
// Throws EResourceError for a missing or undecodable resource.
void LoadPicture(
    const TResourceModule& module, TPicture& bitmap, int resourceId, int cornerCode, int x = 0, int y = 0);

// The size of BITMAP ResourceId of Module from its header, without decoding
// it; an invalid size when it is missing or its header is not a bitmap's.
QSize PictureSize(const TResourceModule& module, int resourceId);

// Loads BINARY ResourceId, a bitmap file stored with every 32-bit word
// inverted, into Bitmap, transparent with the colour of pixel (0, 0).
// Throws EResourceError for a missing or undecodable resource.
void LoadInvertedPicture(TPicture& bitmap, const TResourceModule& module, int resourceId);

// Flips every bit of Data in 32-bit words; a tail shorter than a word is
// padded for the inversion and cut off again.
QByteArray InvertWords(const QByteArray& data);

// ICON ResourceId (PNG or ICO) as an image; throws EResourceError.
QImage LoadIconImage(const TResourceModule& module, int resourceId);
// The icon's 2x variant with ratio 2 (drawn at the 1x size) where the module
// has one, else the 1x image; throws EResourceError like LoadIconImage.
QImage LoadIconImage2x(const TResourceModule& module, int resourceId);
// Both sizes where there are two: the icon engine picks by the screen.
QIcon LoadIcon(const TResourceModule& module, int resourceId);

} // namespace zx::ui
