// The commands the main window runs itself, one per action row (the
// features run theirs). Members of the window's own, so that a row names
// its command and the window's state stays private.
#pragma once

#include "zx/table/form_main.h"

#include <zx/scores/game_record.h>

namespace zx::table {

struct TFormMain::TCommands {
    // File
    static void NewGame(TFormMain& window);
    static void Open(TFormMain& window);
    static void Save(TFormMain& window);
    static void SaveAs(TFormMain& window);
    static void Exit(TFormMain& window);
    // Game
    static void Start(TFormMain& window);
    static void Pause(TFormMain& window);
    static void HiScores(TFormMain& window);
    static void Stop(TFormMain& window);
    static void GameInfo(TFormMain& window);
    // Tools
    static void SelectPlayer(TFormMain& window);
    // Help and web
    static void Rules(TFormMain& window);
    static void Contents(TFormMain& window);
    static void About(TFormMain& window);
    static void Web(TFormMain& window);
    static void SendMail(TFormMain& window);
    // A new game of a type, which becomes the marked one.
    template <scores::TGameType Type> static void NewGameOfType(TFormMain& window)
    {
        window.FModel->ActionNewGameType(Type);
    }
    // The answers
    static void Deal(TFormMain& window);
    static void Ok(TFormMain& window);
    static void NoSolution(TFormMain& window);
    static void GiveUp(TFormMain& window);

private:
    static void HelpTopic(TFormMain& window, const char* topic);
    // Index: 0 Deal, 1 OK, 2 No Solution, 3 Give up (the model's order).
    static void Answer(TFormMain& window, int index);
};

} // namespace zx::table
