// solution_traits: the traits (difficulty.h) of every solution of every
// hand, the input of fit_grade.py. One line per solution:
//   a b c d|fraction negative over24 division cardTimesResult|board text
// (each trait 0 or 1), and "a b c d|-" for a hand without a solution.
#include "vorlatex/core/board.h"
#include "vorlatex/core/difficulty.h"
#include "vorlatex/core/hand.h"
#include "vorlatex/core/solve.h"
#include "vorlatex/core/steps.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vorlatex;

int main()
{
    std::string out;
    for (const Hand& hand : kAllHands) {
        const std::string handText = std::to_string(hand[0]) + ' ' + std::to_string(hand[1]) + ' '
            + std::to_string(hand[2]) + ' ' + std::to_string(hand[3]);
        const auto solutions = solveHand(hand);
        if (solutions.empty()) out += handText + "|-\n";
        for (const Solution& s : solutions) {
            const auto steps = stepsOf(s);
            if (!steps) return EXIT_FAILURE;
            const SolutionTraits t = traitsOf(*steps);
            out += handText + '|' + char('0' + t.fraction) + ' ' + char('0' + t.negative) + ' '
                + char('0' + t.over24) + ' ' + char('0' + t.division) + ' ' + char('0' + t.cardTimesResult)
                + '|' + compactText(s.pattern, s.values) + '\n';
        }
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
