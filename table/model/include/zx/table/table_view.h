// What the table model asks of the window that shows it, at the point of a
// command where it must happen (a flight ends before the command goes on).
// Changes others may watch too are the model's signals. Every call has a
// do-nothing default so a test view overrides only what it watches.
#pragma once

#include <QString>

namespace zx::table {

enum class TAction : int {
    Deal = 0,
    Ok,
    NoAnswer,
    GiveUp,
    GameGo,
    GamePause,
    GameEnd,
    WorldChampion,
    ToolsLearn,
    FileSave,
    FileSaveAs,
};
inline constexpr int ActionCount = 11;

class ITableView {
public:
    virtual ~ITableView() = default;

    // Card boxes, boxes, shoe, answer buttons and the hint label.
    virtual void ShowBoard(bool /*visible*/) { }
    // Renders the face of a dealt card (positive code) for its boxes.
    virtual void RenderFace(int /*dealtIndex*/, int /*code*/) { }
    virtual void SetHintText(const QString& /*text*/) { }
    virtual void RepaintShoe() { }
    virtual void LayoutShoe() { }
    virtual void RepaintAll() { }

    // Flights wait while processing events and hide the flying card at the
    // end however they end.
    virtual void FlyFromShoe(int /*dealtIndex*/, int /*slot*/) { }
    virtual void FlyBetweenSlots(int /*dealtIndex*/, int /*fromSlot*/, int /*toSlot*/) { }
    virtual void ShowOutcomePicture(bool /*won*/) { }
    virtual void HideMove() { }
    // Waits the given time while processing events.
    virtual void WaitPumping(int milliseconds);

    // The pause picture and its animation, one step per pause tick.
    virtual void ShowPausePicture() { }
    virtual void HidePausePicture() { }
    virtual void PauseStep() { }

    // Toolbar hints, flat buttons and the expression font.
    virtual void ApplyOptions() { }
    virtual void GameFileOpened(const QString& /*fileName*/) { }
    virtual void PlayedHandsChanged(int /*count*/) { }
    // The hint of the New Game button.
    virtual void NewGameHintChanged(const QString& /*hint*/) { }
    virtual void CloseSplash() { }
};

// Processes events until the time has passed.
void WaitPumpingEvents(int milliseconds);

} // namespace zx::table
