#include "face_renderer.h"

#include "zx/table/free_memory.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

Q_LOGGING_CATEGORY(lcFaces, "zx.table.faces")

namespace zx::table {

namespace {

constexpr int CellWidth = 71;
constexpr int CellHeight = 96;
// Sizes kept per set: the present one and the one before it (a resize back
// and forth); older ones are dropped with their faces.
constexpr std::size_t KeptSizes = 2;

QString ElementId(bool rankFirst, int design, int point)
{
    static const char* const Suits[4] = {"club", "diamond", "heart", "spade"};
    static const char* const Courts[3] = {"jack", "queen", "king"};
    const QString r = point <= 10 ? QString::number(point) : QString::fromLatin1(Courts[point - 11]);
    const QString s = QString::fromLatin1(Suits[design]);
    return rankFirst ? r + QLatin1Char('_') + s : s + QLatin1Char('_') + r;
}

} // namespace

// What the worker and the window share: the decks (touched by the worker
// only, one job at a time), the made faces and the jobs pending.
struct TFaceRenderer::TShared {
    std::mutex Lock;
    std::map<TKey, QImage> Faces;
    std::set<TKey> Pending;
    std::map<int, std::deque<QSize>> Sizes; // per set, newest last
    int Shown = 0; // the set asked for last
    std::map<int, std::unique_ptr<QSvgRenderer>> Decks; // added and dropped by the worker only
};

TFaceRenderer::TFaceRenderer(std::map<int, QString> decks, QObject* parent)
    : QObject(parent)
    , FDecks(std::move(decks))
    , FShared(std::make_shared<TShared>())
    , FPool(std::make_unique<QThreadPool>())
{
    // One worker: the decks' renderers are used by one thread at a time,
    // and the other core stays with the window.
    FPool->setMaxThreadCount(1);
    for (auto it = FDecks.begin(); it != FDecks.end();)
        it = QFileInfo(it->second).isFile() ? std::next(it) : FDecks.erase(it);
}

TFaceRenderer::~TFaceRenderer()
{
    FPool->clear();
    FPool->waitForDone();
}

std::map<int, QString> TFaceRenderer::BuiltDecks()
{
    return {{101, QStringLiteral(ZX_DECK_CLASSIC1)}, {105, QStringLiteral(ZX_DECK_DEFAULT)},
        {109, QStringLiteral(ZX_DECK_CLASSIC2)}};
}

bool TFaceRenderer::HasDeck(int cardsId) const
{
    return FDecks.count(cardsId) > 0;
}

void TFaceRenderer::WaitIdle()
{
    FPool->waitForDone();
}

std::size_t TFaceRenderer::FacesKept() const
{
    std::lock_guard lock(FShared->Lock);
    return FShared->Faces.size();
}

std::vector<QSize> TFaceRenderer::SizesKept(int cardsId) const
{
    std::lock_guard lock(FShared->Lock);
    const auto it = FShared->Sizes.find(cardsId);
    return it == FShared->Sizes.end() ? std::vector<QSize>() : std::vector<QSize>(it->second.begin(), it->second.end());
}

bool TFaceRenderer::DeckHeld(int cardsId) const
{
    std::lock_guard lock(FShared->Lock);
    const auto it = FShared->Decks.find(cardsId);
    return it != FShared->Decks.end() && it->second;
}

QImage TFaceRenderer::Face(int cardsId, int design, int point, QSize pixels)
{
    if (!HasDeck(cardsId) || design < 0 || design > 3 || point < 1 || point > 13 || pixels.isEmpty()) return {};
    const TKey key {cardsId, design, point, pixels.width(), pixels.height()};
    {
        std::lock_guard lock(FShared->Lock);
        if (auto it = FShared->Faces.find(key); it != FShared->Faces.end()) return it->second;
        if (!FShared->Pending.insert(key).second) return {};
        // One set is shown at a time: another set's faces go.
        if (FShared->Shown != cardsId) {
            FShared->Shown = cardsId;
            std::erase_if(FShared->Faces, [&](const auto& face) { return std::get<0>(face.first) != cardsId; });
            std::erase_if(FShared->Sizes, [&](const auto& sizes) { return sizes.first != cardsId; });
        }
        // A new size for the set pushes out the oldest one.
        std::deque<QSize>& sizes = FShared->Sizes[cardsId];
        if (std::find(sizes.begin(), sizes.end(), pixels) == sizes.end()) {
            sizes.push_back(pixels);
            if (sizes.size() > KeptSizes) {
                const QSize old = sizes.front();
                sizes.pop_front();
                std::erase_if(FShared->Faces, [&](const auto& face) {
                    return std::get<0>(face.first) == cardsId && std::get<3>(face.first) == old.width()
                        && std::get<4>(face.first) == old.height();
                });
            }
        }
    }
    Render(key);
    return {};
}

namespace {

// The face of the card at Width x Height from the parsed deck; null when the
// deck lacks it.
QImage DrawFace(QSvgRenderer& svg, int design, int point, int width, int height)
{
    const bool rankFirst = svg.isValid() && svg.elementExists(QStringLiteral("queen_heart"));
    const QString id = ElementId(rankFirst, design, point);
    if (!svg.isValid() || !svg.elementExists(id)) return {};
    // The deck's own proportions kept inside the cell, as the bitmap faces
    // have them.
    const QRectF b = svg.boundsOnElement(id);
    const double sx = double(width) / CellWidth, sy = double(height) / CellHeight;
    const double fit = std::min(CellWidth / b.width(), CellHeight / b.height());
    const QSizeF sz(b.width() * fit * sx, b.height() * fit * sy);
    const QRectF target((width - sz.width()) / 2, (height - sz.height()) / 2, sz.width(), sz.height());
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // Square-cornered decks get the rounded corners the others draw.
    QPainterPath shape;
    const double r = 3.5 * std::min(sx, sy);
    shape.addRoundedRect(target, r, r);
    p.setClipPath(shape);
    svg.render(&p, id, target);
    return face;
}

} // namespace

void TFaceRenderer::Render(const TKey& key)
{
    const QString file = FDecks.at(std::get<0>(key));
    // The destructor waits for the worker, so the window's side is alive
    // while a job runs; a Ready posted just before it goes is dropped with it.
    TFaceRenderer* self = this;
    std::shared_ptr<TShared> shared = FShared;
    FPool->start([shared, self, key, file] {
        const auto [cardsId, design, point, width, height] = key;
        // Only this worker adds or drops decks: the pointer stays valid for
        // the job; parsing runs outside the lock.
        QSvgRenderer* svg = nullptr;
        {
            std::lock_guard lock(shared->Lock);
            if (const auto it = shared->Decks.find(cardsId); it != shared->Decks.end()) svg = it->second.get();
        }
        if (!svg) {
            auto parsed = std::make_unique<QSvgRenderer>(file);
            if (!parsed->isValid()) qCWarning(lcFaces) << "cannot read the deck" << file;
            std::lock_guard lock(shared->Lock);
            svg = (shared->Decks[cardsId] = std::move(parsed)).get();
        }
        const QImage face = DrawFace(*svg, design, point, width, height);
        {
            std::lock_guard lock(shared->Lock);
            shared->Pending.erase(key);
            // A face that cannot be made is kept as null: not asked for again.
            shared->Faces[key] = face;
        }
        QMetaObject::invokeMethod(self, [self] { emit self->Ready(); }, Qt::QueuedConnection);
        // With nothing else asked for, the rest of the set is made at this
        // size and the parsed deck, many times the size of all its faces,
        // goes; the next hands then find their faces made.
        const QSize size(width, height);
        const auto stillWanted = [&] {
            const auto sizes = shared->Sizes.find(cardsId);
            return shared->Pending.empty() && shared->Shown == cardsId && sizes != shared->Sizes.end()
                && !sizes->second.empty() && sizes->second.back() == size;
        };
        for (int d = 0; d < 4; ++d)
            for (int p = 1; p <= 13; ++p) {
                const TKey other {cardsId, d, p, width, height};
                {
                    std::lock_guard lock(shared->Lock);
                    if (!stillWanted()) return;
                    if (shared->Faces.count(other)) continue;
                }
                const QImage made = DrawFace(*svg, d, p, width, height);
                std::lock_guard lock(shared->Lock);
                if (!stillWanted()) return;
                shared->Faces[other] = made;
            }
        {
            std::lock_guard lock(shared->Lock);
            shared->Decks.clear();
        }
        ReturnFreedMemory();
    });
}

} // namespace zx::table
