// Build tool: the players' median solve time of each grade, from the table
// of human solve times graded with the game's own rule. Writes C++ rows
// "{grade, median seconds, hands}," for the statistics dialog.
// Usage: players_medians TABLE.csv OUTPUT.inc
#include <vorlatex/core/difficulty.h>
#include <vorlatex/core/solve.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The columns: Rank,Puzzles,AMT (s),Solved rate,1-sigma Mean (s),1-sigma STD (s)
constexpr int kHandColumn = 1;
constexpr int kTypicalColumn = 4;

std::vector<std::string> splitCsv(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: players_medians TABLE.csv OUTPUT.inc\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "players_medians: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::array<std::vector<double>, vorlatex::kHardestGrade + 1> byGrade;
    std::string line;
    std::getline(table, line); // the header
    int lineNo = 1;
    while (std::getline(table, line)) {
        ++lineNo;
        if (line.empty()) continue;
        const std::vector<std::string> fields = splitCsv(line);
        vorlatex::Hand hand {};
        std::istringstream cards(fields.size() > kTypicalColumn ? fields[kHandColumn] : std::string());
        int count = 0;
        for (int v = 0; count < 4 && cards >> v; ++count) {
            if (v < 1 || v > vorlatex::kMaxPoint) break;
            hand[count] = static_cast<std::uint8_t>(v);
        }
        double seconds = 0;
        try {
            seconds = count == 4 ? std::stod(fields[kTypicalColumn]) : 0;
        } catch (const std::exception&) {
            count = 0;
        }
        if (count != 4 || !(seconds > 0)) {
            std::cerr << "players_medians: " << argv[1] << ":" << lineNo << ": not a hand and a time\n";
            return 1;
        }
        std::sort(hand.begin(), hand.end());
        const std::vector<vorlatex::Solution> solutions = vorlatex::solveHand(hand);
        byGrade[vorlatex::difficultyOf(hand, solutions)].push_back(seconds);
    }
    std::ofstream out(argv[2]);
    out << "// Made by players_medians from " << argv[1] << "; do not edit.\n";
    for (int grade = vorlatex::kEasiestGrade; grade <= vorlatex::kHardestGrade; ++grade) {
        if (byGrade[grade].empty()) continue;
        char row[96];
        std::snprintf(
            row, sizeof row, "{%d, %.2f, %zu},\n", grade, median(byGrade[grade]), byGrade[grade].size());
        out << row;
    }
    return out ? 0 : 1;
}
