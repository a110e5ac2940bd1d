// vtxsolve: lists the solutions of a hand, or counts them for every hand.
//
//   vtxsolve A B C D   one solution per line as its board text without
//                      blanks, then the number of solutions
//   vtxsolve --all     "a b c d count" for every hand, a <= b <= c <= d,
//                      in lexicographic order
//   vtxsolve --difficulty A B C D
//                      the hand's grade, 1 (easy) to 5 (hard)
//   vtxsolve --difficulty
//                      "a b c d grade" for every hand, in the order of --all
//   vtxsolve --hint A B C D
//                      the steps of the hint's solution, one a line: the
//                      first over two cards ("8/3"), then the second and
//                      third; exit status 1 for a hand without a solution
//
// Cards are values 1..13 or A, J, Q, K. Bad arguments: a message on stderr
// and exit status 2.
#include "vorlatex/core/board.h"
#include "vorlatex/core/difficulty.h"
#include "vorlatex/core/hand.h"
#include "vorlatex/core/hint.h"
#include "vorlatex/table/table.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: vtxsolve A B C D   (cards 1..13 or A, J, Q, K)\n"
                               "       vtxsolve --all\n"
                               "       vtxsolve --difficulty [A B C D]\n"
                               "       vtxsolve --hint A B C D\n";

int usageError(const std::string& message)
{
    std::fprintf(stderr, "vtxsolve: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Writes everything at once: --all prints 1820 lines and should cost one
// system call, not 1820.
int emit(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::perror("vtxsolve: write");
        return 1;
    }
    return 0;
}

int gradeOf(uint32_t id)
{
    return vorlatex::difficultyOf(*vorlatex::handOfSet(id), vorlatex::solutionsOfSet(id));
}

// One line per hand: its values and `column` of its set id.
template <typename Column> int listAll(Column column)
{
    std::string out;
    out.reserve(vorlatex::kHandCount * 16);
    for (uint32_t id = 0; id < vorlatex::kHandCount; ++id) {
        const vorlatex::Hand& h = *vorlatex::handOfSet(id);
        for (uint8_t v : h) out += std::to_string(v) + ' ';
        out += std::to_string(column(id)) + '\n';
    }
    return emit(out);
}

// The set id of four card names; nullopt (after the message) for a bad one.
std::optional<uint32_t> setIdOfNames(char** cards)
{
    std::array<int32_t, 4> points {};
    for (int i = 0; i < 4; ++i) {
        const auto point = vorlatex::parseCardName(cards[i]);
        if (!point) {
            usageError("not a card: '" + std::string(cards[i]) + "'");
            return std::nullopt;
        }
        points[i] = *point;
    }
    return vorlatex::setIdOfPoints(points);
}

int gradeOne(char** cards)
{
    const auto id = setIdOfNames(cards);
    return id ? emit(std::to_string(gradeOf(*id)) + '\n') : 2;
}

int hintOne(char** cards)
{
    const auto id = setIdOfNames(cards);
    if (!id) return 2;
    const auto plan = vorlatex::planHint(vorlatex::solutionsOfSet(*id));
    if (!plan) {
        std::fputs("vtxsolve: these four cards have no solution\n", stderr);
        return 1;
    }
    std::string out;
    for (const std::string& line : vorlatex::hintLines(*plan)) out += line + '\n';
    return emit(out);
}

int solveOne(char** cards)
{
    const auto found = setIdOfNames(cards);
    if (!found) return 2;
    const uint32_t id = *found;
    std::string out;
    const auto solutions = vorlatex::solutionsOfSet(id);
    for (const vorlatex::Solution& s : solutions) out += vorlatex::compactText(s.pattern, s.values) + '\n';
    out += std::to_string(solutions.size()) + '\n';
    return emit(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--all")
        return listAll([](uint32_t id) { return vorlatex::solutionsOfSet(id).size(); });
    if (argc >= 2 && std::string_view(argv[1]) == "--difficulty") {
        if (argc == 2) return listAll(gradeOf);
        if (argc == 6) return gradeOne(argv + 2);
        return usageError("--difficulty takes four cards or none");
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--hint") {
        if (argc == 6) return hintOne(argv + 2);
        return usageError("--hint takes four cards");
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 5) return solveOne(argv + 1);
    return usageError(argc == 1 ? "no cards given" : "expected four cards or --all");
}
