// The built-in English string table. Kept sorted by id; the compiler checks
// that the ids ascend and that each entry's disambiguation names its own id,
// so lupdate files every text under the id the program asks for.
#include "zx/ui/strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace zx::ui {

namespace {

// Ties the numeric id the program asks for to the {source, comment} pair that QT_TRANSLATE_NOOP3
// expands to. The macro's context argument is not stored, so LoadStr supplies the context itself.
struct TStringEntry {
    // Must be strictly greater than the previous entry's Id and equal to the decimal number in
    // Comment; TableIsSound checks both at compile time.
    int Id;
    struct {
        // The English text. It is the key translators match, the fallback that
        // QCoreApplication::translate returns when no translation exists, and what SourceStr hands
        // out. Some texts keep printf-style placeholders such as %s, %d or %.2f unchanged here.
        const char* Source;
        // The disambiguation, which holds the entry's own id in decimal digits. It also separates
        // entries with equal source text, such as "Win" at 65118 and 65198 or "Flowers" at 65123
        // and 65141, which would otherwise share one translation.
        const char* Comment;
    } Text;
};

// Must stay sorted by strictly ascending Id, because Find's binary search depends on it. Gaps in
// the numbering, such as 65070, 65081 or 65155, are allowed and have no entry, so looking them up
// yields an empty string from LoadStr and nullptr from SourceStr. Adding an entry means placing it
// in order and repeating its id as the third macro argument; otherwise the static_assert below
// stops the build.
constexpr TStringEntry Table[] = {
    {65040,
        QT_TRANSLATE_NOOP3("StringTable", "Error occurred in loading game.\r\nError message: %s", "65040")},
    {65041, QT_TRANSLATE_NOOP3("StringTable", "File: %s is not a game data file!", "65041")},
    // Tutorial titles and texts.
    {65056,
        QT_TRANSLATE_NOOP3("StringTable",
            "Now click the 3rd or the 10th RECTANGLE BOX to set parentheses...", "65056")},
    {65057, QT_TRANSLATE_NOOP3("StringTable", "Expression...", "65057")},
    {65058,
        QT_TRANSLATE_NOOP3(
            "StringTable", "Now, the expression we got is 6*(2-(1-3)), and the result is 24!", "65058")},
    {65059,
        QT_TRANSLATE_NOOP3("StringTable",
            "Sometimes, there are more expressions for a hand of cards. For example: another expression for "
            "these 4 cards is (6+2)*3*1. \nTry to figure out this expression please...",
            "65059")},
    {65060,
        QT_TRANSLATE_NOOP3(
            "StringTable", "When you figure out the expression, please click the \"Ok\" button.", "65060")},
    {65061, QT_TRANSLATE_NOOP3("StringTable", "Please note...", "65061")},
    {65062,
        QT_TRANSLATE_NOOP3("StringTable",
            "Sometimes there is probably no solution for a hand of cards. If so, the correct action is to "
            "click \"No solution\" button.",
            "65062")},
    {65063, QT_TRANSLATE_NOOP3("StringTable", "Let's go...", "65063")},
    {65064,
        QT_TRANSLATE_NOOP3(
            "StringTable", "Well, let's go to see how smart you are:)...\nGood luck!", "65064")},
    {65065, QT_TRANSLATE_NOOP3("StringTable", "English", "65065")},
    // The board's sign texts.
    {65066, QT_TRANSLATE_NOOP3("StringTable", "+", "65066")},
    {65067, QT_TRANSLATE_NOOP3("StringTable", "-", "65067")},
    {65068, QT_TRANSLATE_NOOP3("StringTable", "*", "65068")},
    {65069, QT_TRANSLATE_NOOP3("StringTable", "/", "65069")},
    {65071, QT_TRANSLATE_NOOP3("StringTable", "File: %s not found!", "65071")},
    {65072, QT_TRANSLATE_NOOP3("StringTable", "Mathematical sign...", "65072")},
    {65073,
        QT_TRANSLATE_NOOP3("StringTable",
            "Between the cards, there are 3 SQUARE BOXES. These are places to assign MATHEMATICAL SIGN "
            "\"+, -, *, /\"...",
            "65073")},
    {65074,
        QT_TRANSLATE_NOOP3(
            "StringTable", "To assign mathematical sign, click the SQUARE BOXES please...", "65074")},
    {65075,
        QT_TRANSLATE_NOOP3("StringTable",
            "With the first click, the PLUS SIGN \"+\" will be assigned. Click it again, the MINUS SIGN "
            "\"-\" will be assigned; then the MULTIPLICATION SIGN \"*\" and the DIVISION SIGN \"/\"...",
            "65075")},
    {65076,
        QT_TRANSLATE_NOOP3("StringTable",
            "Now please assign the 1st MATHEMATICAL SIGN with MULTIPLICATION SIGN \"*\"...", "65076")},
    {65077,
        QT_TRANSLATE_NOOP3(
            "StringTable", "Now please assign the 2nd and the 3rd with MINUS SIGN \"-\"...", "65077")},
    {65078, QT_TRANSLATE_NOOP3("StringTable", "Parentheses...", "65078")},
    {65079,
        QT_TRANSLATE_NOOP3("StringTable",
            "Around the cards, you will find 10 RECTANGLE BOXES. These are places to assign PARENTHESES "
            "\"( )\".",
            "65079")},
    {65080,
        QT_TRANSLATE_NOOP3("StringTable",
            "The parentheses should be assigned in pairs. The link relationships of them are:\nThe 1st and "
            "the 8th...",
            "65080")},
    {65082, QT_TRANSLATE_NOOP3("StringTable", "The 2nd and the 5th...", "65082")},
    {65083, QT_TRANSLATE_NOOP3("StringTable", "The 3rd and the 10th...", "65083")},
    {65084, QT_TRANSLATE_NOOP3("StringTable", "The 4th and the 7th...", "65084")},
    {65085, QT_TRANSLATE_NOOP3("StringTable", "The 6th and the 9th...", "65085")},
    {65086,
        QT_TRANSLATE_NOOP3("StringTable",
            "To assign the parentheses, click any one of the RECTANGLE BOXES pair please. To remove them, "
            "just "
            "click any one of them again...",
            "65086")},
    {65087,
        QT_TRANSLATE_NOOP3(
            "StringTable", "Now, click 6th or 9th RECTANGLE BOXES to assign parentheses please...", "65087")},
    // Sound names of the preferences.
    {65088, QT_TRANSLATE_NOOP3("StringTable", "Hi-Scores", "65088")},
    {65089, QT_TRANSLATE_NOOP3("StringTable", "Enter Hi-Scores", "65089")},
    {65090, QT_TRANSLATE_NOOP3("StringTable", "Count down", "65090")},
    {65091, QT_TRANSLATE_NOOP3("StringTable", "Time out", "65091")},
    {65092, QT_TRANSLATE_NOOP3("StringTable", "Welcome...", "65092")},
    {65093,
        QT_TRANSLATE_NOOP3("StringTable",
            "Hello! Welcome to the Zentorix world.\nThis tutorial will show you how to play the game...",
            "65093")},
    {65094, QT_TRANSLATE_NOOP3("StringTable", "Game rules...", "65094")},
    {65095,
        QT_TRANSLATE_NOOP3("StringTable",
            "Every round of the game, 4 cards will be dealt. Your mission is to form an arithmetic "
            "expression "
            "by using the number of these 4 cards along with the MATHEMATICAL SIGN \"+, -, *, /\" and (or) "
            "the PARENTHESES \"( )\"...",
            "65095")},
    {65096,
        QT_TRANSLATE_NOOP3("StringTable",
            "All the 4 cards must be used to form expression, and each of them can be used only ONCE! And "
            "the "
            "result of the expression MUST be equal to 24 exactly!",
            "65096")},
    {65097, QT_TRANSLATE_NOOP3("StringTable", "Cards...", "65097")},
    {65098,
        QT_TRANSLATE_NOOP3(
            "StringTable", "Now, please click the Start button or press <F4> to deal cards...", "65098")},
    {65099,
        QT_TRANSLATE_NOOP3("StringTable",
            "Each card counts its number: A stands for 1, J for 11, Q for 12 and K for 13, the other cards "
            "for "
            "the number they show. So the 4 cards dealt count 1, 2, 3 and 6...",
            "65099")},
    {65100, QT_TRANSLATE_NOOP3("StringTable", "Cards sequence...", "65100")},
    {65101,
        QT_TRANSLATE_NOOP3("StringTable",
            "To change the cards sequence, first click the card you want to change from (the card will be "
            "displayed invert after click), then click the card you want to change to.",
            "65101")},
    {65102, QT_TRANSLATE_NOOP3("StringTable", "Now please change the DIAMOND 3 and SPADE 6...", "65102")},
    {65103, QT_TRANSLATE_NOOP3("StringTable", "Now please change the HEART A and SPADE 6...", "65103")},
    // Card backs, card faces and backgrounds.
    {65104, QT_TRANSLATE_NOOP3("StringTable", "Hill", "65104")},
    {65105, QT_TRANSLATE_NOOP3("StringTable", "Lake", "65105")},
    {65106, QT_TRANSLATE_NOOP3("StringTable", "Mountains 01", "65106")},
    {65107, QT_TRANSLATE_NOOP3("StringTable", "Mountains 02", "65107")},
    {65108, QT_TRANSLATE_NOOP3("StringTable", "Sea", "65108")},
    {65109, QT_TRANSLATE_NOOP3("StringTable", "Space walker", "65109")},
    {65110, QT_TRANSLATE_NOOP3("StringTable", "Horse", "65110")},
    {65111, QT_TRANSLATE_NOOP3("StringTable", "Eagle", "65111")},
    {65112, QT_TRANSLATE_NOOP3("StringTable", "Penguin", "65112")},
    {65113, QT_TRANSLATE_NOOP3("StringTable", "Tropical fish 01", "65113")},
    {65114, QT_TRANSLATE_NOOP3("StringTable", "Tropical fish 02", "65114")},
    {65115, QT_TRANSLATE_NOOP3("StringTable", "Shuffle", "65115")},
    {65116, QT_TRANSLATE_NOOP3("StringTable", "Deal", "65116")},
    {65117, QT_TRANSLATE_NOOP3("StringTable", "Switch cards", "65117")},
    {65118, QT_TRANSLATE_NOOP3("StringTable", "Win", "65118")},
    {65119, QT_TRANSLATE_NOOP3("StringTable", "Lose", "65119")},
    {65120, QT_TRANSLATE_NOOP3("StringTable", "Klimt", "65120")},
    {65121, QT_TRANSLATE_NOOP3("StringTable", "Snowman", "65121")},
    {65122, QT_TRANSLATE_NOOP3("StringTable", "Dragon", "65122")},
    {65123, QT_TRANSLATE_NOOP3("StringTable", "Flowers", "65123")},
    {65124, QT_TRANSLATE_NOOP3("StringTable", "Teddy bear", "65124")},
    {65125, QT_TRANSLATE_NOOP3("StringTable", "Frog", "65125")},
    {65126, QT_TRANSLATE_NOOP3("StringTable", "Cars", "65126")},
    {65127, QT_TRANSLATE_NOOP3("StringTable", "Marigold", "65127")},
    {65128, QT_TRANSLATE_NOOP3("StringTable", "Roses", "65128")},
    {65129, QT_TRANSLATE_NOOP3("StringTable", "Plaiting 01", "65129")},
    {65130, QT_TRANSLATE_NOOP3("StringTable", "Plaiting 02", "65130")},
    {65131, QT_TRANSLATE_NOOP3("StringTable", "Stars", "65131")},
    {65132, QT_TRANSLATE_NOOP3("StringTable", "Clouds 01", "65132")},
    {65133, QT_TRANSLATE_NOOP3("StringTable", "Clouds 02", "65133")},
    {65134, QT_TRANSLATE_NOOP3("StringTable", "Red moon desert", "65134")},
    {65135, QT_TRANSLATE_NOOP3("StringTable", "Beach", "65135")},
    {65136, QT_TRANSLATE_NOOP3("StringTable", "Classic 1", "65136")},
    {65137, QT_TRANSLATE_NOOP3("StringTable", "Classic 2", "65137")},
    {65138, QT_TRANSLATE_NOOP3("StringTable", "Classic", "65138")},
    {65139, QT_TRANSLATE_NOOP3("StringTable", "Famous pictures", "65139")},
    {65140, QT_TRANSLATE_NOOP3("StringTable", "Children", "65140")},
    {65141, QT_TRANSLATE_NOOP3("StringTable", "Flowers", "65141")},
    {65142, QT_TRANSLATE_NOOP3("StringTable", "Geometric", "65142")},
    {65143, QT_TRANSLATE_NOOP3("StringTable", "Animal", "65143")},
    {65144, QT_TRANSLATE_NOOP3("StringTable", "Classic blue", "65144")},
    {65145, QT_TRANSLATE_NOOP3("StringTable", "Classic red", "65145")},
    {65146, QT_TRANSLATE_NOOP3("StringTable", "Classic orange", "65146")},
    {65147, QT_TRANSLATE_NOOP3("StringTable", "Sun", "65147")},
    {65148, QT_TRANSLATE_NOOP3("StringTable", "Mondrian", "65148")},
    {65149, QT_TRANSLATE_NOOP3("StringTable", "Kandinsky", "65149")},
    {65150, QT_TRANSLATE_NOOP3("StringTable", "Seurat", "65150")},
    {65151, QT_TRANSLATE_NOOP3("StringTable", "Van Gogh", "65151")},
    {65152, QT_TRANSLATE_NOOP3("StringTable", "Colors", "65152")},
    {65153, QT_TRANSLATE_NOOP3("StringTable", "Nature", "65153")},
    {65154, QT_TRANSLATE_NOOP3("StringTable", "Wood", "65154")},
    {65156, QT_TRANSLATE_NOOP3("StringTable", "Blue", "65156")},
    {65157, QT_TRANSLATE_NOOP3("StringTable", "Green", "65157")},
    {65158, QT_TRANSLATE_NOOP3("StringTable", "Navy", "65158")},
    {65159, QT_TRANSLATE_NOOP3("StringTable", "Olive", "65159")},
    {65160, QT_TRANSLATE_NOOP3("StringTable", "Teal", "65160")},
    {65161, QT_TRANSLATE_NOOP3("StringTable", "Clouds", "65161")},
    {65162, QT_TRANSLATE_NOOP3("StringTable", "Water", "65162")},
    {65163, QT_TRANSLATE_NOOP3("StringTable", "Meadow", "65163")},
    {65164, QT_TRANSLATE_NOOP3("StringTable", "Dark brown", "65164")},
    {65165, QT_TRANSLATE_NOOP3("StringTable", "Light brown", "65165")},
    {65166, QT_TRANSLATE_NOOP3("StringTable", "Parquet", "65166")},
    {65167, QT_TRANSLATE_NOOP3("StringTable", "Default", "65167")},
    // Hi-score grid headers, game types, preference pages.
    {65168, QT_TRANSLATE_NOOP3("StringTable", "Date", "65168")},
    {65169, QT_TRANSLATE_NOOP3("StringTable", "Score", "65169")},
    {65170, QT_TRANSLATE_NOOP3("StringTable", "Overall Game", "65170")},
    {65171, QT_TRANSLATE_NOOP3("StringTable", "15 Minutes Challenge", "65171")},
    {65172, QT_TRANSLATE_NOOP3("StringTable", "30 Minutes Challenge", "65172")},
    {65173, QT_TRANSLATE_NOOP3("StringTable", "60 Minutes Challenge", "65173")},
    {65174, QT_TRANSLATE_NOOP3("StringTable", "120 Minutes Challenge", "65174")},
    {65175, QT_TRANSLATE_NOOP3("StringTable", "Net Challenge", "65175")},
    {65179, QT_TRANSLATE_NOOP3("StringTable", "General", "65179")},
    {65180, QT_TRANSLATE_NOOP3("StringTable", "Backgrounds", "65180")},
    {65181, QT_TRANSLATE_NOOP3("StringTable", "Cards", "65181")},
    {65182, QT_TRANSLATE_NOOP3("StringTable", "Decks", "65182")},
    {65183, QT_TRANSLATE_NOOP3("StringTable", "Sounds", "65183")},
    // Game information of a net game.
    {65184, QT_TRANSLATE_NOOP3("StringTable", "Players: %s .VS. %s", "65184")},
    {65185, QT_TRANSLATE_NOOP3("StringTable", "Rounds: %d", "65185")},
    {65186, QT_TRANSLATE_NOOP3("StringTable", "%s wins: %d", "65186")},
    {65187, QT_TRANSLATE_NOOP3("StringTable", "The winner is: %s", "65187")},
    {65188, QT_TRANSLATE_NOOP3("StringTable", "Deck: %s", "65188")},
    {65189, QT_TRANSLATE_NOOP3("StringTable", "No winner", "65189")},
    {65190, QT_TRANSLATE_NOOP3("StringTable", "Every player use one deck", "65190")},
    {65191, QT_TRANSLATE_NOOP3("StringTable", "Both player use one deck", "65191")},
    {65192, QT_TRANSLATE_NOOP3("StringTable", "Time out: %d seconds", "65192")},
    {65193, QT_TRANSLATE_NOOP3("StringTable", "Time out: Not limited", "65193")},
    {65194, QT_TRANSLATE_NOOP3("StringTable", "&Apply", "65194")},
    {65195, QT_TRANSLATE_NOOP3("StringTable", "No.", "65195")},
    {65196, QT_TRANSLATE_NOOP3("StringTable", "Player", "65196")},
    {65197, QT_TRANSLATE_NOOP3("StringTable", "Time", "65197")},
    {65198, QT_TRANSLATE_NOOP3("StringTable", "Win", "65198")},
    {65199, QT_TRANSLATE_NOOP3("StringTable", "Lose", "65199")},
    // About box: "_" becomes the copyright sign, %s the company name.
    {65200, QT_TRANSLATE_NOOP3("StringTable", "Copyright _ 2025 %s", "65200")},
    {65202, QT_TRANSLATE_NOOP3("StringTable", "Some rights reserved: GNU GPL 3.0 or later.", "65202")},
    // Game information.
    {65205, QT_TRANSLATE_NOOP3("StringTable", "Game type: %s", "65205")},
    {65206, QT_TRANSLATE_NOOP3("StringTable", "Player: %s", "65206")},
    {65207, QT_TRANSLATE_NOOP3("StringTable", "Time used: %.2d:%.2d:%.2d", "65207")},
    {65208, QT_TRANSLATE_NOOP3("StringTable", "Puzzles played: %d", "65208")},
    {65209, QT_TRANSLATE_NOOP3("StringTable", "Wins: %d", "65209")},
    {65210, QT_TRANSLATE_NOOP3("StringTable", "Win rate: %5.2f%%", "65210")},
    {65211, QT_TRANSLATE_NOOP3("StringTable", "Puzzles per minute: %.2f", "65211")},
    {65212, QT_TRANSLATE_NOOP3("StringTable", "Score: %d", "65212")},
    {65213, QT_TRANSLATE_NOOP3("StringTable", "Total puzzles played: %d", "65213")},
    {65214, QT_TRANSLATE_NOOP3("StringTable", "Total wins: %d", "65214")},
    {65215, QT_TRANSLATE_NOOP3("StringTable", "Average win rate: %5.2f%%", "65215")},
    {65216, QT_TRANSLATE_NOOP3("StringTable", "Congratulation!", "65216")},
    {65217, QT_TRANSLATE_NOOP3("StringTable", "Start a new %s", "65217")},
    {65218, QT_TRANSLATE_NOOP3("StringTable", "%d puzzle(s)", "65218")},
    {65219, QT_TRANSLATE_NOOP3("StringTable", "Zentorix Game (*.vtx)|*.vtx", "65219")},
    {65220, QT_TRANSLATE_NOOP3("StringTable", "vtx", "65220")},
    {65221, QT_TRANSLATE_NOOP3("StringTable", "The active game is not saved, save it now?", "65221")},
    {65222, QT_TRANSLATE_NOOP3("StringTable", "Do you want to end the game?", "65222")},
    {65229, QT_TRANSLATE_NOOP3("StringTable", "Time:", "65229")},
    {65230, QT_TRANSLATE_NOOP3("StringTable", "Win/Lose:", "65230")},
    {65231, QT_TRANSLATE_NOOP3("StringTable", "Version %d.%d", "65231")},
    {65240, QT_TRANSLATE_NOOP3("StringTable", "Anonymous", "65240")},
    {65241, QT_TRANSLATE_NOOP3("StringTable", "Zentorix - %s [%s]", "65241")},
    {65244, QT_TRANSLATE_NOOP3("StringTable", "&Reset", "65244")},
    {65245, QT_TRANSLATE_NOOP3("StringTable", "Player name", "65245")},
    {65246, QT_TRANSLATE_NOOP3("StringTable", "Please enter your name:", "65246")},
    {65247, QT_TRANSLATE_NOOP3("StringTable", "You have got the high score for\r\n%s!", "65247")},
};

// Reads the whole string as a decimal number: "65040" builds up as 6, 65, 650, 6504, 65040. Any
// character outside 0 to 9 gives -1, which no entry's Id equals, and an empty string gives 0. It
// is constexpr so the static_assert can run it.
constexpr int ParseId(const char* s)
{
    int v = 0;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9') return -1;
        v = v * 10 + (*s - '0');
    }
    return v;
}

