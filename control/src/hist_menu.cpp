/*
 * Keeps a most-recent-first list of file names and shows it as a run of actions inside a host
 * menu, right after a chosen action and framed by two optional separators. FItems holds one action
 * per position: index 0 is the leading separator, the last is the trailing one, and the
 * FMaxHistory positions between show FFiles in order. A click reports the file's index through
 * OnClick. RebuildItems sizes the actions, AttachTo places them, and each change to the list ends
 * by refreshing them with UpdateItem and UpdateSeparators.
 */
#include "zx/control/hist_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

#include <stdexcept>

namespace zx::control {

THistMenu::THistMenu(QObject* parent)
    : QObject(parent)
{
    // Builds the actions for the starting limit; no menu is attached yet, so nothing is inserted.
    RebuildItems();
}

THistMenu::~THistMenu()
{
    // The actions leave the host menu before they are deleted.
    RemoveItems();
    for (QAction* item : FItems) delete item;
}

void THistMenu::SetMaxHistory(int value)
{
    if (value == FMaxHistory) return;
    // The upper bound equals the 36 access keys HotKeyChar can give (0-9, then A-Z).
    if (value < 1 || value > 36) throw std::out_of_range("MaxHistory must between 1 and 36");
    // A lower limit drops the oldest names, from the end of the list, before the actions are
    // resized.
    FMaxHistory = value;
    while (FFiles.size() > FMaxHistory) FFiles.removeLast();
    RebuildItems();
    // The loop reaches one index past the last slot, which UpdateItem ignores, so each slot is
    // refreshed once.
    for (int i = 0; i <= FMaxHistory; ++i) UpdateItem(i);
    UpdateSeparators();
}

void THistMenu::SetBeforeSeparator(bool value)
{
    FBeforeSeparator = value;
    UpdateSeparators();
}

void THistMenu::SetAfterSeparator(bool value)
{
    FAfterSeparator = value;
    UpdateSeparators();
}

void THistMenu::SetHotKey(bool value)
{
    FHotKey = value;
    for (int i = 0; i < ItemCount(); ++i) UpdateItem(i);
}

void THistMenu::RebuildItems()
{
    // Two separators plus one slot per file: a limit of 5 gives 7 actions.
    const std::size_t wanted = static_cast<std::size_t>(FMaxHistory) + 2;
    const bool attached = FMenu != nullptr;
    // The actions leave the menu while they are added or deleted and go back in FItems order
    // afterwards.
    if (attached) RemoveItems();
    while (FItems.size() > wanted) {
        delete FItems.back();
        FItems.pop_back();
    }
    // The old closing separator becomes a file item: rebuild the two ends.
    while (FItems.size() < wanted) {
        auto* item = new QAction(this);
        item->setVisible(false);
        // A tag is the action's position minus one and is fixed at creation. Growing from 5 to 7
        // appends positions 7 and 8 (tags 6 and 7), and position 6, tag 5, turns from closing
        // separator into the slot for file 5.
        const int tag = static_cast<int>(FItems.size()) - 1;
        connect(item, &QAction::triggered, this, [this, tag] {
            if (OnClick) OnClick(tag);
        });
        FItems.push_back(item);
    }
    // Separator flags are set again on every action, because the action that was last before a
    // resize is now a file slot or gone.
    for (std::size_t i = 0; i < FItems.size(); ++i) FItems[i]->setSeparator(i == 0 || i == wanted - 1);
    if (attached) InsertItems();
}

void THistMenu::RemoveItems()
{
    if (!FMenu) return;
    for (QAction* item : FItems) FMenu->removeAction(item);
}

void THistMenu::InsertItems()
{
    const QList<QAction*> actions = FMenu->actions();
    // Inserting each action before the same following action keeps FItems order; when the after
    // item is the last action, before is null and they are appended. If the after item is not
    // found, indexOf gives -1 and they go before the first action.
    const int at = static_cast<int>(actions.indexOf(FAfterItem.data()));
    QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
    for (QAction* item : FItems) FMenu->insertAction(before, item);
}

void THistMenu::AttachTo(QMenu* menu, QAction* afterItem)
{
    // afterItem must already be in the menu so that InsertItems has a place to start from.
    if (!menu || !afterItem) throw std::invalid_argument("Nil MenuItem assigned!");
    if (!menu->actions().contains(afterItem))
        throw std::invalid_argument("AAfterItem is not an item of AMenuItem");
    // Takes the actions out of any menu they were attached to before.
    RemoveItems();
    FMenu = menu;
    FAfterItem = afterItem;
    InsertItems();
}

void THistMenu::AddFile(const QString& fileName)
{
    if (fileName.trimmed().isEmpty()) return;
    // File names are case-sensitive here: "G1.vtx" is another file than "g1.vtx".
    const qsizetype at = FFiles.indexOf(fileName);
    // A name already first stays put (at == 0), one further down moves to the front, and a new one
    // is prepended and the list trimmed: [a, b, c] plus c gives [c, a, b].
    if (at > 0) {
        FFiles.move(at, 0);
    } else if (at < 0) {
        FFiles.prepend(fileName);
        while (FFiles.size() > FMaxHistory) FFiles.removeLast();
    }
    for (int i = 0; i < ItemCount(); ++i) UpdateItem(i);
    UpdateSeparators();
}

QString THistMenu::GetFile(int index) const
{
    // An index out of range gives an empty string instead of throwing.
    if (index < 0 || index >= ItemCount()) return {};
    return FFiles[index];
}

void THistMenu::LoadHistory()
{
    QStringList files;
    // The handler fills the list, most recent first; with no handler the history becomes empty.
    if (OnLoadHis) OnLoadHis(files);
    // More stored names than the menu shows: the most recent ones count.
    while (files.size() > FMaxHistory) files.removeLast();
    FFiles = files;
    for (int i = 0; i <= FMaxHistory; ++i) UpdateItem(i);
    UpdateSeparators();
}

void THistMenu::SaveHistory()
{
    // Saving is left wholly to OnSaveHis; without it nothing happens.
    if (OnSaveHis) OnSaveHis();
}

QChar THistMenu::HotKeyChar(int n)
{
    // Index 12 gets 'C', since 10 is 'A'; outside 0..35 a null QChar comes back.
    if (n >= 0 && n <= 9) return QChar(u'0' + n);
    if (n >= 10 && n <= 35) return QChar(u'A' + (n - 10));
    return QChar();
}

QString THistMenu::DisplayName(const QString& fileName)
{
    // The program folder is read once, on the first call. A path is shown relative to it only when
    // that text is shorter: with the program in /opt/zx, /opt/zx/games/g1.vtx shows as
    // games/g1.vtx.
    static const QDir programDir(QCoreApplication::applicationDirPath());
    const QString relative = QDir::toNativeSeparators(programDir.relativeFilePath(fileName));
    return relative.size() < fileName.size() ? relative : fileName;
}

void THistMenu::UpdateItem(int index)
{
    if (index < 0 || index >= FMaxHistory) return;
    // Position index + 1, because position 0 holds the leading separator.
    QAction* item = FItems[index + 1];
    if (index < ItemCount()) {
        // A file name's own "&" is not an access key.
        QString text = DisplayName(FFiles[index]);
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        // With hot keys on, slot 0 reads "&0 name", so its index digit is the access key.
        item->setText(FHotKey ? QStringLiteral("&%1 %2").arg(HotKeyChar(index)).arg(text) : text);
        item->setVisible(true);
    } else {
        // Slots past the end of the list stay in the menu, hidden.
        item->setVisible(false);
    }
}

void THistMenu::UpdateSeparators()
{
    // Each separator shows only when it is enabled and at least one file is listed.
    const bool any = ItemCount() > 0;
    FItems.front()->setVisible(FBeforeSeparator && any);
    FItems.back()->setVisible(FAfterSeparator && any);
}

} // namespace zx::control
