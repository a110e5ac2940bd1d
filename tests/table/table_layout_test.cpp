// The table's geometry at any size: one scale, the board centred, places
// that keep their proportions and never overlap.
#include <zx/table/table_layout.h>

#include <gtest/gtest.h>

#include <vector>

namespace zx::table {
namespace {

TEST(TableLayout, ScaleKeepsTheBaseProportionsInside)
{
    struct TCase {
        QSize table;
        double scale;
    };
    const TCase cases[] = {
        {{640, 400}, 1.0}, // the base table
        {{640, 430}, 1.0}, // a 640x480 window's table: taller, not wider
        {{500, 300}, 1.0}, // smaller than the base: never below 1
        {{1280, 800}, 2.0},
        {{1600, 945}, 945.0 / 400}, // the height limits
        {{3000, 800}, 2.0}, // a wide strip: the height limits
        {{1280, 2000}, 2.0}, // a tall one: the width limits
    };
    for (const TCase& c : cases) EXPECT_DOUBLE_EQ(TTableLayout::ScaleFor(c.table), c.scale) << c.table.width();
}

TEST(TableLayout, PlacesGrowTogetherCentredAndApart)
{
    for (QSize size : {QSize(640, 430), QSize(1024, 713), QSize(1600, 945), QSize(1920, 1025), QSize(3840, 2105),
             QSize(1111, 777)}) {
        TTableLayout layout;
        layout.SetTableSize(size);
        const double s = layout.Scale();
        const QRect board = layout.Board();
        const QRect table(QPoint(0, 0), size);
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " scale " << s);
        EXPECT_TRUE(table.contains(board));
        EXPECT_LE(std::abs((board.left() - 0) - (size.width() - 1 - board.right())), 1) << "centred across";
        EXPECT_LE(std::abs(board.top() - (size.height() - 1 - board.bottom())), 1) << "centred down";
        EXPECT_EQ(board.topLeft(), layout.Origin());
        std::vector<std::pair<QRect, QRect>> places; // units, pixels
        for (int i = 0; i < 4; ++i) places.emplace_back(layout.SlotUnits(i), layout.Slot(i));
        for (int i = 0; i < 3; ++i) places.emplace_back(layout.OperatorUnits(i), layout.Operator(i));
        for (int i = 0; i < 10; ++i) places.emplace_back(layout.ParenUnits(i), layout.Paren(i));
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto& [units, pixels] = places[i];
            EXPECT_TRUE(board.contains(pixels)) << i;
            // Its size at the scale, within the rounding of its two edges.
            EXPECT_NEAR(pixels.width(), units.width() * s, 1.0) << i;
            EXPECT_NEAR(pixels.height(), units.height() * s, 1.0) << i;
            EXPECT_NEAR(pixels.left() - board.left(), units.left() * s, 0.5 + 1e-9) << i;
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                EXPECT_FALSE(pixels.intersects(places[j].second)) << i << " and " << j;
                // Places that touch at scale 1 still touch: no seam opens.
                if (units.right() + 1 == places[j].first.left())
                    EXPECT_EQ(pixels.right() + 1, places[j].second.left()) << i << " and " << j;
            }
        }
    }
}

TEST(TableLayout, MapsRectsAroundTheBoard)
{
    TTableLayout layout;
    layout.SetTableSize(QSize(1280, 800)); // scale 2
    ASSERT_DOUBLE_EQ(layout.Scale(), 2.0);
    const QPoint o = layout.Origin();
    EXPECT_EQ(o, QPoint((1280 - 2 * 629) / 2, (800 - 2 * 96) / 2));
    // Above the board (the shoe) and at odd units.
    EXPECT_EQ(layout.Map(QRect(10, -120, 101, 97)), QRect(o.x() + 20, o.y() - 240, 202, 194));
    EXPECT_EQ(layout.Px(QSize(71, 96)), QSize(142, 192));
    layout.SetTableSize(QSize(960, 600)); // scale 1.5: edges round, sizes follow
    EXPECT_EQ(layout.Map(QRect(1, 0, 1, 1)).width(), 1); // 1.5 -> 2, 3 -> 3
    EXPECT_EQ(layout.Map(QRect(0, 0, 1, 1)).width(), 2); // 0 -> 0, 1.5 -> 2
}

} // namespace
} // namespace zx::table
