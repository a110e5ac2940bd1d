// What a screen reader gets of a box of the board: a button it can press,
// the cards and the parenthesis boxes toggles (a card selected for a swap, a
// pair switched on) with their checked state, the name the board gives it.
// Also the roles of the readout and of the announcer.
#include "table_widgets.h"

#include <QAccessibleWidget>

namespace zx::table {

namespace {

class TBoxAccessible : public QAccessibleWidget {
public:
    explicit TBoxAccessible(TBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (Box()->Toggles()) {
            s.checkable = true;
            s.checked = Box()->Checked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList {pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Box()->Press();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    TBoxWidget* Box() const { return static_cast<TBoxWidget*>(widget()); }
};

QAccessibleInterface* BoxFactory(const QString&, QObject* object)
{
    // The readout is the game's status line; the announcer a notification.
    if (auto* readout = qobject_cast<TReadoutWidget*>(object))
        return new QAccessibleWidget(readout, QAccessible::StatusBar);
    if (auto* announcer = qobject_cast<TAnnouncer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    auto* box = qobject_cast<TBoxWidget*>(object);
    if (!box || box->Kind() == TBoxKind::Shoe || box->Kind() == TBoxKind::Move) return nullptr;
    return new TBoxAccessible(box);
}

} // namespace

void InstallBoxAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(BoxFactory);
        return true;
    }();
    (void)installed;
}

bool TBoxWidget::Toggles() const
{
    return FKind == TBoxKind::Card || FKind == TBoxKind::OpenParen || FKind == TBoxKind::CloseParen;
}

bool TBoxWidget::Checked() const
{
    const TExpressionBoard& board = FBoard.Model().Board();
    if (FKind == TBoxKind::Card) return board.SelectedCard == FTag;
    if (FKind == TBoxKind::OpenParen || FKind == TBoxKind::CloseParen) return board.ParenOn[FTag];
    return false;
}

void TBoxWidget::Press()
{
    FBoard.ClickBox(*this);
}

TAnnouncer::TAnnouncer(QWidget* table)
    : QWidget(table)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void TAnnouncer::Announce(const QString& text)
{
    if (text.isEmpty()) return;
    FText = text;
    hide();
    setAccessibleName(text);
    show();
}

} // namespace zx::table
