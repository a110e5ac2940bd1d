// Stand-ins for the table's services: a card shoe in code order that tests
// can script, a solver that knows which hands have no solution, dialogs that
// answer from queues, a sound sink and a view that record what happens.
#pragma once

#include <zx/settings/settings.h>
#include <zx/table/com_services.h>
#include <zx/table/string_table_texts.h>
#include <zx/table/table_model.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zx::table::test {

// Creates one QCoreApplication for the whole test run if none exists yet; argc and argv are static
// because Qt keeps references to them for the application's lifetime.
inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "table_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

// Codes of a card: suit 0 club .. 3 spade, point 1..13.
constexpr int Code(int suit, int point)
{
    // Codes run 1..52 with thirteen per suit, e.g. Code(2, 5) = 31, and PointOf(31) = 5,
    // DesignOf(31) = 2 undo it.
    return suit * 13 + point;
}

// Shoe holds card codes and Pos is the next one to deal; the counters let tests check how often
// the model built, shuffled, loaded or reset a deck.
class TFakeCards : public ICardService {
public:
    int Packs = 1;
    std::vector<int> Shoe;
    std::size_t Pos = 0;
    // When set, Count reports this instead of the real remainder and Deal4 lowers it by four;
    // InitDeck, LoadDeck and ResetDealer clear it.
    std::optional<int> ForcedCount;
    int Shuffles = 0;
    int Inits = 0;
    int Resets = 0;

    // Scripted codes that InitDeck puts back in front of a freshly built deck; the first Deal4
    // clears them, so they survive only until a hand is dealt.
    std::vector<int> Pending;

    // The next cards dealt, in front of what the shoe still holds; kept
    // across a fresh deck built before the next deal.
    void Script(std::vector<int> codes)
    {
        // Inserting at Pos makes the scripted cards the very next ones dealt from the current
        // shoe.
        Shoe.insert(Shoe.begin() + static_cast<std::ptrdiff_t>(Pos), codes.begin(), codes.end());
        Pending = std::move(codes);
    }

    void SetDecks(int packs) override { Packs = packs; }
    // Builds Packs copies of codes 1..52 in order, then the pending script in front, e.g. Packs 2
    // with a four-card script gives 108 codes starting with the script.
    void InitDeck() override
    {
        ++Inits;
        Shoe.clear();
        for (int p = 0; p < Packs; ++p)
            for (int c = 1; c <= 52; ++c) Shoe.push_back(c);
        Shoe.insert(Shoe.begin(), Pending.begin(), Pending.end());
        Pending.clear();
        Pos = 0;
        ForcedCount.reset();
    }
    // Counts only the packs, not any scripted cards in front.
    int Capacity() override { return Packs * 52; }
    // Only counted: the shoe stays in code order so dealt hands are predictable.
    void ShuffleDeck() override { ++Shuffles; }
    // The deck as it was last loaded (empty: built by InitDeck).
    std::vector<std::uint8_t> Loaded;
    int Loads = 0;
    // Replaces the shoe's contents with the given codes and keeps a copy; Loads counts how many
    // shoes came this way instead of from InitDeck.
    void LoadDeck(const std::vector<std::uint8_t>& codes) override
    {
        ++Loads;
        Loaded = codes;
        Shoe.assign(codes.begin(), codes.end());
        ForcedCount.reset();
    }
    // Without a forced count this is what is left past Pos, e.g. 52 - 4 = 48 after one hand from
    // one pack.
    int Count() override { return ForcedCount ? *ForcedCount : static_cast<int>(Shoe.size() - Pos); }
    void ResetDealer() override
    {
        ++Resets;
        Pos = 0;
        ForcedCount.reset();
    }
    // Fewer than four cards left throws ETableError rather than dealing a short hand.
    std::array<int, 4> Deal4() override
    {
        Pending.clear();
        if (Shoe.size() - Pos < 4) throw ETableError("shoe empty");
        std::array<int, 4> hand {Shoe[Pos], Shoe[Pos + 1], Shoe[Pos + 2], Shoe[Pos + 3]};
        Pos += 4;
        if (ForcedCount) *ForcedCount -= 4;
        return hand;
    }
    int PointOf(int code) override { return (code - 1) % 13 + 1; }
    int DesignOf(int code) override { return (code - 1) / 13; }
};

// Encodes a hand's sorted points as four base-14 digits so SolutionCount can decode them from the
// 16-bit id alone.
class TFakeSolver : public ISolverService {
public:
    // Hands (sorted points) that have no solution.
    std::set<std::array<int, 4>> Unsolvable {{1, 1, 1, 1}};

