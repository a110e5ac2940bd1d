/*
 * Keeps the list of player names and asks the player for one. In memory the list has the
 * translated anonymous entry at index 0 followed by the stored names: LoadPlayers builds it,
 * StoredNames drops index 0 before writing, and FileRecentName puts a name right after that entry
 * and caps the length. TFormPlayer shows the names in an editable combo box, optionally with a
 * ribbon icon and a congratulation line, sizes and places itself in Arrange, and plays a sound the
 * first time it is shown. AskPlayerName loads the list, runs the dialog and, when the player
 * accepts, records the typed name through RememberPlayer.
 */
#include "zx/ui/players.h"

#include "ui_TFormPlayer.h"

#include "zx/settings/sound.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/picture.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/strings.h"

#include <QCompleter>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScreen>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPlayers, "zx.ui.players")

namespace zx::ui {

namespace {

// The margin used between and around every widget that Arrange places.
constexpr int Gap = 12;
constexpr int MaxNameLength = 60;
// The icon id passed to the resource module's icon loaders.
constexpr int RibbonIcon = 108;

} // namespace

void LoadPlayers(QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store)
{
    // The anonymous entry is added even when reading fails; a failure is only logged, leaving a
    // list with that entry alone.
    list.clear();
    list << LoadStr(sid::Anonymous);
    try {
        for (const std::string& name : zx::LoadPlayerNames(std::move(store)))
            list << QString::fromStdString(name);
    } catch (const std::exception& e) {
        qCWarning(lcPlayers) << "cannot read the player names:" << e.what();
    }
}

namespace {

std::vector<std::string> StoredNames(const QStringList& list)
{
    std::vector<std::string> names;
    // Starts at 1 so the anonymous entry is never stored.
    for (qsizetype i = 1; i < list.size(); ++i) names.push_back(list[i].toStdString());
    return names;
}

} // namespace

void SavePlayers(const QStringList& list, std::shared_ptr<zx::reg::RegistryStore> store)
{
    try {
        // A false return and an exception both end only in a log warning; the caller is not told.
        if (!zx::SavePlayerNames(StoredNames(list), std::move(store)))
            qCWarning(lcPlayers) << "cannot write the player names";
    } catch (const std::exception& e) {
        qCWarning(lcPlayers) << "cannot write the player names:" << e.what();
    }
}

QStringList RememberPlayer(const QString& name, std::shared_ptr<zx::reg::RegistryStore> store)
{
    QStringList list;
    try {
        const bool saved = zx::UpdatePlayerNames(
            [&](std::vector<std::string>& names) {
                // The list is rebuilt from the names read inside UpdatePlayerNames, so the result
                // follows the stored state. If the callback never runs, an empty list is returned.
                list = QStringList {LoadStr(sid::Anonymous)};
                for (const std::string& n : names) list << QString::fromStdString(n);
                // A match on the anonymous entry leaves the names unchanged, and the callback
                // reports false.
                if (!FileRecentName(list, name, MaxRememberedPlayers, 1)) return false;
                names = StoredNames(list);
                return true;
            },
            std::move(store));
        if (!saved) qCWarning(lcPlayers) << "cannot write the player names";
    } catch (const std::exception& e) {
        qCWarning(lcPlayers) << "cannot write the player names:" << e.what();
    }
    return list;
}

// Matching ignores case. A name found before firstIndex changes nothing and returns false. A new
// name is inserted at firstIndex and the last entry is dropped when the list would exceed maxCount
// + firstIndex: with maxCount 2, [Anon, Ann, Bob] plus "Cy" gives [Anon, Cy, Ann]. A known name is
// moved keeping its listed spelling: "bob" turns [Anon, Ann, Bob] into [Anon, Bob, Ann].
bool FileRecentName(QStringList& list, const QString& name, int maxCount, int firstIndex)
{
    qsizetype i = -1;
    for (qsizetype k = 0; k < list.size(); ++k)
        if (list[k].compare(name, Qt::CaseInsensitive) == 0) {
            i = k;
            break;
        }
    if (i >= 0 && i < firstIndex) return false;
    if (i < 0) {
        list.insert(std::min<qsizetype>(firstIndex, list.size()), name);
        if (list.size() > maxCount + firstIndex) list.removeLast();
    } else {
        list.move(i, firstIndex);
    }
    return true;
}

TFormPlayer::TFormPlayer(const QString& name, const QStringList& names, bool congratulation,
    std::uint8_t gameType, QWidget* parent)
    : QDialog(parent)
    , FCongratulation(congratulation)
    , FGameType(gameType)
    , FNames(names)
    , FUi(std::make_unique<Ui::TFormPlayer>())
{
    FUi->setupUi(this);
    FUi->ComboBox1->addItems(FNames);
    FUi->ComboBox1->lineEdit()->setMaxLength(MaxNameLength);
    // A case-insensitive completer would turn a typed "BOB" into the listed
    // "bob" when the box loses focus; the typed form is the player's name.
    if (QCompleter* completer = FUi->ComboBox1->completer()) completer->setCaseSensitivity(Qt::CaseSensitive);
    connect(FUi->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Preselect the name; an unknown, non-blank name joins the list for now.
    int found = -1;
    for (int k = 0; k < FUi->ComboBox1->count(); ++k)
        if (FUi->ComboBox1->itemText(k).compare(name, Qt::CaseInsensitive) == 0) {
            found = k;
            break;
        }
    // A name of only whitespace counts as blank. An added name exists only in the combo box until
    // the dialog is accepted and the name remembered.
    if (found < 0 && !name.trimmed().isEmpty()) {
        FUi->ComboBox1->addItem(name);
        found = FUi->ComboBox1->count() - 1;
    }
    FUi->ComboBox1->setCurrentIndex(found);
    // Index -1 clears the selection, and the edit text is cleared explicitly too.
    if (found < 0) FUi->ComboBox1->setEditText(QString());

    if (congratulation) {
        try {
            const auto module = LoadResourceModule();
            // A HiDPI screen shows the ribbon drawn at twice the size.
            const bool hiDpi = devicePixelRatioF() > 1;
            QPixmap ribbon = QPixmap::fromImage(
                hiDpi ? LoadIconImage2x(*module, RibbonIcon) : LoadIconImage(*module, RibbonIcon));
            const qreal ratio = ribbon.devicePixelRatio();
            // The ribbon is scaled to 48 by 48 logical pixels times the image's ratio, and the
            // ratio is set on the result: a 2x image becomes 96 device pixels shown at 48.
            ribbon = ribbon.scaled(QSize(48, 48) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            ribbon.setDevicePixelRatio(ratio);
            FUi->Image1->setPixmap(ribbon);
            FHasIcon = true;
        } catch (const EResourceError& e) {
            // Without the icon FHasIcon stays false, and Arrange starts the text at the left
            // margin.
            qCWarning(lcPlayers) << "no ribbon icon:" << e.what();
        }
    }
    FUi->Image1->setVisible(FHasIcon);
    ApplyTexts();
}

void TFormPlayer::ApplyTexts()
{
    FUi->OKBtn->setText(PlatformButtonText(QDialogButtonBox::Ok));
    FUi->CancelBtn->setText(PlatformButtonText(QDialogButtonBox::Cancel));
    QString message = LoadStr(sid::EnterName);
    if (FCongratulation) {
        setWindowTitle(LoadStr(sid::Congratulation));
        // The loaded strings may hold "\r\n" as well; every such break is turned into "\n" before
        // the label gets the text.
        message = FmtLoadStr(sid::HighScoreFor, {GameTypeName(FGameType).toUpper()}) + QStringLiteral("\r\n")
            + message;
    } else {
        setWindowTitle(LoadStr(sid::PlayerName));
    }
    FUi->Label1->setText(message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Arrange runs after every change of text, so the layout follows the new text sizes.
    Arrange();
}

void TFormPlayer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && FUi) {
        FUi->retranslateUi(this);
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

TFormPlayer::~TFormPlayer() = default;

QComboBox* TFormPlayer::ComboBox() const
{
    return FUi->ComboBox1;
}
QLabel* TFormPlayer::Message() const
{
    return FUi->Label1;
}
QLabel* TFormPlayer::Icon() const
{
    return FUi->Image1;
}
QPushButton* TFormPlayer::OkButton() const
{
    return FUi->OKBtn;
}
QPushButton* TFormPlayer::CancelButton() const
{
    return FUi->CancelBtn;
}

void TFormPlayer::Arrange()
{
    QLabel* label = FUi->Label1;
    const QSize text = label->sizeHint();
    // With the icon, the text starts at 12 + 48 + 12 = 72.
    const int left = FHasIcon ? Gap + 48 + Gap : Gap;
    FUi->Image1->setGeometry(Gap, Gap, 48, 48);
    label->setGeometry(left, Gap, text.width(), text.height());

    QComboBox* combo = FUi->ComboBox1;
    // The combo box is at least 200 pixels wide and as wide as the message. Example: a message 180
    // wide at x 72 gives a 200-wide combo box ending at 271, a client width of 284, and 75-pixel
    // buttons starting at (284 - 158) / 2 = 63.
    const int comboWidth = std::max({text.width(), combo->sizeHint().width(), 200});
    combo->setGeometry(left, label->geometry().bottom() + 1 + Gap, comboWidth, combo->sizeHint().height());

    const int clientWidth = combo->geometry().right() + 1 + Gap;
    QPushButton* ok = FUi->OKBtn;
    QPushButton* cancel = FUi->CancelBtn;
    const int bw = std::max({75, ok->sizeHint().width(), cancel->sizeHint().width()});
    const int bh = std::max({25, ok->sizeHint().height(), cancel->sizeHint().height()});
    const int spacing = 8;
    const int bx = (clientWidth - (2 * bw + spacing)) / 2;
    const int by = combo->geometry().bottom() + 1 + Gap;
    ok->setGeometry(bx, by, bw, bh);
    cancel->setGeometry(bx + bw + spacing, by, bw, bh);
    // The fixed size follows the content, so the dialog cannot be resized.
    setFixedSize(clientWidth, by + bh + Gap);

    // Over the game window when there is one, else in the middle of the screen.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (owner && owner->isVisible()) {
        QRect area(QPoint(), size());
        area.moveCenter(owner->frameGeometry().center());
        // Never beyond the screen the window is on.
        if (screen) {
            const QRect avail = screen->availableGeometry();
            // The max keeps the upper bound at or above the lower one, as std::clamp requires; a
            // dialog larger than the area sticks to its left or top edge.
            area.moveLeft(std::clamp(area.left(), avail.left(), std::max(avail.left(), avail.right() - width())));
            area.moveTop(std::clamp(area.top(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
        }
        move(area.topLeft());
    } else if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

QString TFormPlayer::TypedName() const
{
    // The text is returned exactly as typed, untrimmed, so it may be blank.
    return FUi->ComboBox1->currentText();
}

void TFormPlayer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (FCongratulation && !FSoundPlayed) {
        FSoundPlayed = true;
        zx::SoundPlayer().Play(zx::seNewRecord, false, false);
    }
}

bool AskPlayerName(QString& name, bool congratulation, std::uint8_t gameType, QWidget* parent,
    std::shared_ptr<zx::reg::RegistryStore> store)
{
    QStringList names;
    LoadPlayers(names, store);
    TFormPlayer form(name, names, congratulation, gameType, parent);
    // On cancel, name is left untouched and nothing is written.
    if (DialogSeam().ExecDialog(form) != QDialog::Accepted) return false;
    name = form.TypedName();
    RememberPlayer(name, std::move(store));
    return true;
}

} // namespace zx::ui
