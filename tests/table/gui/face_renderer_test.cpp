// The faces drawn at size: what the renderer keeps while a game goes on,
// across resizes and a change of card set.
#include "face_renderer.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace zx::table::test {
namespace {

class FaceRenderer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "face_renderer_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
    // Asks for a face and waits until it is made; the face then.
    QImage Made(int cardsId, int design, int point, QSize pixels)
    {
        Renderer.Face(cardsId, design, point, pixels);
        Renderer.WaitIdle();
        return Renderer.Face(cardsId, design, point, pixels);
    }

    TFaceRenderer Renderer {TFaceRenderer::BuiltDecks()};
};

TEST_F(FaceRenderer, OneFaceAskedForMakesTheWholeSetAtThatSizeAndDropsTheDeck)
{
    ASSERT_TRUE(Renderer.HasDeck(105));
    const QSize size(91, 123);
    EXPECT_TRUE(Renderer.Face(105, 2, 12, size).isNull()) << "made on the worker, not at once";
    Renderer.WaitIdle();
    EXPECT_EQ(Renderer.Face(105, 2, 12, size).size(), size);
    EXPECT_EQ(Renderer.FacesKept(), 52u);
    EXPECT_FALSE(Renderer.DeckHeld(105)) << "the parsed deck goes once the set is made";
    // The next hand's cards are there at once, and differ from each other.
    const QImage ace = Renderer.Face(105, 0, 1, size), king = Renderer.Face(105, 3, 13, size);
    ASSERT_FALSE(ace.isNull());
    ASSERT_FALSE(king.isNull());
    EXPECT_NE(ace, king);
    // A new size parses the deck again and makes that size's set.
    EXPECT_EQ(Made(105, 0, 1, QSize(142, 192)).size(), QSize(142, 192));
    EXPECT_EQ(Renderer.FacesKept(), 104u);
    EXPECT_FALSE(Renderer.DeckHeld(105));
}

TEST_F(FaceRenderer, KeepsThePresentSizeAndTheOneBefore)
{
    const QSize sizes[] = {{80, 108}, {91, 123}, {107, 144}, {142, 192}};
    for (QSize s : sizes) ASSERT_FALSE(Made(105, 1, 7, s).isNull()) << s.width();
    EXPECT_EQ(Renderer.SizesKept(105), (std::vector<QSize> {sizes[2], sizes[3]}));
    EXPECT_EQ(Renderer.FacesKept(), 2 * 52u);
    // An older size is made anew when it comes back.
    EXPECT_TRUE(Renderer.Face(105, 1, 7, sizes[0]).isNull());
    Renderer.WaitIdle();
    EXPECT_EQ(Renderer.SizesKept(105), (std::vector<QSize> {sizes[3], sizes[0]}));
    EXPECT_EQ(Renderer.FacesKept(), 2 * 52u);
}

TEST_F(FaceRenderer, AnotherCardSetDropsTheFacesOfTheOneBefore)
{
    const QSize size(91, 123);
    ASSERT_FALSE(Made(105, 0, 5, size).isNull());
    ASSERT_TRUE(Renderer.HasDeck(101));
    ASSERT_FALSE(Made(101, 0, 5, size).isNull());
    EXPECT_TRUE(Renderer.SizesKept(105).empty());
    EXPECT_EQ(Renderer.SizesKept(101), (std::vector<QSize> {size}));
    EXPECT_EQ(Renderer.FacesKept(), 52u);
    EXPECT_TRUE(Renderer.Face(105, 0, 5, size).isNull()) << "made again when that set comes back";
    Renderer.WaitIdle();
}

} // namespace
} // namespace zx::table::test
