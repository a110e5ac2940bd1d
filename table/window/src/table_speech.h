// What a screen reader reads of the game besides the controls' names: the
// readout with its captions, the outcome of each answer, and a challenge's
// time left at a few moments and its end.
#pragma once

#include <QString>

#include <cstdint>

namespace zx::table {

class TAnnouncer;
class TReadoutWidget;
class TTableModel;
struct TTableServices;

class TTableSpeech {
public:
    // Services: the window's, with every field filled. Either widget may be null.
    TTableSpeech(
        TTableModel& model, const TTableServices& services, TReadoutWidget* readout, TAnnouncer* announcer);

    // The readout's texts and its name, and the time left when it is told.
    void ShowReadout();
    // A screen reader hears the outcome of an answer.
    void AnnounceOutcome(int answer, bool won);

private:
    void AnnounceTimeLeft();

    TTableModel& FModel;
    const TTableServices& FServices;
    TReadoutWidget* FReadout;
    TAnnouncer* FAnnouncer;
    std::int64_t FAnnouncedTime = -1; // the time left last announced
};

} // namespace zx::table
