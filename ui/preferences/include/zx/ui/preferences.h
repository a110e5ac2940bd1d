// TFormOptions, the preferences dialog: a tree of pages (general options,
// backgrounds, card faces, card backs, sounds) on the left, the page of the
// selected item on the right with a title bar and, for the themes, a live
// preview. Every change is held in the dialog until OK (every page) or Apply
// (the page shown) hands it to the settings and the sound flags.
#pragma once

#include <zx/settings/current_settings.h>
#include <zx/settings/settings.h>
#include <zx/settings/sound_flags.h>

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zx::ui {

class TResourceModule;

// Where the dialog reads its state from and hands the applied pages to.
struct TPreferencesTargets {
    TCurrentSettings* Settings = nullptr;
    // Pictures and icons of the table; held for the dialog's life.
    const TResourceModule* Module = nullptr;
    std::function<TSoundFlags()> SoundFlags;
    std::function<void(const TSoundFlags&)> CommitSoundFlags;
};

// The pages an Apply can hand over, one by one.
enum class TOptionsPage { General, Backgrounds, Cards, Decks, Sounds };

// What the dialog edits: copies taken when it opens.
struct TPendingOptions {
    TSettings Settings;
    TSoundFlags Sounds;
};

class TOptionTree;
class TGeneralFrame;
class TThemeFrame;
class TSoundFrame;
class TPicsFrame;
class TTitleBar;

class TFormOptions : public QDialog {
    Q_OBJECT

public:
    // Targets must outlive the dialog; Settings and Module must be given.
    explicit TFormOptions(const TPreferencesTargets& targets, QWidget* parent = nullptr);
    ~TFormOptions() override;

    // Commits one page's pending values to the settings (or the sound
    // flags) and marks the dialog's result: something was applied.
    void ApplyPage(TOptionsPage page);
    bool Applied() const { return FApplied; }

    const TPendingOptions& Pending() const { return FPending; }
    QTreeWidget* Tree() const { return FTree; }
    // The page shown on the right (its objectName is the frame's name).
    QWidget* CurrentPage() const;
    QWidget* Preview() const;
    QString TitleText() const;
    QPushButton* OkButton() const { return FOk; }
    QPushButton* ApplyButton() const { return FApply; }
    QPushButton* CloseButton() const { return FClose; }

    // The tree's item of a name path ("Backgrounds", "Colors", "Blue"), or null.
    QTreeWidgetItem* Item(const QStringList& path) const;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    void Select(QTreeWidgetItem* item, QTreeWidgetItem* previous);
    void ShowPage(QWidget* page, bool preview);
    void OnClick(int tag);
    void OnApply();
    void OnOk();
    void ChooseFont();
    void ChooseFontColor();
    void RefreshPreview();
    void ApplyTexts();
    // Copies one page's pending values into s (the sound page has none).
    void TakePage(TOptionsPage page, TSettings& s) const;
    // The tree marks the page's choice as applied; the sounds are committed.
    void PageApplied(TOptionsPage page);

    TPreferencesTargets FTargets;
    TPendingOptions FPending;
    int FSound = 0; // the selected sound's event number
    bool FApplied = false;
    // The preview draws a card back or a part of a face sheet.
    bool FShowBack = false;
    bool FShowFace = false;
    bool FMovingUp = false; // the tree handles an Up key
    QTreeWidget* FTree = nullptr;
    std::unique_ptr<TOptionTree> FOptionTree;
    TTitleBar* FTitle = nullptr;
    TPicsFrame* FPics = nullptr;
    QStackedWidget* FStack = nullptr;
    TGeneralFrame* FGeneral = nullptr;
    TThemeFrame* FBackground = nullptr;
    QCheckBox* FFade = nullptr;
    QCheckBox* FRandomBackgrounds = nullptr;
    TThemeFrame* FCards = nullptr;
    QCheckBox* FRandomCards = nullptr;
    TThemeFrame* FDecks = nullptr;
    QCheckBox* FRandomDecks = nullptr;
    TSoundFrame* FSoundFrame = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FApply = nullptr;
    QPushButton* FClose = nullptr;
};

// Opens the dialog modally (through the dialog seam) and frees it; true when
// any page was applied. The table follows the settings' Changed signal.
bool ShowPreferences(QWidget* parent, const TPreferencesTargets& targets);

} // namespace zx::ui