    static std::array<int, 4> Sorted(std::array<int, 4> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    // Each value is reduced to a point 1..13 after sorting, e.g. four aces give
    // ((1·14+1)·14+1)·14+1 = 2955; four kings give 38415, so every id fits in 16 bits and the
    // 0x70000 bits fall off when the caller truncates.
    std::uint32_t GetSetId(const std::array<int, 4>& values) override
    {
        auto s = Sorted(values);
        std::uint32_t id = 0;
        for (int v : s) id = id * 14 + static_cast<std::uint32_t>((v - 1) % 13 + 1);
        return id | 0x70000u; // the caller keeps 16 bits
    }
    // Reads the digits back with the most significant into v[0]; 2955 decodes to {1,1,1,1}, which
    // is in Unsolvable and gives 0, any other hand gives 3.
    int SolutionCount(std::uint16_t setId) override
    {
        std::array<int, 4> v {};
        std::uint32_t id = setId;
        for (int i = 3; i >= 0; --i) {
            v[i] = static_cast<int>(id % 14);
            id /= 14;
        }
        return Unsolvable.count(v) ? 0 : 3;
    }
    TSolverSolution GetSolution(std::uint16_t, int) override { return {}; }
};

// Each question takes the front of its queue; an empty queue means Confirm yes, Yes/No/Cancel no,
// an empty file name, and a player name accepted unchanged.
class TFakeDialogs : public IGameDialogs {
public:
    std::deque<bool> ConfirmAnswers;
    std::deque<TAnswer> YesNoCancelAnswers;
    std::deque<QString> OpenNames;
    std::deque<QString> SaveNames;
    std::deque<std::optional<QString>> PlayerNames; // nullopt = Cancel
    std::vector<QString> Questions;
    std::vector<QString> Errors;
    std::vector<QString> Messages; // information boxes
    std::vector<std::string> EventOrder; // "message", "name", "hiscores" as they came
    std::vector<std::pair<QString, bool>> NameDialogs; // prefilled name, congratulation
    std::vector<std::pair<int, int>> HiScoreDialogs;
    // Called only from Confirm, before the answer is taken, so a test can act while the question
    // is open.
    std::function<void()> OnQuestion;

    bool Confirm(const QString& text) override
    {
        Questions.push_back(text);
        if (OnQuestion) OnQuestion();
        if (ConfirmAnswers.empty()) return true;
        bool a = ConfirmAnswers.front();
        ConfirmAnswers.pop_front();
        return a;
    }
    TAnswer AskYesNoCancel(const QString& text) override
    {
        Questions.push_back(text);
        if (YesNoCancelAnswers.empty()) return TAnswer::No;
        TAnswer a = YesNoCancelAnswers.front();
        YesNoCancelAnswers.pop_front();
        return a;
    }
    void ShowError(const QString& text) override { Errors.push_back(text); }
    void ShowInformation(const QString& text) override
    {
        Messages.push_back(text);
        EventOrder.push_back("message");
    }
    QString OpenFileName(const QString&, const QString&) override { return Take(OpenNames); }
    QString SaveFileName(const QString&, const QString&) override { return Take(SaveNames); }
    // A queued nullopt answers Cancel: false is returned and the prefilled name is left untouched.
    bool AskPlayerName(QString& name, bool congratulation, int) override
    {
        NameDialogs.emplace_back(name, congratulation);
        EventOrder.push_back("name");
        if (PlayerNames.empty()) return true;
        auto a = PlayerNames.front();
        PlayerNames.pop_front();
        if (!a) return false;
        name = *a;
        return true;
    }
    void ShowHiScores(int gameType, int rank) override
    {
        HiScoreDialogs.emplace_back(gameType, rank);
        EventOrder.push_back("hiscores");
    }

private:
    static QString Take(std::deque<QString>& q)
    {
        if (q.empty()) return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

// Keeps only the enabled flag; nothing here raises a tick.
class TManualTimer : public ITimerSource {
public:
    void SetEnabled(bool enabled) override { FEnabled = enabled; }
    bool Enabled() const override { return FEnabled; }

private:
    bool FEnabled = false;
};

class TRecordingSound : public zx::ISoundPlayer {
public:
    std::vector<std::pair<TSoundEvent, bool>> Played;
    // A forced sound fails the test but is still recorded.
    void Play(TSoundEvent event, bool wait, bool force) override
    {
        EXPECT_FALSE(force) << "game events never force a sound";
        Played.emplace_back(event, wait);
    }
    int CountOf(TSoundEvent e) const
    {
        return static_cast<int>(
            std::count_if(Played.begin(), Played.end(), [e](auto& p) { return p.first == e; }));
    }
};

// Each Apply call is counted and returns the flag the test set; all flags start false.
class TFakeTheme : public IThemeService {
public:
    bool Background = false, Cards = false, Decks = false;
    int BackgroundCalls = 0, CardsCalls = 0, DecksCalls = 0;
    bool ApplyBackground() override { return ++BackgroundCalls, Background; }
    bool ApplyCards() override { return ++CardsCalls, Cards; }
    bool ApplyDecks() override { return ++DecksCalls, Decks; }
};

// Records every visual request instead of drawing, so tests can check which cards flew where and
// which pictures were shown.
class TTestView : public ITableView {
public:
    std::vector<std::pair<int, int>> ShoeFlights; // dealt index, slot
    std::vector<std::array<int, 3>> SwapFlights; // dealt index, from, to
    std::vector<bool> Outcomes;
    bool OutcomeShowing = false; // shown and not hidden since
    int PauseShown = 0, PauseHidden = 0, PauseSteps = 0, Moves = 0;
    std::optional<bool> BoardVisible;
    QString Title;
    std::function<void()> DuringFlight;

    void ShowBoard(bool visible) override { BoardVisible = visible; }
    void FlyFromShoe(int dealtIndex, int slot) override
    {
        ShoeFlights.emplace_back(dealtIndex, slot);
        Flight();
    }
    void FlyBetweenSlots(int dealtIndex, int from, int to) override
    {
        SwapFlights.push_back({dealtIndex, from, to});
        Flight();
    }
    void ShowOutcomePicture(bool won) override
    {
        Outcomes.push_back(won);
        OutcomeShowing = true;
    }
    // Any hidden move also clears OutcomeShowing, so a test can check whether the outcome picture
    // is still up.
    void HideMove() override
    {
        ++Moves;
        OutcomeShowing = false;
    }
    // The wait takes no time: queued events are processed once and control returns at once.
    void WaitPumping(int) override { QCoreApplication::processEvents(); }
    void ShowPausePicture() override { ++PauseShown; }
    void HidePausePicture() override { ++PauseHidden; }
    void PauseStep() override { ++PauseSteps; }

private:
    void Flight()
    {
        // A flight processes events: whatever is queued runs here.
        QCoreApplication::processEvents();
        // Runs after the queued events, letting a test act in the middle of a flight.
        if (DuringFlight) DuringFlight();
    }
};

// A model on fakes, a real score manager and the real expression parser.
class TTableFixture : public ::testing::Test {
protected:
    // Dir and Texts are members, so they exist before this body; the score file goes in the
    // temporary directory, the view's Title follows TitleChanged, and gcApplyOptions pushes the
    // fresh settings into the model.
    TTableFixture()
    {
        EnsureApp();
        EXPECT_TRUE(Dir.isValid());
        Mng = std::make_unique<scores::TGameScoreMng>(Path("score.dat"));
        Evaluator = CreateExpressionEvaluator();
        TTableServices s;
        s.Cards = &Cards;
        s.Solver = &Solver;
        s.Evaluator = Evaluator.get();
        s.Sound = &Sound;
        s.Theme = &Theme;
        s.Dialogs = &Dialogs;
        s.Timer = &Timer;
        s.Scores = Mng.get();
        s.Texts = Texts.get();
        s.Settings = &Settings;
        Model = std::make_unique<TTableModel>(s, View);
        QObject::connect(
            Model.get(), &TTableModel::TitleChanged, [this](const QString& t) { View.Title = t; });
        Model->Send(gcApplyOptions);
    }
    ~TTableFixture() override
    {
        // The model goes first, then every posted event still queued is dropped so none reaches
        // the next test.
        Model.reset();
        // Drop what a test left queued for the model.
        QCoreApplication::removePostedEvents(nullptr);
    }

    std::string Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)).toStdString(); }