// Checks each entry once, in order. Its Comment must parse to its own Id, and from the second
// entry on, the previous Id must be strictly smaller, so a duplicate id fails as well as a
// descending one. An entry written as {65083, ..., "65082"} fails the first check, and a pair
// ordered 65085 then 65084 fails the second.
constexpr bool TableIsSound()
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        if (ParseId(Table[i].Text.Comment) != Table[i].Id) return false;
        if (i > 0 && Table[i - 1].Id >= Table[i].Id) return false;
    }
    return true;
}
// Evaluated at compile time, so any misordered, duplicated or mismatched entry stops the build
// instead of surfacing later as a missing or wrongly translated text.
static_assert(TableIsSound(), "string table ids must ascend and match their disambiguation");

// Binary search with std::lower_bound, whose comparator compares an entry's Id with the sought
// int, finds the first entry whose Id is not less than id. That entry counts only if its Id equals
// id exactly. For id 65070 the search lands on 65071 and answers nullptr; for an id above 65247 it
// reaches the end and also answers nullptr.
const TStringEntry* Find(int id)
{
    const auto* it = std::lower_bound(
        std::begin(Table), std::end(Table), id, [](const TStringEntry& e, int v) { return e.Id < v; });
    return it != std::end(Table) && it->Id == id ? it : nullptr;
}

} // namespace

