/*
 * Builds and keeps the tree of option pages: a General item, then backgrounds, card faces, decks
 * and sounds, each item storing its kind, value, name id and image index in item data roles. Build
 * fills the tree from the theme catalogues and the settings, and records the items matching the
 * current settings as both applied and chosen for each theme page. The static readers (Kind,
 * Value, Image, Level) decode an item's roles, and Redirect maps a selected group onto the item to
 * show. Choose and MarkChosenApplied then move the applied mark among theme items, with SetImage
 * swapping the icons.
 */
#include "option_tree.h"

#include <zx/settings/sound_list.h>
#include <zx/settings/theme_catalog.h>
#include <zx/ui/picture.h>
#include <zx/ui/resmodule.h>
#include <zx/ui/strings.h>

#include <QLoggingCategory>
#include <QTreeWidgetItemIterator>

Q_LOGGING_CATEGORY(lcOptions, "zx.ui.preferences")

namespace zx::ui {
namespace {

// Each item keeps its data in column 0 under these four roles, which start at Qt::UserRole so they
// clash with no standard role.
constexpr int KindRole = Qt::UserRole;
constexpr int ValueRole = Qt::UserRole + 1;
constexpr int NameRole = Qt::UserRole + 2;
constexpr int ImageRole = Qt::UserRole + 3;

// The items' images, in TOptionImage order.
constexpr std::array<int, 6> ImageIcons {109, 103, 101, 102, 104, 105};

// Card-face sets are told apart from their first sheet by this offset.
constexpr int CardFaceValueOffset = 2;

} // namespace

TOptionTree::TOptionTree(QTreeWidget& tree)
    : FTree(tree)
{
}

void TOptionTree::Build(const TResourceModule& module, const TSettings& s, const TSoundFlags& sounds)
{
    // A failed icon leaves its FImages slot a null QIcon, so SetImage can still use that index.
    for (std::size_t i = 0; i < ImageIcons.size(); ++i) {
        try {
            FImages[i] = QIcon(QPixmap::fromImage(LoadIconImage(module, ImageIcons[i])));
        } catch (const EResourceError& e) {
            // An item without its picture still works.
            qCWarning(lcOptions) << e.Message();
        }
    }
    FTree.clear();
    // General is added as a top-level item with no children here; its value is unused.
    Add(nullptr, 65179, okGeneral, 0, oiGroupClosed);

    QTreeWidgetItem* backgrounds = Add(nullptr, 65180, okBackgroundGroup, 0, oiGroupClosed);
    for (const TBackgroundGroup& group : BackgroundGroups()) {
        QTreeWidgetItem* node = Add(backgrounds, group.NameId, okBackgroundGroup, 0, oiGroupClosed);
        for (const TBackgroundEntry& entry : group.Entries) {
            // An entry with Id 0 is a plain colour, and it counts as applied only when no picture
            // background is set: gBackgroundId 0 and an equal gBackgroundColor.
            const bool picture = entry.Id != 0;
            const bool applied = picture ? entry.Id == s.gBackgroundId
                                         : s.gBackgroundId == 0 && entry.Color == s.gBackgroundColor;
            QTreeWidgetItem* item = Add(node, entry.NameId, picture ? okPicture : okColor,
                picture ? entry.Id : std::int64_t(entry.Color), applied ? oiApplied : oiItem);
            if (applied) FApplied[tpBackground] = FChosen[tpBackground] = item;
        }
    }

    QTreeWidgetItem* cards = Add(nullptr, 65181, okCardsGroup, 0, oiGroupClosed);
    for (const TThemeEntry& entry : CardFaceSets()) {
        const bool applied = entry.Id == s.gCardsId;
        QTreeWidgetItem* item = Add(
            cards, entry.NameId, okCardFace, entry.Id + CardFaceValueOffset, applied ? oiApplied : oiItem);
        if (applied) FApplied[tpCards] = FChosen[tpCards] = item;
    }

    QTreeWidgetItem* decks = Add(nullptr, 65182, okDecksGroup, 0, oiGroupClosed);
    for (const TThemeGroup& group : DeckGroups()) {
        QTreeWidgetItem* node = Add(decks, group.NameId, okDecksGroup, 0, oiGroupClosed);
        for (const TThemeEntry& entry : group.Entries) {
            const bool applied = entry.Id == s.gDecksId;
            QTreeWidgetItem* item
                = Add(node, entry.NameId, okCardBack, entry.Id, applied ? oiApplied : oiItem);
            if (applied) FApplied[tpDecks] = FChosen[tpDecks] = item;
        }
    }

    QTreeWidgetItem* soundGroup = Add(nullptr, 65183, okSoundsGroup, 0, oiGroupClosed);
    // Sound items are added in event order, which SoundItem relies on to find event e as child e.
    for (int e = 0; e < SoundEventCount; ++e)
        Add(soundGroup, SoundNameIds[e], okSound, e, sounds.Enabled[e] ? oiSoundOn : oiSoundOff);
    FTree.expandAll();
}

QTreeWidgetItem* TOptionTree::Add(
    QTreeWidgetItem* parent, int nameId, int kind, std::int64_t value, int image)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&FTree);
    item->setText(0, LoadStr(nameId));
    item->setData(0, KindRole, kind);
    item->setData(0, ValueRole, QVariant::fromValue<qlonglong>(value));
    // The name id is kept so Retranslate can reload the text after the language changes.
    item->setData(0, NameRole, nameId);
    SetImage(item, image);
    return item;
}

