// Card faces drawn from the vector decks at the size the table shows them.
// A face not yet made is asked for and made on a worker thread, off the
// paint path; meanwhile the table shows the bitmap faces. Faces are kept per
// card set, card and pixel size (the last few sizes only).
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <map>
#include <memory>
#include <tuple>

class QThreadPool;

namespace zx::table {

class TFaceRenderer : public QObject {
    Q_OBJECT
public:
    // The vector deck of each card set (its first picture id); a set without
    // one, or whose file is missing, keeps its bitmap faces.
    explicit TFaceRenderer(std::map<int, QString> decks, QObject* parent = nullptr);
    ~TFaceRenderer() override;

    // The decks this build was made from.
    static std::map<int, QString> BuiltDecks();

    // The face of the card (design 0..3, point 1..13) of set CardsId at Pixels
    // (device pixels), transparent outside the card; null when it is not made
    // yet (it is then being made: Ready follows) or cannot be made.
    QImage Face(int cardsId, int design, int point, QSize pixels);
    // Whether Face can ever answer for this set.
    bool HasDeck(int cardsId) const;
    // Waits until every face asked for is made (tests, benchmarks).
    void WaitIdle();

signals:
    // Faces asked for were made: ask again.
    void Ready();

private:
    using TKey = std::tuple<int, int, int, int, int>; // set, design, point, width, height
    struct TShared;
    void Render(const TKey& key);

    std::map<int, QString> FDecks;
    std::shared_ptr<TShared> FShared;
    std::unique_ptr<QThreadPool> FPool;
};

} // namespace zx::table