    static void Drain()
    {
        // Five rounds deliver events that were posted while earlier ones were being handled, up to
        // five levels deep.
        for (int i = 0; i < 5; ++i) QCoreApplication::sendPostedEvents();
    }

    // New game of a type, started, first hand dealt.
    void StartGame(int type = 0)
    {
        ASSERT_EQ(Model->Send(gcNewGame, type), 1);
        Model->Send(gcStartGame, 0);
        Drain();
    }

    // Clicks operator k until it shows sign.
    void SetSign(int k, char sign)
    {
        // At most five clicks, then the assertion fails if the sign never appeared.
        for (int i = 0; i < 5 && Model->Board().Operators[k] != sign; ++i) Model->ClickOperator(k);
        ASSERT_EQ(Model->Board().Operators[k], sign);
    }
    void SetPairs(const std::vector<int>& pairs)
    {
        // A pair already on is left alone, so calling this twice changes nothing.
        for (int p : pairs)
            if (!Model->Board().ParenOn[p]) Model->ClickOpenParen(p);
    }
    // ops gives the three operator signs in order, e.g. "+*-".
    void Build(const char* ops, const std::vector<int>& pairs)
    {
        for (int k = 0; k < 3; ++k) SetSign(k, ops[k]);
        SetPairs(pairs);
    }
    // The four codes shown in board order.
    std::array<int, 4> SlotCodes() const
    {
        std::array<int, 4> c {};
        for (int s = 0; s < 4; ++s) c[s] = Model->Board().SlotCode(s);
        return c;
    }

    QTemporaryDir Dir;
    TFakeCards Cards;
    TFakeSolver Solver;
    TFakeDialogs Dialogs;
    TManualTimer Timer;
    TRecordingSound Sound;
    TFakeTheme Theme;
    // A fresh installation's settings for each test.
    zx::TCurrentSettings Settings;
    TTestView View;
    std::unique_ptr<scores::TGameScoreMng> Mng;
    std::unique_ptr<IExpressionEvaluator> Evaluator;
    // Initialized in its declaration, so it already exists when the constructor passes it to the
    // services.
    std::unique_ptr<ITableTexts> Texts = CreateStringTableTexts();
    // Declared last, so the model is destroyed before the fakes it points to.
    std::unique_ptr<TTableModel> Model;
};

} // namespace zx::table::test
