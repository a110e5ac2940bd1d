// Texts the score manager shows to the player, keyed by their string-table
// ids. The English texts are built in; the program installs a text source
// (its translations) that may replace any of them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zx::scores {

enum TScoreStringId : int {
    sidLoadGameError = 65040, // "Error occurred in loading game.\r\nError message: %s"
    sidNotGameData = 65041, // "File: %s is not a game data file!"
    sidFileNotFound = 65071, // "File: %s not found!"
    sidGameTypeFirst = 65170, // 65170 + TGameType: the game type's name
    sidGameFilter = 65219, // "Zentorix Game (*.vtx)|*.vtx"
    sidGameDefaultExt = 65220, // "vtx"
};

// Returns the text for id, or an empty string to keep the built-in one.
using TTextSource = std::function<std::string(int id, std::string_view builtIn)>;

// Installs the text source; an empty function restores the built-in texts.
void SetTextSource(TTextSource source);

// The built-in English text of id; empty for an id not used here.
std::string_view BuiltInText(int id);

// The text of id from the installed source, else the built-in one.
std::string LoadText(int id);

// Replaces the first "%s" of pattern by arg and "%%" by "%"; other "%"
// sequences stay as they are, so a translated pattern cannot misbehave.
std::string FormatText(std::string_view pattern, std::string_view arg);

// Name of a game type (0..5), e.g. "Overall Game"; empty for other values.
std::string GameTypeName(std::uint8_t gameType);

} // namespace zx::scores
