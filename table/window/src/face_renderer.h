// Card faces drawn from the vector decks at the size the table shows them.
// A face not yet made is asked for and made on a worker thread, off the
// paint path; meanwhile the table shows the bitmap faces. Once nothing else
// is asked for, the rest of the set is made at that size and the parsed deck
// is dropped. Faces are kept for the set shown, per card and pixel size (the
// present size and the one before it).
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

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
    // What is kept: the faces made (a null one for a card that cannot be
    // made too), and the pixel sizes kept for a set, oldest first.
    std::size_t FacesKept() const;
    std::vector<QSize> SizesKept(int cardsId) const;
    // Whether a set's deck is parsed and held now.
    bool DeckHeld(int cardsId) const;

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
