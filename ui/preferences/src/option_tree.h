// The tree of the preferences' pages, built from the theme catalogues and the
// sound table. Each item carries its kind and value; the tree remembers
// which item of each theme page is applied and which was chosen last.
#pragma once

#include <zx/settings/settings.h>
#include <zx/settings/sound_flags.h>

#include <QIcon>
#include <QTreeWidget>

#include <array>

namespace zx::ui {

class TResourceModule;

// What a tree item stands for.
enum TOptionKind : int {
    okGeneral = 0,
    okPicture = 1, // value: background picture id
    okColor = 2, // value: colour
    okCardFace = 3, // value: set id + 2
    okCardBack = 4, // value: picture id
    okSound = 5, // value: event number
    okBackgroundGroup = 6,
    okCardsGroup = 7,
    okDecksGroup = 8,
    okSoundsGroup = 9,
};

// The images of the items, in list order.
enum TOptionImage : int {
    oiApplied = 0,
    oiItem = 1,
    oiSoundOff = 2,
    oiSoundOn = 3,
    oiGroupClosed = 4,
    oiGroupOpen = 5,
};

// The three theme pages, which each have an applied and a last chosen item.
enum TThemePage : int { tpBackground, tpCards, tpDecks };

class TOptionTree {
public:
    explicit TOptionTree(QTreeWidget& tree);

    // Loads the images (icons 109, 103, 101, 102, 104, 105) and adds every
    // item; the items equal to the settings are marked applied.
    void Build(const TResourceModule& module, const TSettings& settings, const TSoundFlags& sounds);

    static int Kind(const QTreeWidgetItem* item);
    static std::int64_t Value(const QTreeWidgetItem* item);
    static bool IsGroup(const QTreeWidgetItem* item);
    static int Level(const QTreeWidgetItem* item);
    static TThemePage PageOf(int kind);

    // Where selecting Item lands: itself, or for a group the applied item or
    // its first child; null when it has no such item.
    QTreeWidgetItem* Redirect(QTreeWidgetItem* item) const;
    // The item's path of names joined by colons.
    static QString Title(const QTreeWidgetItem* item);

    void SetImage(QTreeWidgetItem* item, int image);
    static int Image(const QTreeWidgetItem* item);
    // The names again, in the language now installed.
    void Retranslate();
    // Groups above Item show themselves open (or closed again).
    void MarkAncestors(QTreeWidgetItem* item, bool open);
    void SetSoundImage(int event, bool enabled);

    QTreeWidgetItem* Applied(TThemePage page) const { return FApplied[page]; }
    QTreeWidgetItem* Chosen(TThemePage page) const { return FChosen[page]; }
    void Choose(QTreeWidgetItem* item) { FChosen[PageOf(Kind(item))] = item; }
    // The chosen item of Page becomes the applied one.
    void MarkChosenApplied(TThemePage page);

    QTreeWidgetItem* SoundItem(int event) const;
    QTreeWidgetItem* TopItem(int kind) const;

private:
    QTreeWidgetItem* Add(QTreeWidgetItem* parent, int nameId, int kind, std::int64_t value, int image);

    QTreeWidget& FTree;
    std::array<QIcon, 6> FImages;
    std::array<QTreeWidgetItem*, 3> FApplied {};
    std::array<QTreeWidgetItem*, 3> FChosen {};
};

} // namespace zx::ui