void TOptionTree::Retranslate()
{
    for (QTreeWidgetItemIterator it(&FTree); *it; ++it)
        (*it)->setText(0, LoadStr((*it)->data(0, NameRole).toInt()));
}

int TOptionTree::Kind(const QTreeWidgetItem* item)
{
    return item ? item->data(0, KindRole).toInt() : -1;
}

std::int64_t TOptionTree::Value(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ValueRole).toLongLong() : 0;
}

bool TOptionTree::IsGroup(const QTreeWidgetItem* item)
{
    const int kind = Kind(item);
    // Kinds 6 to 9 are groups, and so is General; a null item has kind -1 and is no group.
    return kind == okGeneral || kind >= okBackgroundGroup;
}

int TOptionTree::Level(const QTreeWidgetItem* item)
{
    int level = 0;
    // Counts parents: a top-level item is level 0, a sound item 1, a background entry 2.
    for (const QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent()) ++level;
    return level;
}

TThemePage TOptionTree::PageOf(int kind)
{
    switch (kind) {
    case okCardFace:
    case okCardsGroup:
        return tpCards;
    case okCardBack:
    case okDecksGroup:
        return tpDecks;
    // Every other kind, general and sound included, maps to the background page.
    default:
        return tpBackground;
    }
}

QTreeWidgetItem* TOptionTree::Redirect(QTreeWidgetItem* item) const
{
    if (!item) return nullptr;
    QTreeWidgetItem* first = item->childCount() > 0 ? item->child(0) : nullptr;
    switch (Kind(item)) {
    case okBackgroundGroup: {
        QTreeWidgetItem* applied = FApplied[tpBackground];
        // The top-level backgrounds group jumps to the applied item wherever it sits; a subgroup
        // does so only when the applied item is its own child, else it lands on its first entry.
        if (applied && (applied->parent() == item || !item->parent())) return applied;
        return first;
    }
    case okCardsGroup:
        return FApplied[tpCards] ? FApplied[tpCards] : first;
    case okDecksGroup:
        // Only the top-level decks group jumps to the applied back; a deck subgroup lands on its
        // first entry.
        return FApplied[tpDecks] && !item->parent() ? FApplied[tpDecks] : first;
    case okSoundsGroup:
        return first;
    default:
        return item;
    }
}

QString TOptionTree::Title(const QTreeWidgetItem* item)
{
    QStringList names;
    // Walks up to the root, prepending each name, so an item C under B under A gives "A:B:C".
    for (; item; item = item->parent()) names.prepend(item->text(0));
    return names.join(QLatin1Char(':'));
}

void TOptionTree::SetImage(QTreeWidgetItem* item, int image)
{
    if (!item) return;
    item->setData(0, ImageRole, image);
    // Image must be one of the six TOptionImage values, since it indexes FImages directly.
    item->setIcon(0, FImages[static_cast<std::size_t>(image)]);
}

int TOptionTree::Image(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toInt() : -1;
}

void TOptionTree::MarkAncestors(QTreeWidgetItem* item, bool open)
{
    for (QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent())
        SetImage(p, open ? oiGroupOpen : oiGroupClosed);
    // General has no parent to mark, so it shows the open or closed image itself.
    if (Kind(item) == okGeneral) SetImage(item, open ? oiGroupOpen : oiGroupClosed);
}

void TOptionTree::SetSoundImage(int event, bool enabled)
{
    SetImage(SoundItem(event), enabled ? oiSoundOn : oiSoundOff);
}

void TOptionTree::MarkChosenApplied(TThemePage page)
{
    QTreeWidgetItem* chosen = FChosen[page];
    // Nothing changes when nothing was chosen or the chosen item is already applied; a null
    // applied item is skipped by SetImage.
    if (!chosen || chosen == FApplied[page]) return;
    SetImage(FApplied[page], oiItem);
    SetImage(chosen, oiApplied);
    FApplied[page] = chosen;
}

QTreeWidgetItem* TOptionTree::TopItem(int kind) const
{
    for (int i = 0; i < FTree.topLevelItemCount(); ++i)
        if (Kind(FTree.topLevelItem(i)) == kind) return FTree.topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* TOptionTree::SoundItem(int event) const
{
    QTreeWidgetItem* group = TopItem(okSoundsGroup);
    // Null when there is no sound group or the event lies outside its children.
    return group && event >= 0 && event < group->childCount() ? group->child(event) : nullptr;
}

} // namespace zx::ui
