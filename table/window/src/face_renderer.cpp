#include "face_renderer.h"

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
// Sizes kept per set: the present one and the ones a resize passed through
// lately; older ones are dropped with their faces.
constexpr std::size_t KeptSizes = 3;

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
    std::map<int, std::unique_ptr<QSvgRenderer>> Decks; // worker only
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

QImage TFaceRenderer::Face(int cardsId, int design, int point, QSize pixels)
{
    if (!HasDeck(cardsId) || design < 0 || design > 3 || point < 1 || point > 13 || pixels.isEmpty()) return {};
    const TKey key {cardsId, design, point, pixels.width(), pixels.height()};
    {
        std::lock_guard lock(FShared->Lock);
        if (auto it = FShared->Faces.find(key); it != FShared->Faces.end()) return it->second;
        if (!FShared->Pending.insert(key).second) return {};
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

void TFaceRenderer::Render(const TKey& key)
{
    const QString file = FDecks.at(std::get<0>(key));
    // The destructor waits for the worker, so the window's side is alive
    // while a job runs; a Ready posted just before it goes is dropped with it.
    TFaceRenderer* self = this;
    std::shared_ptr<TShared> shared = FShared;
    FPool->start([shared, self, key, file] {
        const auto [cardsId, design, point, width, height] = key;
        QImage face;
        std::unique_ptr<QSvgRenderer>& svg = shared->Decks[cardsId];
        if (!svg) {
            svg = std::make_unique<QSvgRenderer>(file);
            if (!svg->isValid()) qCWarning(lcFaces) << "cannot read the deck" << file;
        }
        const bool rankFirst = svg->isValid() && svg->elementExists(QStringLiteral("queen_heart"));
        const QString id = ElementId(rankFirst, design, point);
        if (svg->isValid() && svg->elementExists(id)) {
            // The deck's own proportions kept inside the cell, as the bitmap
            // faces have them.
            const QRectF b = svg->boundsOnElement(id);
            const double sx = double(width) / CellWidth, sy = double(height) / CellHeight;
            const double fit = std::min(CellWidth / b.width(), CellHeight / b.height());
            const QSizeF sz(b.width() * fit * sx, b.height() * fit * sy);
            const QRectF target((width - sz.width()) / 2, (height - sz.height()) / 2, sz.width(), sz.height());
            face = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
            face.fill(Qt::transparent);
            QPainter p(&face);
            p.setRenderHint(QPainter::Antialiasing);
            // Square-cornered decks get the rounded corners the others draw.
            QPainterPath shape;
            const double r = 3.5 * std::min(sx, sy);
            shape.addRoundedRect(target, r, r);
            p.setClipPath(shape);
            svg->render(&p, id, target);
        }
        {
            std::lock_guard lock(shared->Lock);
            shared->Pending.erase(key);
            // A face that cannot be made is kept as null: not asked for again.
            shared->Faces[key] = face;
        }
        QMetaObject::invokeMethod(self, [self] { emit self->Ready(); }, Qt::QueuedConnection);
    });
}

} // namespace zx::table