// An unknown id gives an empty QString. Otherwise the text goes through
// QCoreApplication::translate with the entry's source and disambiguation, so installed translators
// are matched on the same pair lupdate extracted. When no translator has that pair, the English
// source text comes back.
QString LoadStr(int id)
{
    const TStringEntry* e = Find(id);
    if (!e) return {};
    return QCoreApplication::translate(StringTableContext, e->Text.Source, e->Text.Comment);
}

// Gives the untranslated English text without going through Qt's translators. It returns nullptr
// for an unknown id, so callers must check the result. The pointer refers to a string literal in
// the table and stays valid for the whole run.
const char* SourceStr(int id)
{
    const TStringEntry* e = Find(id);
    return e ? e->Text.Source : nullptr;
}

// Turns the table's ASCII sign text into the typographic sign used for display: "-" becomes U+2212
// (minus), "*" becomes U+00D7 (multiplication sign) and "/" becomes U+00F7 (division sign). "+"
// and any other text pass through unchanged.
QString ShownSign(int index)
{
    // The table holds the four sign texts at consecutive ids in the order +, -, *, /, so an index
    // only reaches the intended sign while they stay consecutive and in that order. An index that
    // lands on an id with no entry gives an empty string, which also passes through unchanged.
    const QString sign = LoadStr(sid::SignPlus + index);
    // The comparison is made on the translated text. A translation that replaces "-", "*" or "/"
    // with another character is therefore shown exactly as translated and is not mapped.
    if (sign == QLatin1String("-")) return QStringLiteral("\u2212");
    if (sign == QLatin1String("*")) return QStringLiteral("\u00d7");
    if (sign == QLatin1String("/")) return QStringLiteral("\u00f7");
    return sign;
}

} // namespace zx::ui
