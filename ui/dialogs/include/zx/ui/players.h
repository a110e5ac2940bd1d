// The player-name dialog and the list of remembered player names.
#pragma once

#include <zx/settings/player_names.h>

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace zx::reg {
class RegistryStore;
}

namespace Ui {
class TFormPlayer;
}

namespace zx::ui {

using zx::MaxRememberedPlayers;
using zx::PlayersKey;

// The remembered names go through the settings store (player_names.h).
// List = the translated "Anonymous", then the remembered names as the file
// holds them now. Store defaults to the user's registry store.
void LoadPlayers(QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Stores items 1..20 of List (as far as they exist) as the remembered names
// 1..20; names beyond the list's end stay as they are.
void SavePlayers(const QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Files Name in the list as it is in the store now (re-read under the
// file's lock) and writes it back in one change; answers the new list.
QStringList RememberPlayer(const QString& name, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Most-recently-used insert of Name at FirstIndex (matching without regard
// to case; a match before FirstIndex changes nothing and answers false).
bool FileRecentName(
    QStringList& list, const QString& name, int maxCount = MaxRememberedPlayers, int firstIndex = 1);

// Asks for a name among Names (LoadPlayers' list). The dialog stores
// nothing: its caller files the typed name (RememberPlayer).
class TFormPlayer : public QDialog {
    Q_OBJECT
public:
    TFormPlayer(const QString& name, const QStringList& names, bool congratulation, std::uint8_t gameType,
        QWidget* parent = nullptr);
    ~TFormPlayer() override;

    bool Congratulation() const { return FCongratulation; }
    QComboBox* ComboBox() const;
    QLabel* Message() const;
    QLabel* Icon() const;
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    const QStringList& Names() const { return FNames; }
    QString TypedName() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyTexts();
    void Arrange();

    bool FCongratulation;
    std::uint8_t FGameType;
    QStringList FNames;
    std::unique_ptr<Ui::TFormPlayer> FUi;
    bool FHasIcon = false;
    bool FSoundPlayed = false;
};

// Asks for the player's name, prefilled with Name. On OK: Name = the typed
// text, filed in the remembered names (RememberPlayer); answers
// true. On Cancel: Name unchanged, nothing stored; answers false.
bool AskPlayerName(QString& name, bool congratulation, std::uint8_t gameType, QWidget* parent = nullptr,
    std::shared_ptr<zx::reg::RegistryStore> store = nullptr);

} // namespace zx::ui
