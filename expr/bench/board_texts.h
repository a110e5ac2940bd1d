// The texts the game's expression board can produce: the 17 places of
// "((A+((B)+(C))+D))" with each of the five parenthesis pairs on or off
// (blank), the three operators set to + - * /, and card values 1..13.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zx::expr::bench {

// 13^4 hands x 32 parenthesis states x 64 operator choices.
inline constexpr std::uint64_t kBoardTextCount = 28561ull * 32 * 64;

// Writes board text number `index` (0 <= index < kBoardTextCount) into buf
// (at least 24 bytes, NUL-terminated) and returns its length.
std::size_t BoardText(std::uint64_t index, char* buf);

// Every parenthesis and operator state, each with `handsPerState` hands
// drawn by a fixed generator.
std::vector<std::string> BoardSample(int handsPerState);

// Expressions outside the board that muparser and our parser read alike.
const std::vector<std::string>& GeneralTexts();

} // namespace zx::expr::bench
