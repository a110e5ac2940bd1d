/*
 * Gives the board's boxes keyboard and screen-reader access. The object is a child of the window
 * and filters each box's events: keys that Handles accepts are claimed from the shortcuts and
 * turned by Press into model calls or focus moves. Focus and hover changes repaint the parenthesis
 * boxes so a pair's other half can be lit. UpdateNames and TakeFocusForHand are called from
 * outside to refresh the spoken names and tips and to bring focus to a new hand. Once the filter
 * sees a watched object that is no longer a TBoxWidget, FTornDown is set and every member leaves
 * the boxes alone.
 */
#include "zx/table/board_keys.h"

#include "table_widgets.h"

#include "zx/table/board_view.h"
#include "zx/table/form_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace zx::table {

namespace {

// Translates in the TBoardKeys context, so strings marked with QT_TRANSLATE_NOOP in this file are
// looked up when they are used.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TBoardKeys", text);
}

// First and last card (1-based) each pair encloses.
constexpr std::array<std::pair<int, int>, PairCount> PairCards {{{1, 3}, {1, 2}, {2, 4}, {2, 3}, {3, 4}}};

// Maps a typed character to an operator sign: the ASCII signs, x or X, and the typographic minus,
// times and division signs; '?' stands for "clear". Any other text, empty or longer than one
// character, gives 0. For example "×" gives '*'.
char SignOfText(const QString& text)
{
    if (text.size() != 1) return 0;
    switch (text[0].unicode()) {
    case '+':
        return '+';
    case '-':
    case 0x2212: // minus sign
        return '-';
    case '*':
    case 'x':
    case 'X':
    case 0x00D7: // multiplication sign
        return '*';
    case '/':
    case 0x00F7: // division sign
        return '/';
    case '?':
        return '?';
    default:
        return 0;
    }
}

} // namespace

// The window is the parent, so the filter lives as long as the window that owns the boxes.
TBoardKeys::TBoardKeys(TFormMain& form, const std::array<TBoxWidget*, TemplateLength>& boxes)
    : QObject(&form)
    , FForm(form)
    , FBoxes(boxes)
{
    InstallBoxAccessibility();
    for (TBoxWidget* box : FBoxes) {
        // Tab and the arrows reach the boxes; a click puts the ring where it
        // clicked, so the next arrow goes on from there.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
    }
}

// A point of 1..13 picks the rank, and a design of 0..3 wraps it in the suit's template. A design
// outside 0..3 gives the rank alone. For example, point 12 and design 2 give "queen of hearts". A
// point outside 1..13 is read out as a number.
QString TBoardKeys::CardName(int point, int design)
{
    static constexpr const char* Ranks[13] = {QT_TRANSLATE_NOOP("TBoardKeys", "ace"),
        QT_TRANSLATE_NOOP("TBoardKeys", "two"), QT_TRANSLATE_NOOP("TBoardKeys", "three"),
        QT_TRANSLATE_NOOP("TBoardKeys", "four"), QT_TRANSLATE_NOOP("TBoardKeys", "five"),
        QT_TRANSLATE_NOOP("TBoardKeys", "six"), QT_TRANSLATE_NOOP("TBoardKeys", "seven"),
        QT_TRANSLATE_NOOP("TBoardKeys", "eight"), QT_TRANSLATE_NOOP("TBoardKeys", "nine"),
        QT_TRANSLATE_NOOP("TBoardKeys", "ten"), QT_TRANSLATE_NOOP("TBoardKeys", "jack"),
        QT_TRANSLATE_NOOP("TBoardKeys", "queen"), QT_TRANSLATE_NOOP("TBoardKeys", "king")};
    static constexpr const char* Suits[4]
        = {QT_TRANSLATE_NOOP("TBoardKeys", "%1 of clubs"), QT_TRANSLATE_NOOP("TBoardKeys", "%1 of diamonds"),
            QT_TRANSLATE_NOOP("TBoardKeys", "%1 of hearts"), QT_TRANSLATE_NOOP("TBoardKeys", "%1 of spades")};
    if (point < 1 || point > 13)
        return QCoreApplication::translate("TBoardKeys", "card of value %1").arg(point);
    const QString rank = Tr(Ranks[point - 1]);
    return design >= 0 && design < 4 ? Tr(Suits[design]).arg(rank) : rank;
}

// The box's index in FBoxes, or -1 when it is not one of them.
int TBoardKeys::PlaceOf(const TBoxWidget& box) const
{
    for (int i = 0; i < TemplateLength; ++i)
        if (FBoxes[i] == &box) return i;
    return -1;
}

