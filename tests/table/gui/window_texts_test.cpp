// What the window says: its caption, the New Game hints and the expression
// line under the cards.
#include "window_fixture.h"

#include <QRegularExpression>

#include <cmath>

namespace zx::table::test {
namespace {

using WindowTexts = TWindowFixture;

// Giving up and dealing leaves the title on Anonymous; the scripted name and the close of the
// hi-score table answer the dialogs that Game End opens, after which the title takes the name.
TEST_F(WindowTexts, TitleTakesTheNameEnteredAtTheHiScorePrompt)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    ASSERT_TRUE(GiveUpAndDeal());
    ASSERT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - Overall Game [Anonymous]"));
    AnswerName(QStringLiteral("Marta"));
    AnswerClose(); // the hi-score table
    Trigger(Acts().ActionGameEnd);
    ASSERT_TRUE(Seam.AllAnswered());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - Overall Game [Marta]"));
}

TEST_F(WindowTexts, NewGameHintsNameTheGameOnce)
{
    Settle();
    // Each game's action names its game once, and FileNew1's hint follows the game last chosen:
    // Overall at the start, the 15 Minutes Challenge once it is chosen.
    const std::pair<QAction*, const char*> hints[] = {{Acts().Action_GameOverall, "Start a new Overall Game"},
        {Acts().Action_Game15, "Start a new 15 Minutes Challenge"},
        {Acts().Action_Game120, "Start a new 120 Minutes Challenge"}};
    for (auto [action, hint] : hints) EXPECT_EQ(action->toolTip(), QString::fromLatin1(hint));
    EXPECT_EQ(Acts().FileNew1->toolTip(), QStringLiteral("Start a new Overall Game"));
    Trigger(Acts().Action_Game15);
    EXPECT_EQ(Acts().FileNew1->toolTip(), QStringLiteral("Start a new 15 Minutes Challenge"));
}

// Relative luminance of an sRGB colour, and the contrast of two colours
// (1 to 21).
double Luminance(QColor c)
{
    // The sRGB channel is made linear, then weighted by green's, red's and blue's share of
    // relative luminance.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Black against white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(WindowTexts, ExpressionLineIsEvenlySpacedAndLegibleOnLightBackgrounds)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    // "A + (B - C) * D": pair 3 encloses B and C.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 1 + k; ++i) Click(Board().OperatorBox(k));
    Click(Board().ParenBox(3));
    QLabel* line = Board().HintLabel();
    ASSERT_TRUE(line->isVisible());
    const auto& board = Model().Board();
    const QString expected = QStringLiteral("%1 + (%2 \u2212 %3) \u00d7 %4 = ")
                                 .arg(board.SlotValue(0))
                                 .arg(board.SlotValue(1))
                                 .arg(board.SlotValue(2))
                                 .arg(board.SlotValue(3));
    EXPECT_TRUE(line->text().startsWith(expected)) << line->text().toStdString();
    EXPECT_EQ(std::string(board.Template.data()), "  A+ (B - C) *D  ")
        << "the stored template keeps its blanks";

    // White 10-pt text, as the settings give it; the backdrop right behind
    // the text must stand off from it on the light pictures too.
    const QColor text = line->palette().color(QPalette::WindowText);
    ASSERT_EQ(text, QColor(Qt::white));
    for (auto [id, name] : {std::pair {136, "clouds"}, std::pair {140, "light-brown"}}) {
        Objects.Settings.Change([id](TSettings& s) { s.gBackgroundId = id; });
        Model().Send(gcBackgroundChanged);
        Settle();
        Shot((std::string("expression-line-") + name).c_str());
        const QString shown = line->text();
        // The text is blanked with spaces of the same length, so the grab shows only the backdrop
        // inside the label, 3 px in from each edge; the text is then put back, and every pixel of
        // that backdrop must reach a contrast of 4.5 with white.
        line->setText(QString(shown.size(), QLatin1Char(' ')));
        const QRect area = line->geometry().adjusted(3, 3, -3, -3);
        const QImage backdrop = Board().Table()->grab(area).toImage();
        line->setText(shown);
        double worst = 21;
        for (int y = 0; y < backdrop.height(); ++y)
            for (int x = 0; x < backdrop.width(); ++x)
                worst = std::min(worst, Contrast(text, backdrop.pixelColor(x, y)));
        EXPECT_GE(worst, 4.5) << name << ": the text's contrast with what lies behind it";
    }
}

} // namespace
} // namespace zx::table::test
