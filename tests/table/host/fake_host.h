// A stand-in for the main window as its features see it: plain widgets for
// the table's places, a Tools menu, a note slot and counters. A feature that
// reached past its host (into a window class, or for widgets by name) finds
// nothing here.
#pragma once

#include <zx/table/pictures.h>
#include <zx/table/table_host.h>
#include <zx/table/table_layout.h>
#include <zx/table/table_model.h>

#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <array>
#include <functional>

namespace zx::table::test {

// Implements ITableHost with plain widgets under one top-level Window, and keeps everything a
// feature touches in public fields so tests can read back what it showed, set or asked for.
class TFakeHost : public ITableHost {
public:
    // The model and settings are held by reference, so they must outlive the host. Every widget is
    // built as a Qt child of Window or TableArea, so destroying Window destroys them all.
    TFakeHost(TTableModel& model, TCurrentSettings& settings)
        : FModel(model)
        , FSettings(settings)
    {
        Window.resize(800, 600);
        TableArea = new QWidget(&Window);
        // TableArea starts 40 px down the 800x600 window, and the boxes below are its children, so
        // their coordinates are relative to TableArea, not to the window.
        TableArea->setGeometry(0, 40, 800, 560);
        // Cards sit 120 px apart at x 150, 270, 390 and 510. Operator i at 235 + 120i falls in the
        // gap after card i: card 0 ends at 221, operator 0 spans 235 to 257, and card 1 starts at
        // 270.
        for (int i = 0; i < 4; ++i) Cards[i] = Box(150 + 120 * i, 300, 71, 96);
        for (int i = 0; i < 3; ++i) Operators[i] = Box(235 + 120 * i, 330, 22, 22);
        // Ten paren boxes, 40 px apart from x 10 to 370. At y 280 to 310 they overlap the top of
        // the cards, which starts at 300.
        for (int i = 0; i < 10; ++i) Parens[i] = Box(10 + 40 * i, 280, 12, 30);
        Shoe = Box(600, 300, 80, 110);
        Outcome = Box(300, 450, 100, 40);
        // The hint and result places are labels so tests can read their text. The result line (y
        // 400) sits just above the hint line (y 420).
        HintLine = new QLabel(TableArea);
        HintLine->setGeometry(20, 420, 300, 20);
        ResultLine = new QLabel(TableArea);
        ResultLine->setGeometry(20, 400, 300, 20);
        Tools = new QMenu(&Window);
    }

    TTableModel& Model() override { return FModel; }
    TCurrentSettings& Settings() override { return FSettings; }
    const TPictureTable& Pictures() const override { return FPictures; }
    const ui::TResourceModule* Module() const override { return nullptr; }
    QWidget* DialogParent() override { return &Window; }
    // Indexed places return nullptr for an index outside their array instead of reading past it.
    // Places without an index ignore the index argument.
    QWidget* Place(TTablePlace place, int index) const override
    {
        switch (place) {
        case TTablePlace::Table:
            return TableArea;
        case TTablePlace::Card:
            return index >= 0 && index < 4 ? Cards[index] : nullptr;
        case TTablePlace::Operator:
            return index >= 0 && index < 3 ? Operators[index] : nullptr;
        case TTablePlace::Paren:
            return index >= 0 && index < 10 ? Parens[index] : nullptr;
        case TTablePlace::Shoe:
            return Shoe;
        case TTablePlace::Outcome:
            return Outcome;
        case TTablePlace::HintLine:
            return HintLine;
        case TTablePlace::ResultLine:
            return ResultLine;
        }
        // Reached only for a value outside the listed enumerators.
        return nullptr;
    }
    // Every TTableMenu maps to the single Tools menu.
    QMenu* Menu(TTableMenu) const override { return Tools; }
    QPoint BoardOrigin() const override { return {5, 200}; }
    const TTableLayout& Layout() const override { return TableLayout; }
    // Only counts calls; nothing is drawn.
    void PaintTable(QPainter&, const QRect&) override { ++TablePaints; }
    // The note callback is kept in Note so a test can call it and check the text a feature
    // supplies.
    void SetGameInfoNote(std::function<QString()> note) override { Note = std::move(note); }
    bool Finished() const override { return IsFinished; }
    // The context object is ignored and only the last callback is kept. A test calls OnFinished
    // itself, and sets IsFinished for Finished to report.
    void WhenFinished(QObject*, std::function<void()> then) override { OnFinished = std::move(then); }
    ui::TLanguageModules* Languages() const override { return nullptr; }
    void LanguageSwitched() override { ++LanguageSwitches; }
    QString LibraryDir() const override { return {}; }

    // Declared before the pointer fields and built first. The raw pointers never delete anything,
    // because Window owns every widget through Qt parenting.
    QWidget Window;
    QWidget* TableArea = nullptr;
    std::array<QWidget*, 4> Cards {};
    std::array<QWidget*, 3> Operators {};
    std::array<QWidget*, 10> Parens {};
    QWidget* Shoe = nullptr;
    QWidget* Outcome = nullptr;
    QLabel* HintLine = nullptr;
    QLabel* ResultLine = nullptr;
    QMenu* Tools = nullptr;
    std::function<QString()> Note;
    std::function<void()> OnFinished;
    bool IsFinished = false;
    int LanguageSwitches = 0;
    int TablePaints = 0;
    TTableLayout TableLayout; // scale 1

private:
    // Must run only after TableArea exists; with a null parent the box would become a separate
    // top-level widget.
    QWidget* Box(int x, int y, int w, int h)
    {
        auto* box = new QWidget(TableArea);
        box->setGeometry(x, y, w, h);
        return box;
    }

    TTableModel& FModel;
    TCurrentSettings& FSettings;
    TPictureTable FPictures;
};

} // namespace zx::table::test
