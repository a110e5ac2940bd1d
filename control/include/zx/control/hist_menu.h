// THistMenu: the recently-used files of a menu. It keeps a list of file
// names, most recent first, and shows them as items right after a given
// item of a menu, each with an access key (0..9, A..Z) when HotKey is set.
// Where the list is stored is its owner's business (OnLoadHis, OnSaveHis).
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace zx::control {

class THistMenu : public QObject {
    Q_OBJECT

public:
    explicit THistMenu(QObject* parent = nullptr);
    ~THistMenu() override;

    int MaxHistory() const { return FMaxHistory; }
    // 1..36; throws std::out_of_range otherwise.
    void SetMaxHistory(int value);
    bool BeforeSeparator() const { return FBeforeSeparator; }
    void SetBeforeSeparator(bool value);
    bool AfterSeparator() const { return FAfterSeparator; }
    void SetAfterSeparator(bool value);
    bool HotKey() const { return FHotKey; }
    void SetHotKey(bool value);
    int ItemCount() const { return static_cast<int>(FFiles.size()); }

    // A history item was chosen; Index = its position, 0 = most recent.
    std::function<void(int index)> OnClick;
    std::function<void()> OnSaveHis;
    // Fill the list with the stored history, most recent first.
    std::function<void(QStringList& files)> OnLoadHis;

    // Inserts the items into Menu right after AfterItem; throws
    // std::invalid_argument when either is missing or AfterItem is not an
    // item of Menu.
    void AttachTo(QMenu* menu, QAction* afterItem);
    void AddFile(const QString& fileName);
    // Empty outside 0 .. ItemCount - 1.
    QString GetFile(int index) const;
    void LoadHistory();
    void SaveHistory();

    // The items: 0 the separator before, 1 .. MaxHistory the files, then
    // the separator after.
    const std::vector<QAction*>& Items() const { return FItems; }

    // The access key of position n: '0'..'9', 'A'..'Z', or 0 beyond.
    static QChar HotKeyChar(int n);
    // The text shown for a file: relative to the program's directory when
    // that is shorter than the full name.
    static QString DisplayName(const QString& fileName);

private:
    void RebuildItems();
    void UpdateItem(int index);
    void UpdateSeparators();
    void InsertItems();
    void RemoveItems();

    int FMaxHistory = 5;
    bool FBeforeSeparator = false;
    bool FAfterSeparator = false;
    bool FHotKey = false;
    QStringList FFiles;
    std::vector<QAction*> FItems;
    // Guarded: the menu may be destroyed before us when both belong to one window.
    QPointer<QMenu> FMenu;
    QPointer<QAction> FAfterItem;
};

} // namespace zx::control
