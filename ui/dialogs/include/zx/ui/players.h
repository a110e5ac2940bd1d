// The player-name dialog and the list of remembered player names.
#pragma once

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

// Registry key of the remembered names: values "1" (most recent) to "20".
inline constexpr const char* PlayersKey = "Software\\QK\\Zentorix\\Players";
inline constexpr int MaxRememberedPlayers = 20;

// List = the translated "Anonymous", then the non-empty values "1" to "20"
// as the file holds them now. Store defaults to the user's registry store.
void LoadPlayers(QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Writes items 1..20 of List (as far as they exist) to the values "1".."20";
// values beyond the list's end stay as they are.
void SavePlayers(const QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Files Name in the list as it is in the store now (re-read under the
// file's lock) and writes it back in one change; answers the new list.
QStringList RememberPlayer(const QString& name, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Most-recently-used insert of Name at FirstIndex (matching without regard
// to case; a match before FirstIndex changes nothing and answers false).
bool FileRecentName(
    QStringList& list, const QString& name, int maxCount = MaxRememberedPlayers, int firstIndex = 1);

class TFormPlayer : public QDialog {
    Q_OBJECT
public:
    TFormPlayer(const QString& name, bool congratulation, std::uint8_t gameType,
        std::shared_ptr<zx::reg::RegistryStore> store = nullptr, QWidget* parent = nullptr);
    ~TFormPlayer() override;

    bool Congratulation() const { return FCongratulation; }
    QComboBox* ComboBox() const;
    QLabel* Message() const;
    QLabel* Icon() const;
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;
    const QStringList& Names() const { return FNames; }
    // The typed name; on OK also filed in the stored list (RememberPlayer).
    QString TypedName() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Arrange();

    bool FCongratulation;
    std::uint8_t FGameType;
    std::shared_ptr<zx::reg::RegistryStore> FStore;
    QStringList FNames;
    std::unique_ptr<Ui::TFormPlayer> FUi;
    bool FHasIcon = false;
    bool FSoundPlayed = false;
};

// Asks for the player's name, prefilled with Name. On OK: Name = the typed
// text, filed in the remembered list and written to the registry; answers
// true. On Cancel: Name unchanged, nothing stored; answers false.
bool AskPlayerName(QString& name, bool congratulation, std::uint8_t gameType, QWidget* parent = nullptr,
    std::shared_ptr<zx::reg::RegistryStore> store = nullptr);

} // namespace zx::ui
