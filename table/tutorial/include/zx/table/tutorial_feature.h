// The tutorial as a feature of the main window: a panel above the board that
// shows the step its controller is at, with the step buttons and keys, and
// the controller's hands on the board (the pointer, clicks, blinking
// covers). The steps, their tasks and demonstrations are the controller's.
#pragma once

#include "zx/table/table_feature.h"
#include "zx/table/tutorial_controller.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QShortcut;
class QToolBar;

namespace zx::table {

class TDemoPointer;
class TTutorialPanel;

class TTutorialFeature : public QObject, public ITableFeature, private ITutorialView {
    Q_OBJECT

public:
    TTutorialFeature();
    ~TTutorialFeature() override;

    TFeatureKind Kind() const override { return TFeatureKind::Tutorial; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;
    void LanguageChanged() override;

    // The steps; null before Install.
    TTutorialController* Controller() const { return FController.get(); }
    void LayoutTutorialPanel();

    // The panel and its parts, for tests; null until the tutorial first
    // shows.
    QWidget* Panel() const;
    QLabel* TitleLabel() const { return FTitle; }
    QLabel* TextLabel() const { return FText; }
    // What is still to do when Next is asked for before the step's task is
    // done; empty otherwise.
    QLabel* NoteLabel() const { return FNote; }
    QToolBar* StepBar() const { return FStepBar; }
    QToolBar* CloseBar() const { return FCloseBar; }
    // Demonstrations glide a drawn pointer even where the real one moves.
    static void ForceDrawnPointer(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ITutorialView
    void ShowPanel(bool shown) override;
    void ShowStep(int step) override;
    void ShowNote(const QString& note) override;
    bool OutcomeShown() const override;
    QPoint PointerPos() const override;
    void MovePointer(QPoint screen) override;
    void RestorePointer(QPoint screen) override;
    QPoint BoxSpot(TTutorBox box) const override;
    void ClickBox(TTutorBox box) override;
    void CoverBoxes(TTutorialBlink boxes, bool inverted) override;
    void Uncover() override;

    bool Running() const;
    void ApplyStepActions();
    void LoadPictures();
    void CreatePanel();
    // Keys on the panel and, while the tutorial shows, on the whole window.
    bool StepKey(int key);
    void SetStepShortcuts(bool on);
    void ApplyStepTips();
    QWidget* Box(TTutorBox box) const;

    ITableHost* FHost = nullptr;
    TTableModel* FModel = nullptr;
    QAction* FEntry = nullptr;
    std::array<QAction*, 6> FSteps {};
    std::unique_ptr<TTutorialController> FController;
    QPointer<TTutorialPanel> FPanel;
    QLabel* FTitle = nullptr;
    QLabel* FText = nullptr;
    QLabel* FNote = nullptr;
    QToolBar* FCloseBar = nullptr;
    QToolBar* FStepBar = nullptr;
    QShortcut* FEscape = nullptr;
    std::unique_ptr<TDemoPointer> FPointer;
    // The blinking covers laid over the boxes.
    std::vector<QPointer<QLabel>> FCovers;
};

} // namespace zx::table
