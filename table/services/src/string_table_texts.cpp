/*
 * Answers the table's text requests from the UI string table: plain texts load by their string id,
 * the two formatted ones fill in the game type's name (and the player for the window title), and
 * the deal name is left to the UI's own formatter.
 */
#include "zx/table/string_table_texts.h"

#include <zx/ui/deal_name.h>
#include <zx/ui/strings.h>

namespace zx::table {

namespace {

class TStringTableTexts final : public ITableTexts {
public:
    QString Anonymous() const override { return ui::LoadStr(ui::sid::Anonymous); }
    QString AskEndGame() const override { return ui::LoadStr(ui::sid::AskEndGame); }
    QString AskSaveGame() const override { return ui::LoadStr(ui::sid::AskSaveGame); }
    QString GameFileFilter() const override { return ui::LoadStr(ui::sid::GameFileFilter); }
    QString GameFileExt() const override { return ui::LoadStr(ui::sid::GameFileExt); }
    // The game type arrives as a number and is turned into its name before formatting.
    QString NewGameHint(int gameType) const override
    {
        return ui::FmtLoadStr(ui::sid::StartNewGame, {ui::GameTypeName(gameType)});
    }
    QString WindowTitle(int gameType, const QString& player) const override
    {
        return ui::FmtLoadStr(ui::sid::WindowTitle, {ui::GameTypeName(gameType), player});
    }
    QString DealName(const scores::TGameHeader& header) const override { return ui::DealName(header); }
};

} // namespace

std::unique_ptr<ITableTexts> CreateStringTableTexts()
{
    return std::make_unique<TStringTableTexts>();
}

} // namespace zx::table
