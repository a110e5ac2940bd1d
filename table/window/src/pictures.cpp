#include "zx/table/pictures.h"

#include <zx/ui/resmodule.h>

#include <QGuiApplication>
#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>

#include <climits>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcPictures, "zx.table.pictures")

namespace zx::table {

qreal ScreenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QSize LogicalSize(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

const ui::TPicture& TPictureTable::Get(int slot) const
{
    if (FDeferred[slot]) {
        const auto load = std::move(FDeferred[slot]);
        FDeferred[slot] = nullptr;
        try {
            FPictures[slot] = load();
        } catch (const ui::EResourceError& e) {
            qCWarning(lcPictures) << "picture" << slot << "cannot be loaded:" << e.Message();
            FPictures[slot] = {};
        }
    }
    return FPictures[slot];
}

QSize TPictureTable::Size(int slot) const
{
    if (FDeferred[slot] && FSizeOf[slot]) {
        const auto sizeOf = std::move(FSizeOf[slot]);
        FSizeOf[slot] = nullptr;
        FSizes[slot] = sizeOf();
    }
    if (FDeferred[slot] && FSizes[slot].isValid()) return FSizes[slot];
    const ui::TPicture& picture = Get(slot);
    return {picture.Width(), picture.Height()};
}

void TPictureTable::Set(int slot, ui::TPicture picture)
{
    FDeferred[slot] = nullptr;
    FSizeOf[slot] = nullptr;
    FSizes[slot] = QSize();
    FPictures[slot] = std::move(picture);
    FValid[slot] = false;
    FPixmaps[slot] = QPixmap();
}

void TPictureTable::SetDeferred(int slot, std::function<ui::TPicture()> load, std::function<QSize()> size)
{
    Set(slot, {});
    FDeferred[slot] = std::move(load);
    FSizeOf[slot] = std::move(size);
}

void TPictureTable::SetDrawRatio(qreal ratio)
{
    const bool was = DrawRatio() > 1;
    FDrawRatio = ratio;
    if (was != (DrawRatio() > 1)) FValid.fill(false);
}

qreal TPictureTable::DrawRatio() const
{
    return FDrawRatio * ScreenRatio();
}

const QPixmap& TPictureTable::Pixmap(int slot) const
{
    if (!FValid[slot]) {
        // The ratio picks a picture's 2x variant where it has one.
        const ui::TPicture& picture = Get(slot);
        FPixmaps[slot] = picture.IsEmpty() ? QPixmap() : picture.ToPixmap(DrawRatio());
        FValid[slot] = true;
    }
    return FPixmaps[slot];
}

void RequireResource(const ui::TResourceModule& module, const char* type, int id)
{
    if (!module.HasResource(type, id))
        throw ui::EResourceError(QStringLiteral("Resource %1 %2 not found in %3")
                                     .arg(QLatin1String(type))
                                     .arg(id)
                                     .arg(module.FileName()));
}

void LoadStartupPictures(const ui::TResourceModule& module, TPictureTable& pictures)
{
    struct TEntry {
        int slot, id, corner;
    };
    static constexpr TEntry Entries[]
        = {{picCardBack, 145, 0}, {picShoeRight, 146, 2}, {picShoeBottom, 147, 3}, {picShoeEmpty, 149, 0},
            {picWin, 152, 1}, {picLose, 153, 1}, {picPauseUpper, 158, 1}, {picPauseLower, 159, 1},
            {pic151, 151, 1}, {picGlyphs, 143, 1}, {picBoxes, 144, 0}};
    // A module without one of them cannot start the game; each is decoded
    // when first drawn or measured, which for most is after the first frame.
    for (const TEntry& e : Entries) RequireResource(module, ui::RT_BITMAP, e.id);
    // Their sizes, which the layout needs before some of them are drawn,
    // come from the bitmaps' headers.
    for (const TEntry& e : Entries)
        pictures.SetDeferred(
            e.slot,
            [&module, e] {
                ui::TPicture picture;
                ui::LoadPicture(module, picture, e.id, e.corner);
                return picture;
            },
            [&module, e] { return ui::PictureSize(module, e.id); });
    // The board's faint marks only help reading it: a module without them
    // shows a plain board.
    pictures.SetDeferred(picBoardMarks, [&module] {
        ui::TPicture marks;
        if (module.HasResource(ui::RT_BITMAP, 168)) ui::LoadPicture(module, marks, 168, 1);
        return marks;
    });
}

QImage CardFaceImage(const TPictureTable& pictures, int design, int point)
{
    if (design < 0 || design > 3 || point < 1 || point > 13) return {};
    const ui::TPicture& clubs = pictures.Get(picClubs);
    const ui::TPicture& sheet = pictures.Get(picClubs + design);
    if (clubs.IsEmpty() || sheet.IsEmpty()) return {};
    const int w = clubs.Width() / 5;
    const int h = clubs.Height() / 3;
    const QRect cell(((point - 1) % 5) * w, ((point - 1) / 5) * h, w, h);
    // A HiDPI screen or a grown table takes the face from the sheet drawn at
    // twice the size.
    if (pictures.DrawRatio() > 1 && sheet.HiRes().size() == sheet.Image.size() * 2) {
        QImage face = sheet.HiRes().copy(QRect(cell.topLeft() * 2, cell.size() * 2));
        face.setDevicePixelRatio(2);
        return face;
    }
    return sheet.Image.copy(cell);
}

QPixmap MaskedByCorner(const QImage& image)
{
    if (image.isNull()) return {};
    ui::TPicture picture;
    picture.Image = image;
    picture.SetTransparentPixel(0, 0);
    return picture.ToPixmap();
}

namespace {

// The strips an icon's cells come from, shared by the icons cut from them.
struct TStripSet {
    int CellSize = 0;
    std::vector<std::pair<QIcon::Mode, ui::TPicture>> Strips;
};

// An icon of one cell of each strip. The 1x cells are there from the start;
// the 2x cells (HiDPI screens, icons drawn larger than a cell) are decoded
// and cut the first time a size above the cell's is asked for, so that a
// tool bar on a 1x screen never pays for them.
class TStripIconEngine : public QIconEngine {
public:
    TStripIconEngine(std::shared_ptr<const TStripSet> set, int cell)
        : FSet(std::move(set))
        , FCell(cell)
    {
        const int size = FSet->CellSize;
        for (const auto& [mode, strip] : FSet->Strips)
            if ((FCell + 1) * size <= strip.Width())
                FIcon.addPixmap(MaskedByCorner(strip.Image.copy(FCell * size, 0, size, size)), mode);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        Need(rect.size() * dpr);
        FIcon.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Need(size);
        return FIcon.actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Need(size);
        return FIcon.pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        Need(size * scale);
        return FIcon.pixmap(size, scale, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        FIcon.addPixmap(pixmap, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        Need(QSize(INT_MAX, INT_MAX));
        return FIcon.availableSizes(mode, state);
    }
    bool isNull() override { return FIcon.isNull(); }
    QString key() const override { return QStringLiteral("zx.strip"); }
    QIconEngine* clone() const override { return new TStripIconEngine(*this); }

private:
    TStripIconEngine(const TStripIconEngine&) = default;

    void Need(QSize pixels)
    {
        const int size = FSet->CellSize;
        if (FLarge || (pixels.width() <= size && pixels.height() <= size)) return;
        FLarge = true;
        const int big = size * 2;
        for (const auto& [mode, strip] : FSet->Strips)
            if ((FCell + 1) * size <= strip.Width() && !strip.HiRes().isNull())
                FIcon.addPixmap(MaskedByCorner(strip.HiRes().copy(FCell * big, 0, big, big)), mode);
    }

    std::shared_ptr<const TStripSet> FSet;
    int FCell;
    QIcon FIcon;
    bool FLarge = false;
};

} // namespace

void MakeStripIcons(const ui::TResourceModule& module, std::span<const TIconStrip> strips, int cellSize,
    std::span<QIcon> icons)
{
    auto set = std::make_shared<TStripSet>();
    set->CellSize = cellSize;
    for (const TIconStrip& strip : strips) {
        ui::TPicture picture;
        try {
            ui::LoadInvertedPicture(picture, module, strip.Id);
        } catch (const ui::EResourceError&) {
            continue;
        }
        set->Strips.emplace_back(strip.Mode, std::move(picture));
    }
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        auto engine = std::make_unique<TStripIconEngine>(set, i);
        icons[i] = engine->isNull() ? QIcon() : QIcon(engine.release());
    }
}

} // namespace zx::table
