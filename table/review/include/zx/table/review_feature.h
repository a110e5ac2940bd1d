// Review as a feature of the main window: the played-hands list, the
// navigation bar and the result label over the review controller.
#pragma once

#include "zx/table/played_hands_model.h"
#include "zx/table/review_controller.h"
#include "zx/table/table_feature.h"

#include <zx/ui/picture.h>

#include <QObject>
#include <QPixmap>

#include <array>
#include <memory>

class QLabel;
class QListView;
class QToolBar;

namespace zx::table {

class TReviewFeature : public QObject, public ITableFeature {
    Q_OBJECT

public:
    TReviewFeature();
    ~TReviewFeature() override;

    TFeatureKind Kind() const override { return TFeatureKind::Review; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;
    void LanguageChanged() override;

    TReviewController& Controller() { return *FController; }
    // ListBoxTheme, ToolBarLearn: what the player sees, for tests; null
    // until review or a decided hand's solutions first show.
    QListView* List() const { return FList; }
    QToolBar* Bar() const { return FBar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list, its bar and their pictures, on the first need.
    void CreateWidgets();
    void LoadPictures();
    void ApplyState();
    void Place();

    ITableHost* FHost = nullptr;
    std::unique_ptr<TReviewController> FController;
    TPlayedHandsModel* FRows = nullptr;
    QAction* FEntry = nullptr;
    std::array<QAction*, 4> FLearn {};
    QListView* FList = nullptr;
    QToolBar* FBar = nullptr;
    QLabel* FResult = nullptr;
    std::array<ui::TPicture, 2> FMarks; // lost, won
    bool FStepping = false;
    int FChangedRow = -1; // made current by the press of the click that follows
};

} // namespace zx::table
