// The numeric string table: every message, caption and catalogue name the
// program shows outside its forms, looked up by id. Texts are translated by
// the installed QTranslators (context "StringTable", the id as the
// disambiguation), so a language module supplies the same ids.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace zx::ui {

inline constexpr const char* StringTableContext = "StringTable";

// The translated text of string Id; empty when the table has no such id.
QString LoadStr(int id);
// The built-in English text of string Id, or nullptr.
const char* SourceStr(int id);

// One argument of Format.
class TFormatArg {
public:
    TFormatArg(int v)
        : FValue(static_cast<std::int64_t>(v))
    {
    }
    TFormatArg(unsigned v)
        : FValue(static_cast<std::int64_t>(v))
    {
    }
    TFormatArg(long v)
        : FValue(static_cast<std::int64_t>(v))
    {
    }
    TFormatArg(long long v)
        : FValue(static_cast<std::int64_t>(v))
    {
    }
    TFormatArg(double v)
        : FValue(v)
    {
    }
    TFormatArg(float v)
        : FValue(static_cast<double>(v))
    {
    }
    TFormatArg(const QString& v)
        : FValue(v)
    {
    }
    TFormatArg(const char* v)
        : FValue(QString::fromUtf8(v))
    {
    }
    const std::variant<std::int64_t, double, QString>& Value() const { return FValue; }

private:
    std::variant<std::int64_t, double, QString> FValue;
};

// Formats the way the string table's texts are written: "%" ["-"] [width]
// ["." precision] type, type one of d, u, x, f, n, e, g, s, and "%%".
// %d/%u/%x: precision = minimum digits; %f/%n/%e: precision = decimals
// (default 2); %s: precision = maximum characters. Decimal separators come
// from Locale. A specifier without a matching argument is kept as written, so
// a faulty translation shows its fault instead of failing.
QString Format(
    const QString& format, std::initializer_list<TFormatArg> args, const QLocale& locale = QLocale());
// Format(LoadStr(Id), Args).
QString FmtLoadStr(int id, std::initializer_list<TFormatArg> args, const QLocale& locale = QLocale());

// Ids used by more than one window, by name.
namespace sid {
inline constexpr int ErrorLoadingGame = 65040;
inline constexpr int NotGameFile = 65041;
inline constexpr int LanguageName = 65065;
inline constexpr int SignPlus = 65066; // ..65069: "+", "-", "*", "/"
inline constexpr int FileNotFound = 65071;
inline constexpr int Date = 65168;
inline constexpr int Score = 65169;
inline constexpr int GameTypeFirst = 65170; // + TGameType
inline constexpr int NetPlayers = 65184;
inline constexpr int NetRounds = 65185;
inline constexpr int NetWins = 65186;
inline constexpr int NetWinner = 65187;
inline constexpr int NetDeck = 65188;
inline constexpr int NetNoWinner = 65189;
inline constexpr int NetDeckEach = 65190;
inline constexpr int NetDeckShared = 65191;
inline constexpr int NetTimeOut = 65192;
inline constexpr int NetTimeOutNone = 65193;
inline constexpr int Apply = 65194;
inline constexpr int ColNo = 65195;
inline constexpr int ColPlayer = 65196;
inline constexpr int ColTime = 65197;
inline constexpr int Win = 65198;
inline constexpr int Lose = 65199;
inline constexpr int Copyright = 65200;
inline constexpr int RightsReserved = 65202;
inline constexpr int InfoGameType = 65205;
inline constexpr int InfoPlayer = 65206;
inline constexpr int InfoTimeUsed = 65207;
inline constexpr int InfoPuzzles = 65208;
inline constexpr int InfoWins = 65209;
inline constexpr int InfoWinRate = 65210;
inline constexpr int InfoPerMinute = 65211;
inline constexpr int InfoScore = 65212;
inline constexpr int InfoTotalPuzzles = 65213;
inline constexpr int InfoTotalWins = 65214;
inline constexpr int InfoAverageRate = 65215;
inline constexpr int Congratulation = 65216;
inline constexpr int StartNewGame = 65217;
inline constexpr int PuzzleCount = 65218;
inline constexpr int GameFileFilter = 65219;
inline constexpr int GameFileExt = 65220;
inline constexpr int AskSaveGame = 65221;
inline constexpr int AskEndGame = 65222;
inline constexpr int Times = 65229;
inline constexpr int WinLose = 65230;
inline constexpr int VersionLine = 65231;
inline constexpr int Anonymous = 65240;
inline constexpr int WindowTitle = 65241;
inline constexpr int Reset = 65244;
inline constexpr int PlayerName = 65245;
inline constexpr int EnterName = 65246;
inline constexpr int HighScoreFor = 65247;
} // namespace sid

// The name of a game type (0..5), string 65170 + Type.
inline QString GameTypeName(int type)
{
    return LoadStr(sid::GameTypeFirst + type);
}

// The language's sign of an operator (0 "+", 1 "-", 2 "*", 3 "/") as the
// board shows it: the keyboard's "-", "*", "/" typeset as minus, times and
// division signs; a language's own signs pass unchanged.
QString ShownSign(int index);

} // namespace zx::ui