QString TBoardKeys::NameOf(const TBoxWidget& box) const
{
    const TTableModel& model = FForm.Model();
    const TExpressionBoard& board = model.Board();
    switch (box.Kind()) {
    case TBoxKind::Card: {
        const int slot = box.Tag() - FirstCardTag;
        const int code = board.CardCodes[board.CardOrder[slot]];
        QString what = QCoreApplication::translate("TBoardKeys", "empty");
        if (code < 0) {
            what = QCoreApplication::translate("TBoardKeys", "face down");
        } else if (code > 0) {
            ICardService& cards = *model.Services().Cards;
            what = CardName(cards.PointOf(code), cards.DesignOf(code));
        }
        return QCoreApplication::translate("TBoardKeys", "Card %1: %2").arg(slot + 1).arg(what);
    }
    case TBoxKind::Operator: {
        static constexpr const char* Signs[4]
            = {QT_TRANSLATE_NOOP("TBoardKeys", "plus"), QT_TRANSLATE_NOOP("TBoardKeys", "minus"),
                QT_TRANSLATE_NOOP("TBoardKeys", "times"), QT_TRANSLATE_NOOP("TBoardKeys", "divided by")};
        const int cell = QByteArrayView("+-*/").indexOf(board.Operators[box.Tag()]);
        return QCoreApplication::translate("TBoardKeys", "Operator %1: %2")
            .arg(box.Tag() + 1)
            .arg(cell >= 0 ? Tr(Signs[cell]) : QCoreApplication::translate("TBoardKeys", "not set"));
    }
    default: {
        // Whether the pair is on is the box's checked state.
        const auto [first, last] = PairCards[box.Tag()];
        const char* text = box.Kind() == TBoxKind::OpenParen
            ? QT_TRANSLATE_NOOP("TBoardKeys", "Opening parenthesis, cards %1 to %2")
            : QT_TRANSLATE_NOOP("TBoardKeys", "Closing parenthesis, cards %1 to %2");
        return Tr(text).arg(first).arg(last);
    }
    }
}

void TBoardKeys::UpdateNames()
{
    const QString move = QCoreApplication::translate(
        "TBoardKeys", "Left, Right or Tab: next box; Backspace: undo; Ctrl+Backspace: clear the board");
    // After teardown the boxes may be half destroyed and are not touched.
    if (FTornDown) return;
    for (TBoxWidget* box : FBoxes) {
        QString keys;
        switch (box->Kind()) {
        case TBoxKind::Card:
            keys
                = QCoreApplication::translate("TBoardKeys", "Click, Space or %1: select; a second card swaps")
                      .arg(box->Tag() - FirstCardTag + 1);
            break;
        case TBoxKind::Operator:
            keys = QCoreApplication::translate(
                "TBoardKeys", "Click or Space: next sign; + - * / (or x): set the sign; ? or Delete: clear");
            break;
        default:
            keys = QCoreApplication::translate("TBoardKeys", "Click, Space, ( or ): switch the pair");
            break;
        }
        // Set only when changed: every change is announced to a screen reader.
        const QString name = NameOf(*box);
        if (box->accessibleName() != name) box->setAccessibleName(name);
        const int place = PlaceOf(*box);
        // FChecked holds the checked state last announced for each place, so each toggle is sent
        // to the screen reader exactly once.
        if (box->Checked() != FChecked[place]) {
            FChecked[place] = box->Checked();
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(box, changed);
            QAccessible::updateAccessibility(&event);
        }
        // The tip and the accessible description carry the same text and change together, only
        // when it differs.
        const QString tip = keys + QLatin1Char('\n') + move;
        if (box->toolTip() != tip) {
            box->setToolTip(tip);
            box->setAccessibleDescription(tip);
        }
    }
}

// Called when the hand may have changed. Opened is true only on the call where the hand goes from
// closed to open. FHandWasOpen is updated before the early returns so the next call compares
// against the real previous state.
void TBoardKeys::TakeFocusForHand()
{
    if (FTornDown) return;
    const TTableModel& model = FForm.Model();
    const bool opened = model.HandOpen() && !FHandWasOpen;
    FHandWasOpen = model.HandOpen();
    // No hand, review mode or an open modal dialog: focus is left where it is.
    if (!model.HandOpen() || model.ReviewMode() || QApplication::activeModalWidget()) return;
    // A new hand brings the keyboard to the board; otherwise another control
    // that has it (a button, the tutorial's or the readout) keeps it.
    QWidget* focus = QApplication::focusWidget();
    if (!opened && focus && focus->isVisible() && focus->isEnabled()) return;
    FocusBoard();
}

