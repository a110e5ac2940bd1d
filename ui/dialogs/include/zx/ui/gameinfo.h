// The game information dialog: the current game's record and, below a line,
// the running totals of all finished games. It only reads.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace zx::scores {
struct TGameHeader;
}

namespace Ui {
class TFormInfo;
}

namespace zx::ui {

// The twelve lines; a line without text is hidden. The line between the
// game and the totals shows when ShowTotals.
struct TInfoLines {
    std::array<std::optional<QString>, 12> Lines;
    bool ShowTotals = true;
};

TInfoLines InfoLines(const zx::scores::TGameHeader& header, double totalPuzzles, double totalWins,
    const QLocale& locale = QLocale());

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* parent = nullptr);
    ~TFormInfo() override;

    // Writes the lines; a net game hides the totals and shortens the dialog.
    void FillInfo(const zx::scores::TGameHeader& header, double totalPuzzles, double totalWins);
    QString LineText(int index) const; // 0..11
    bool LineVisible(int index) const; // 0..11
    bool SeparatorVisible() const;
    // One more line under the totals (LabelNote), its text read from Note
    // whenever the lines are written; the dialog grows by a line for it.
    void SetNote(std::function<QString()> note);
    QString NoteText() const;

    // Enter and Esc both close the dialog as OK.
    void reject() override { accept(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TFormInfo> FUi;
    bool FShortened = false;
    // What the lines show, for writing them again in another language.
    std::unique_ptr<zx::scores::TGameHeader> FHeader;
    double FTotalPuzzles = 0;
    double FTotalWins = 0;
    std::function<QString()> FNote;
    QLabel* FNoteLabel = nullptr;
};

// Shows the dialog for Header modally (through the dialog seam), with a note
// line when Note gives a text.
void ShowGameInfo(const zx::scores::TGameHeader& header, double totalPuzzles, double totalWins,
    QWidget* parent = nullptr, const std::function<QString()>& note = {});

} // namespace zx::ui
