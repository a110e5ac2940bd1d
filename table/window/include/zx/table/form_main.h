// TFormMain: the game table's window. It carries the menus, toolbar and
// shortcuts, the features and the session, and forwards every input to the
// model, which runs the game through its command message; the board view
// (board_view.h) shows the model's state on the table.
#pragma once

#include "zx/table/game_objects.h"
#include "zx/table/main_actions.h"
#include "zx/table/table_feature.h"
#include "zx/table/table_model.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace zx::control {
class THelpWindow;
class THistMenu;
} // namespace zx::control

namespace zx::table {

class TBoardView;
class TFormHost;

class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Objects must have been started and outlive the window. Services: what
    // a caller puts in place of the window's own (a test's dialogs or timer);
    // every field left null comes from Objects or the window (its dialogs on
    // the dialog seam, its Qt timer, the string table's texts).
    explicit TFormMain(TGameObjects& objects, const TTableServices& services = {}, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The end of start-up: opens the command-line file, or posts the first
    // new game of the marked type; then offers a game kept by an earlier run
    // that was ended without questions. When hi-scores cannot be kept
    // (Objects' HiScoreProblem), the first-run prompt tells it.
    void StartTable(const QString& commandLineFile = {});

    // Ends the game as Exit would, without a question (a signal, a logout):
    // a game with hands not yet saved is kept (KeepUnsavedGame), the window
    // closes and Finished follows. Nothing when the window is already done.
    void EndSession();
    // The window is done: closed, or its session ended.
    bool IsFinished() const { return FFinished; }
    // Writes what the run keeps when the player closes the window and
    // answers what could not be kept (empty: everything), which the window
    // shows before it goes. Not run when the session ends without questions.
    void SetClosingSave(std::function<QString()> save);
    // Writes the recent-files list now; false when it could not be written.
    bool SaveRecentGames();

    TTableModel& Model() { return *FModel; }
    TGameObjects& Objects() { return FObjects; }
    const TMainActions& Actions() const { return FActions; }
    // The board: its boxes and labels, layout, keyboard and flights.
    TBoardView& Board() const { return *FBoard; }
    // The clock, wins and score over the right end of the menu bar.
    QWidget* Readout() const;
    control::THistMenu& History();
    control::THelpWindow* HelpWindow() const;

    // Installs a feature: its actions show and run it. False (and the
    // feature is dropped) when one of its kind is installed already.
    bool InstallFeature(std::unique_ptr<ITableFeature> feature);
    ITableFeature* Feature(TFeatureKind kind) const;
    // After the open windows took the texts of another language (the
    // window's own texts and expression came with its LanguageChange): lays
    // the table out for the new texts and has the other code-set texts
    // (title, site label, features) read again.
    void RepairAfterLanguageSwitch();
    // The start-up splash, closed by the first-run prompt. Once a splash is
    // coming (SplashComing), the offer of a kept game waits for it to close:
    // the splash never covers a question.
    void SplashComing();
    void SetSplash(QWidget* splash);
    // A line a feature adds to Game Information (read each time the dialog
    // writes its texts); empty text: none.
    void SetGameInfoNote(std::function<QString()> note);
    // The application went to this state (another program active, the
    // screen locked, hidden): a running game pauses while the player is away.
    void ApplicationStateChanged(Qt::ApplicationState state);

signals:
    // Emitted once, when the window is done.
    void Finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class TFormHost;
    friend class TBoardView;
    // The window's own parts: its menus, tool bar and readout, the services
    // it makes itself, recent games, speech, presence, start-up and help
    // (form_parts.h).
    struct TParts;
    // The commands of the window's own action rows (main_commands.h).
    struct TCommands;

    static std::span<const TActionRow> ActionTable();
    void CreateActions();
    bool SwallowsMainAction(const TActionRow& row);
    void ApplyActionStates();
    void ApplyTexts();
    void Finish();

    TGameObjects& FObjects;
    TTableServices FServices;
    // First, so that it goes last: the services the window makes itself
    // serve the board view and the model to their end.
    std::unique_ptr<TParts> FParts;
    // Before the model, which draws through it.
    std::unique_ptr<TBoardView> FBoard;
    std::unique_ptr<TTableModel> FModel;
    TMainActions FActions;
    std::unique_ptr<TFormHost> FHost;
    std::array<std::unique_ptr<ITableFeature>, FeatureKindCount> FFeatures;
    bool FSessionEnding = false;
    bool FFinished = false;
};

} // namespace zx::table