// Starts at the last box that had focus and walks forward with wrap-around. It stops if a box
// already has focus, and focuses the first visible box. With no visible box, nothing changes.
void TBoardKeys::FocusBoard()
{
    for (int step = 0; step < TemplateLength; ++step) {
        TBoxWidget* box = FBoxes[(FLastPlace + step) % TemplateLength];
        if (box->hasFocus()) return;
        if (box->isVisible()) {
            box->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Orders Tab: first the visible, enabled boxes in board order, then the table's other
// tab-focusable widgets, then the readout. The other widgets go in two bands, at or below the
// board's top first (band 0) and above it second (band 1), each sorted by y and then x. A widget
// with a focus proxy is skipped, so only its proxy's target counts.
std::vector<QWidget*> TBoardKeys::TabChain() const
{
    std::vector<QWidget*> chain;
    for (TBoxWidget* box : FBoxes)
        if (box->isVisible() && box->isEnabled()) chain.push_back(box);
    QWidget* table = FForm.Board().Table();
    // Tool bars give their buttons no focus of their own: on the table they
    // take the keyboard like every other button.
    for (QToolBar* bar : table->findChildren<QToolBar*>())
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->focusPolicy() == Qt::NoFocus) button->setFocusPolicy(Qt::TabFocus);
    struct TPlaced {
        QWidget* Widget;
        int Band, Y, X;
    };
    std::vector<TPlaced> others;
    const int boardTop = FForm.Board().Layout().Origin().y();
    for (QWidget* w : table->findChildren<QWidget*>()) {
        if (qobject_cast<TBoxWidget*>(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (!w->isVisible() || !w->isEnabled()) continue;
        const QPoint at = w->mapTo(table, QPoint(0, 0));
        others.push_back({w, at.y() >= boardTop ? 0 : 1, at.y(), at.x()});
    }
    std::stable_sort(others.begin(), others.end(), [](const TPlaced& a, const TPlaced& b) {
        return std::tie(a.Band, a.Y, a.X) < std::tie(b.Band, b.Y, b.X);
    });
    for (const TPlaced& p : others) chain.push_back(p.Widget);
    // Last the readout on the tool bar: the clock, wins and score.
    if (QWidget* readout = FForm.Readout(); readout && readout->isVisible()) chain.push_back(readout);
    return chain;
}

// Moves focus one step along TabChain with wrap-around. If focus is outside the chain, next starts
// at the first entry and previous at the last. For example, with 5 entries and focus at 0,
// previous gives (0 - 1 + 5) % 5 = 4. Returns false only for an empty chain.
bool TBoardKeys::FocusNextPrev(bool next)
{
    const std::vector<QWidget*> chain = TabChain();
    if (chain.empty()) return false;
    const auto n = static_cast<std::ptrdiff_t>(chain.size());
    QWidget* focus = QApplication::focusWidget();
    // A widget inside a control (a list's viewport) counts as the control;
    // a control that holds others (the tutorial's panel) only as itself.
    auto at = std::find(chain.begin(), chain.end(), focus);
    if (at == chain.end())
        at = std::find_if(
            chain.begin(), chain.end(), [focus](QWidget* w) { return focus && w->isAncestorOf(focus); });
    std::ptrdiff_t index = next ? 0 : n - 1;
    if (at != chain.end()) index = ((at - chain.begin()) + (next ? 1 : -1) + n) % n;
    chain[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TBoardKeys::Move(const TBoxWidget& from, int step)
{
    // Hidden boxes are skipped; the ring wraps round at the ends and never
    // leaves the board (Tab does).
    const int start = PlaceOf(from);
    for (int k = 1; k <= TemplateLength; ++k) {
        // The outer modulo plus TemplateLength makes a negative step wrap. For example, start 0
        // and step -1 give ((-1 % L) + L) % L = L - 1, where C++'s -1 % L alone would be -1.
        TBoxWidget* box = FBoxes[((start + step * k) % TemplateLength + TemplateLength) % TemplateLength];
        if (box->isVisible()) {
            box->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool TBoardKeys::Handles(const QKeyEvent& key, const TBoxWidget&) const
{
    // Shift and keypad are ignored so shifted characters such as '(', '*' or '+' still count.
    // Backspace is taken bare or with Ctrl. Every other key is taken only without modifiers, so
    // Alt and Ctrl combinations reach the menus.
    const auto mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (key.key() == Qt::Key_Backspace) return mods == Qt::NoModifier || mods == Qt::ControlModifier;
    if (mods != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    const QString text = key.text();
    return SignOfText(text) != 0 || text == QLatin1String("(") || text == QLatin1String(")")
        || (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('4'));
}

// Box is the box that has focus. Every key accepted by Handles ends here, even when it does
// nothing on this kind of box.
void TBoardKeys::Press(const QKeyEvent& key, TBoxWidget& box)
{
    TTableModel& model = FForm.Model();
    switch (key.key()) {
    case Qt::Key_Left:
        Move(box, -1);
        return;
    case Qt::Key_Right:
        Move(box, 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Exactly what a click does; Return is never the OK answer.
        FForm.Board().ClickBox(box);
        return;
    case Qt::Key_Backspace:
        // Ctrl+Backspace clears the whole board; bare Backspace undoes one step.
        if (key.modifiers() & Qt::ControlModifier)
            model.ResetBoard();
        else
            model.UndoBoard();
        return;
    case Qt::Key_Delete:
        // On a non-operator box Delete is consumed and does nothing.
        if (box.Kind() == TBoxKind::Operator) model.SetOperatorSign(box.Tag(), '?');
        return;
    default:
        break;
    }
    const QString text = key.text();
    // Digits 1..4 pick a card slot whatever box has focus. For example, '3' gives slot 2:
    // CardPosition[2] is the box that gets focus, and tag FirstCardTag + 2 is clicked. The click
    // happens even when that box is hidden.
    if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('4')) {
        const int slot = text[0].unicode() - '1';
        TBoxWidget* card = FBoxes[CardPosition[slot]];
        if (card->isVisible()) card->setFocus(Qt::OtherFocusReason);
        model.ClickCard(FirstCardTag + slot);
        return;
    }
    if (text == QLatin1String("(") || text == QLatin1String(")")) {
        // Only a parenthesis box reacts; on the others the key is swallowed.
        if (box.Kind() == TBoxKind::OpenParen || box.Kind() == TBoxKind::CloseParen)
            FForm.Board().ClickBox(box);
        return;
    }
    if (const char sign = SignOfText(text); sign && box.Kind() == TBoxKind::Operator)
        model.SetOperatorSign(box.Tag(), sign);
}

// True when the other half of this box's pair, the parenthesis box with the same tag, is hovered
// or has focus. PaintBox then draws the partner mark on this box.
bool TBoardKeys::LitAsPartner(const TBoxWidget& box) const
{
    auto partnerOf = [&box](const TBoxWidget* other) {
        return other && other != &box && other->Tag() == box.Tag()
            && (other->Kind() == TBoxKind::OpenParen || other->Kind() == TBoxKind::CloseParen);
    };
    return partnerOf(FHovered) || partnerOf(qobject_cast<const TBoxWidget*>(QApplication::focusWidget()));
}

// The partner mark depends on another box's hover or focus, so every parenthesis box repaints on
// each such change.
void TBoardKeys::RepaintParens()
{
    for (TBoxWidget* box : FBoxes)
        if (box->Kind() == TBoxKind::OpenParen || box->Kind() == TBoxKind::CloseParen) box->update();
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (FTornDown) return false;
    // A box whose destruction has begun is no TBoxWidget any more (its last
    // events, a focus out and the Destroy event, come from ~QWidget), and the
    // boxes only go together with the table: from the first such event on
    // the board and its boxes are left alone.
    auto* box = qobject_cast<TBoxWidget*>(watched);
    if (!box) {
        FTornDown = true;
        FHovered = nullptr;
        return false;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The board's keys are the board's; F5 to F8 and the menus' keys pass.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key to the box as a KeyPress instead of
        // firing a shortcut bound to it.
        if (Handles(*key, *box)) {
            key->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Handles(*key, *box)) return false;
        Press(*key, *box);
        return true;
    }
    case QEvent::FocusIn:
        // Remembered so that FocusBoard returns to this box.
        FLastPlace = PlaceOf(*box);
        box->update();
        RepaintParens();
        return false;
    case QEvent::FocusOut:
        box->update();
        RepaintParens();
        return false;
    case QEvent::Enter:
        FHovered = box;
        RepaintParens();
        return false;
    case QEvent::Leave:
        // Cleared only while this box is still the one recorded as hovered.
        if (FHovered == box) FHovered = nullptr;
        RepaintParens();
        return false;
    default:
        return false;
    }
}

} // namespace zx::table
