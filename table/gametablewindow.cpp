/*
 * Builds the dialog of one game table and connects it to a GameTable, which does the playing
 * without touching a widget. A click, a key or a caller's request goes to m_table, which changes
 * its display model, and showModel then copies that model into the controls. In the other
 * direction m_table reaches this window as its host, for the bell and the modal windows. The
 * constructor lays out the controls, connects them, loads the table and shows the model, in that
 * order. Closing runs through unload, which does its work once however the window is closed.
 */
#include "table/gametablewindow.h"

#include "app/buttonkey.h"
#include "app/captionframe.h"
#include "app/moneyformat.h"
#include "app/sharedstate.h"
#include "app/twips.h"
#include "app/uifont.h"
#include "app/wrappingbutton.h"
#include "table/bell.h"
#include "table/cardbutton.h"
#include "table/gamedescription.h"
#include "table/handswindow.h"
#include "table/tablewindows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Foreground and background of labels, frames and option buttons; push buttons and the
// option buttons' circles keep the system's colours.
void paint(QWidget* widget, const QColor& foreground, const QColor& background)
{
    // A child widget shows the Window colour only when it fills its background, so a label painted
    // here also needs setAutoFillBackground(true). Both roles pass from a frame to its children by
    // palette inheritance, which is how plain labels get their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

// Rectangles here and in the helpers below are in twips from the parent's top left corner, so the
// controls of a frame move with it.
QFrame* panel(QWidget* parent, const QString& name, const TwipsRect& rect)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(Twips::toRect(rect));
    frame->setAutoFillBackground(true);
    paint(frame, Qt::white, Qt::black);
    return frame;
}

QGroupBox* captionedFrame(QWidget* parent, const QString& name, const QString& caption,
                          const TwipsRect& rect)
{
    auto* frame = new CaptionFrame(name, parent);
    frame->setTitle(caption);
    frame->setGeometry(Twips::toRect(rect));
    frame->setFont(UiFont::smallBold());
    return frame;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& rect,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips::toRect(rect));
    label->setAlignment(alignment);
    return label;
}

// A display box: written by the table only.
QLineEdit* box(QWidget* parent, const QString& name, const TwipsRect& rect,
               const QColor& foreground, const QColor& background)
{
    // A line edit draws with Text and Base, not with the WindowText and Window that paint sets, so
    // repainting the frame around it leaves these colours alone. Read-only stops typing but not
    // setText, and NoFocus keeps the box out of the tab order.
    auto* edit = new QLineEdit(parent);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, foreground);
    palette.setColor(QPalette::Base, background);
    edit->setPalette(palette);
    edit->setObjectName(name);
    edit->setGeometry(Twips::toRect(rect));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const TwipsRect& rect)
{
    auto* push = new WrappingButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(Twips::toRect(rect));
    return push;
}

// A display box is named by the label in front of it; the label's text stays the name
// when it changes.
void nameBy(QLabel* label, QLineEdit* box)
{
    label->setBuddy(box);
}

// The key that toggles the hold of a card slot: 1 to 5.
QString holdKey(std::size_t slot)
{
    return QString::number(slot + 1);
}

// What a screen reader says of a card button and what its tooltip shows: the card in
// words, whether it is held, and the key that holds it.
void describeCard(CardButton* card, const QString& name, bool faceUp, bool held, const QString& key)
{
    // For a held card named "Queen of Hearts" with key 2, the description is "Queen of Hearts,
    // held" and the tooltip "Queen of Hearts, held: press 2 to release". A card that is not held
    // gets an empty description, which clears an earlier one.
    const QString description = held ? QStringLiteral("%1, held").arg(name) : QString();
    // A card lying face down shows its bare name, without the hint about the key. The two-argument
    // arg fills both places in one pass, so a percent sign inside a name could not be taken for a
    // placeholder.
    const QString toolTip = !faceUp ? name
                            : held ? QStringLiteral("%1: press %2 to release").arg(description, key)
                                   : QStringLiteral("%1: press %2 to hold").arg(name, key);
    // Only real changes, so that a screen reader is not told of every refresh.
    if (card->accessibleName() != name)
        card->setAccessibleName(name);
    if (card->accessibleDescription() != description)
        card->setAccessibleDescription(description);
    card->setToolTip(toolTip);
}

// Left edges in twips, shared by each card and the hold label above it. They are 1200 apart and a
// card is 1150 wide, which leaves a gap of 50.
constexpr std::array<int, 5> kCardLefts = {3240, 4440, 5640, 6840, 8040};

// Two columns of four, filled downwards. Index 5 gives 5 % 4 = 1, so its top is 240 + 360 = 600 in
// the right column, level with index 1 in the left. Index 0 is wider because it carries the
// longest amount.
TwipsRect optionRect(int index)
{
    const int top = 240 + 360 * (index % 4);
    if (index < 4)
        return {240, top, index == 0 ? 1215 : 1095, 300};
    return {1560, top, 975, 255};
}

} // namespace

// The table gets this window as its host and keeps references to game, state and random, so these
// must outlive the window.
GameTableWindow::GameTableWindow(const GameDescription& game, SharedState& state,
                                 RandomSource& random, TableWindows& windows, QWidget* parent)
    : QDialog(parent), m_game(game), m_state(state), m_windows(windows),
      m_table(game, state, random, *this), m_pictures(devicePixelRatioF())
{
    setObjectName(game.windowName);
    setWindowTitle(game.caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setModal(true);
    setFixedSize(Twips::toSize(9480, 6795));
    setFont(UiFont::sans(12, true));
    paint(this, Qt::white, colourOf(game.tableColour));

    // The order matters: connectControls and setTabOrderByLayout work on the widgets that
    // buildLayout creates, and the tab order is computed from their final geometry.
    buildLayout();
    connectControls();
    setTabOrderByLayout();

    // The bell is created only after loading, so a ring asked for during Form_Load is dropped by
    // ringBell. The first showModel comes last, when the model holds the loaded values.
    m_table.Form_Load();
    m_bell = std::make_unique<Bell>();
    showModel();
}

// Defined here, where Bell is a complete type, as the smart pointer m_bell needs that to delete
// it.
GameTableWindow::~GameTableWindow() = default;

void GameTableWindow::buildLayout()
{
    const QColor display = colourOf(m_game.displayColour);
    const QColor table = colourOf(m_game.tableColour);
    const QFont small = UiFont::smallBold();

    // The title's line is taller than its label; set on the bottom, descenders and
    // capitals both stay inside.
    QLabel* title = label(this, QStringLiteral("Label1"), m_game.title, m_game.titleRect,
                          Qt::AlignLeft | Qt::AlignBottom);
    title->setFont(UiFont::sans(24, true, true));
    if (!m_game.subtitleName.isEmpty())
        label(this, m_game.subtitleName, m_game.subtitleText, m_game.subtitleRect);

    // The paytable.
    m_frame1 = panel(this, QStringLiteral("Frame1"), {240, 120, 2655, m_game.paytableHeight});
    // Set before buildPaytable, which measures the amounts with this frame's font to find the
    // width of the boxes.
    m_frame1->setFont(small);
    paint(m_frame1, display, Qt::black);
    buildPaytable(m_table.display());

    // Credit, Bet, Results.
    QFrame* frame3 = panel(this, QStringLiteral("Frame3"), {4390, 960, 1825, 735});
    QLabel* creditLabel =
        label(frame3, QStringLiteral("Label11"), QStringLiteral("Credit"), {600, 120, 615, 255});
    m_credit = box(frame3, QStringLiteral("Credit"), {240, 360, 1380, 285}, display, Qt::black);
    nameBy(creditLabel, m_credit);

    QFrame* frame4 = panel(this, QStringLiteral("Frame4"), {4390, 1680, 1825, 495});
    QLabel* betLabel = label(frame4, QStringLiteral("Label26"), QStringLiteral("Bet"),
                             {m_game.betLabelLeft, 135, 375, 255});
    m_bet = box(frame4, QStringLiteral("Bet"), {750, 120, 870, 285}, display, Qt::black);
    nameBy(betLabel, m_bet);

    QFrame* frame5 = panel(this, QStringLiteral("Frame5"), {6215, 960, 1825, 1215});
    label(frame5, QStringLiteral("Label13"), QStringLiteral("Results"), {650, 120, 645, 255});
    QLabel* winLabel =
        label(frame5, QStringLiteral("Label27"), QStringLiteral("Win"), {0, 375, 375, 255});
    m_win = box(frame5, QStringLiteral("Win"), {480, 360, 1125, 285}, display, Qt::black);
    nameBy(winLabel, m_win);
    QLabel* lastLabel =
        label(frame5, QStringLiteral("Label28"), QStringLiteral("Last"), {0, 855, 375, 255});
    m_last = box(frame5, QStringLiteral("Last"), {480, 840, 1125, 285}, display, Qt::black);
    nameBy(lastLabel, m_last);
    // Font and colours are set after the children exist and still reach them by inheritance. The
    // boxes keep the Text and Base colours they were given themselves.
    for (QFrame* frame : {frame3, frame4, frame5}) {
        frame->setFont(small);
        paint(frame, display, Qt::black);
    }

    // The letter after & is the button's Alt key: H, X, U and N in this group, P on Purchase. A
    // letter used twice in the window becomes ambiguous, and Qt then moves the focus instead of
    // clicking.
    m_help = button(this, QStringLiteral("Help"), QStringLiteral("&Help"),
                    {m_game.helpExitLeft, 960, 570, 615});
    m_exit = button(this, QStringLiteral("Exit"), QStringLiteral("E&xit"),
                    {m_game.helpExitLeft, 1560, 570, 615});
    m_betUp =
        button(this, QStringLiteral("BetUp"), QStringLiteral("Bet &Up"), {8040, 960, 570, 615});
    m_betDn =
        button(this, QStringLiteral("BetDn"), QStringLiteral("Bet D&n"), {8040, 1560, 570, 615});
    for (QPushButton* push : {m_help, m_exit, m_betUp, m_betDn})
        push->setFont(small);

    // The cards with their hold labels.
    for (std::size_t slot = 0; slot < m_cards.size(); ++slot) {
        QLabel* hold = label(this, QStringLiteral("Card%1Ind").arg(slot), QString(),
                             {kCardLefts[slot], 2640, 1150, 255}, Qt::AlignHCenter | Qt::AlignTop);
        hold->setFont(small);
        hold->setAutoFillBackground(true);
        paint(hold, display, Qt::black);
        m_holdLabels[slot] = hold;

        auto* card = new CardButton(this);
        card->setObjectName(QStringLiteral("Card%1").arg(slot));
        card->setGeometry(Twips::toRect(kCardLefts[slot], 3000, 1150, 1550));
        m_cards[slot] = card;
    }

    m_stand =
        button(this, QStringLiteral("Stand"), GameTable::kCashOutCaption, {3240, 4920, 1150, 735});
    m_output2 = label(this, QStringLiteral("Output2"), QString(), {4390, 5160, 3650, 255},
                      Qt::AlignHCenter | Qt::AlignTop);
    m_output2->setFont(small);
    m_output2->setAutoFillBackground(true);
    paint(m_output2, display, Qt::black);
    m_drawDeal =
        button(this, QStringLiteral("DrawDeal"), GameTable::kDealCaption, {8040, 4920, 1150, 735});

    // Credits. In Jacks or Better the longer paytable reaches into this frame, which is
    // kept on top so that all of its controls stay visible.
    QGroupBox* frame2 = captionedFrame(this, QStringLiteral("Frame2"), QStringLiteral("Credits"),
                                       {240, 3600, 2655, 2175});
    // The index ties three things together: the amount in kPurchaseAmounts, the place from
    // optionRect and the argument of POption_Click. Sharing the parent frame2 makes the radio
    // buttons exclude one another.
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        const QString caption =
            MoneyFormat::format(GameTable::kPurchaseAmounts[index], MoneyFormat::kWinLoss);
        auto* option = new QRadioButton(caption, frame2);
        option->setObjectName(QStringLiteral("POption(%1)").arg(index));
        option->setGeometry(Twips::toRect(optionRect(static_cast<int>(index))));
        m_options[index] = option;
    }
    m_purchase = button(frame2, QStringLiteral("Purchase"), QStringLiteral("&Purchase"),
                        {840, 1680, 975, 375});
    frame2->raise();

    // Play Statistics.
    QGroupBox* frame6 = captionedFrame(this, QStringLiteral("Frame6"),
                                       QStringLiteral("Play Statistics"), {240, 5880, 8950, 735});
    QLabel* purchasedLabel = label(frame6, QStringLiteral("Label29"),
                                   QStringLiteral("Credits Purchased"), {120, 263, 1575, 255});
    m_totPurchased =
        box(frame6, QStringLiteral("TotPurchased"), {1800, 240, 1380, 300}, Qt::white, table);
    nameBy(purchasedLabel, m_totPurchased);
    QLabel* winningsLabel =
        label(frame6, QStringLiteral("Label30"), QStringLiteral("Winnings"), {3360, 263, 855, 255});
    m_totWinGame =
        box(frame6, QStringLiteral("TotWinGame"), {4320, 240, 1380, 300}, Qt::white, table);
    nameBy(winningsLabel, m_totWinGame);
    m_plTitle =
        label(frame6, QStringLiteral("PLTitle"), GameTable::kNetWinnings, {6120, 263, 1215, 255});
    m_profLoss = box(frame6, QStringLiteral("ProfLoss"), {7440, 240, 1380, 300}, Qt::white, table);
    nameBy(m_plTitle, m_profLoss);

    for (QGroupBox* frame : {frame2, frame6}) {
        paint(frame, Qt::white, table);
        frame->setAutoFillBackground(true);
    }
    m_purchase->setFont(small);
}

// Replaces all rows of the paytable, at the first layout and again whenever showModel finds other
// rows. The boxes are left without amounts, which showModel writes afterwards.
void GameTableWindow::buildPaytable(const TableDisplay& model)
{
    // Deleting a child widget also takes it out of m_frame1. The list and the note pointer are
    // cleared at once, so that no pointer to a deleted widget remains.
    for (const PaytableWidgets& row : m_paytable) {
        delete row.label;
        delete row.box;
    }
    m_paytable.clear();
    delete m_paytableNote;
    m_paytableNote = nullptr;
    const QColor display = colourOf(m_game.displayColour);
    if (model.ownPaytable) {
        // The game's own rows, as the table has always laid them out.
        for (std::size_t row = 0; row < m_game.rows.size(); ++row) {
            const PaytableRow& line = m_game.rows[row];
            const int top = 120 + 360 * static_cast<int>(row);
            QLabel* name = label(m_frame1, QStringLiteral("Label%1").arg(line.boxName), line.label,
                                 {75, top + 15, 1335, 255});
            QLineEdit* amount =
                box(m_frame1, line.boxName, {1440, top, line.boxWidth, 285}, display, Qt::black);
            amount->setAccessibleName(line.name());
            m_paytable.push_back({name, amount});
        }
    } else {
        // Another schedule: as many rows as it has, and the boxes as wide as its largest
        // amount at the top bet, from the frame's right edge.
        const int lines = int(model.paytable.size()) + (model.paytableNote.isEmpty() ? 0 : 1);
        // The rows move closer together when they would not fit. With a paytableHeight of 3150, 8
        // lines would get 3000 / 8 = 375 and are held to 360, while 12 lines get 250. The max
        // keeps an empty schedule from dividing by zero.
        const int pitch = std::min(360, (m_game.paytableHeight - 150) / std::max(1, lines));
        // At least 15 twips stay free between two boxes: a pitch of 360 gives the full 285, a
        // pitch of 250 gives 235.
        const int height = std::min(285, pitch - 15);
        const QFontMetrics metrics(m_frame1->font());
        int widest = 0;
        for (const TableDisplay::PaytableLine& line : model.paytable)
            widest = std::max(widest, metrics.horizontalAdvance(line.widest));
        // The widest amount plus 120 for the box's edges, but never under 855. Using the widest
        // amount rather than the current one spares a new layout when the bet changes.
        const int boxWidth = std::max(855, Twips::fromPixels(widest) + 120);
        // 2655 is the width given to Frame1 in buildLayout, and 60 the margin on its right. The
        // narrowest box of 855 starts at 1740, and the label, from 75 with a width of 1650, ends
        // 15 before it.
        const int boxLeft = 2655 - 60 - boxWidth;
        for (std::size_t row = 0; row < model.paytable.size(); ++row) {
            const TableDisplay::PaytableLine& line = model.paytable[row];
            const int top = 120 + pitch * int(row);
            QLabel* name =
                label(m_frame1, QStringLiteral("Label%1").arg(line.boxName), line.label,
                      {75, top + (pitch >= 360 ? 15 : 0), boxLeft - 90, std::min(255, height)});
            QLineEdit* amount =
                box(m_frame1, line.boxName, {boxLeft, top, boxWidth, height}, display, Qt::black);
            amount->setAccessibleName(PaytableRow::nameOf(line.label));
            m_paytable.push_back({name, amount});
        }
        if (!model.paytableNote.isEmpty()) {
            m_paytableNote = label(m_frame1, QStringLiteral("PaytableNote"), model.paytableNote,
                                   {75, 120 + pitch * int(model.paytable.size()), 2520, 255});
        }
    }
    for (const PaytableWidgets& row : m_paytable) {
        if (!model.ownPaytable)
            nameBy(row.label, row.box);
        // A child added to a window that is already visible stays hidden until it is shown, so a
        // rebuild during play needs these calls.
        row.label->show();
        row.box->show();
    }
    if (m_paytableNote)
        m_paytableNote->show();
    // Kept for the comparison in showModel, which decides by it whether the next model needs new
    // widgets.
    m_paytableLayout = model.paytable;
}

void GameTableWindow::connectControls()
{
    // Connects a button to a member function of the table and refreshes the controls once that
    // function has returned, which includes any modal window it ran.
    const auto forward = [this](QAbstractButton* control, void (GameTable::*handler)()) {
        connect(control, &QAbstractButton::clicked, this, [this, handler] {
            (m_table.*handler)();
            showModel();
        });
    };
    forward(m_drawDeal, &GameTable::DrawDeal_Click);
    forward(m_stand, &GameTable::Stand_Click);
    forward(m_purchase, &GameTable::Purchase_Click);
    forward(m_betUp, &GameTable::BetUp_Click);
    forward(m_betDn, &GameTable::BetDn_Click);

    for (std::size_t slot = 0; slot < m_cards.size(); ++slot) {
        connect(m_cards[slot], &QAbstractButton::clicked, this, [this, slot] {
            m_table.Card_Click(static_cast<int>(slot));
            showModel();
        });
        ButtonKey::bind(QKeySequence(holdKey(slot)), m_cards[slot]);
    }
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        // A change of option emits toggled twice, for the button switched off and the one switched
        // on; only the latter is a choice. The setChecked in showModel also arrives here if it
        // changes the selection.
        connect(m_options[index], &QAbstractButton::toggled, this, [this, index](bool checked) {
            if (checked)
                m_table.POption_Click(static_cast<int>(index));
        });
    }
    // Escape takes the stopped play back, Return and the keypad's Enter play it anyway. The
    // shortcuts start disabled, since an enabled one would take its key away from the dialog and
    // the focused button at all times.
    const std::array<std::pair<Qt::Key, bool>, 3> stopKeys = {
        {{Qt::Key_Escape, false}, {Qt::Key_Return, true}, {Qt::Key_Enter, true}}};
    for (std::size_t key = 0; key < stopKeys.size(); ++key) {
        const auto [code, playAnyway] = stopKeys[key];
        m_stopKeys[key] = new QShortcut(QKeySequence(code), this);
        m_stopKeys[key]->setEnabled(false);
        connect(m_stopKeys[key], &QShortcut::activated, this,
                [this, playAnyway] { answerStop(playAnyway); });
    }
    connect(m_help, &QAbstractButton::clicked, this, [this] { m_windows.showHelp(this); });
    connect(m_exit, &QAbstractButton::clicked, this, &QDialog::close);
}

void GameTableWindow::setTabOrderByLayout()
{
    // Top to bottom, then left to right, as the controls sit on the table; the controls
    // of a frame follow one another at the frame's place.
    std::vector<QWidget*> stops;
    // Finds the buttons inside frames too. The display boxes need no place in the order, as they
    // take no focus.
    for (QAbstractButton* control : findChildren<QAbstractButton*>()) {
        if (control->focusPolicy() & Qt::TabFocus)
            stops.push_back(control);
    }
    // Sorts by the position of the outermost frame first, then by the control's own. Purchase lies
    // at 3600 + 1680 = 5280, below Stand at 4920, but counts with its frame at 3600 and so comes
    // before Stand, together with the purchase options.
    const auto place = [this](QWidget* widget) {
        QWidget* onTable = widget;
        while (onTable->parentWidget() != this)
            onTable = onTable->parentWidget();
        const QPoint at = widget->mapTo(this, QPoint(0, 0));
        return std::tuple(onTable->y(), onTable->x(), at.y(), at.x());
    };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    // Each call places one control after its predecessor, so the pairs must be linked from first
    // to last.
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

// Copies the whole model each time rather than tracking changes, so it can be called after any
// action. Whatever changes m_table must be followed by it, or the window keeps showing the old
// state.
void GameTableWindow::showModel()
{
    const TableDisplay& model = m_table.display();
    m_credit->setText(model.credit);
    m_bet->setText(model.bet);
    m_win->setText(model.win);
    m_last->setText(model.last);
    m_totPurchased->setText(model.totPurchased);
    m_totWinGame->setText(model.totWinGame);
    m_profLoss->setText(model.profLoss);
    m_plTitle->setText(model.plTitle);
    m_output2->setText(model.output2);
    for (std::size_t slot = 0; slot < m_cards.size(); ++slot) {
        m_holdLabels[slot]->setText(model.holdLabels[slot]);
        const QString& file = model.cardPictures[slot];
        m_cards[slot]->setPicture(file, m_pictures.picture(file));
        describeCard(m_cards[slot], model.cardNames[slot], file != Card::kCardBackFile,
                     model.holdLabels[slot] == GameTable::kHoldCaption, holdKey(slot));
    }
    // A schedule of other rows takes another layout.
    const auto sameRows = [&] {
        // The amounts are left out on purpose: a new amount only needs new text in its box, while
        // another label, box name or widest amount needs new widgets. Lists of different length
        // compare as unequal.
        return std::equal(model.paytable.begin(), model.paytable.end(), m_paytableLayout.begin(),
                          m_paytableLayout.end(), [](const auto& a, const auto& b) {
                              return a.label == b.label && a.boxName == b.boxName &&
                                     a.widest == b.widest;
                          });
    };
    // The second test is true when label and text of the note disagree: a label is there but the
    // text is empty, or a text is there but no label.
    if (!sameRows() || (m_paytableNote != nullptr) == model.paytableNote.isEmpty())
        buildPaytable(model);
    // Comes after a possible rebuild, because new boxes are empty. Boxes and lines are matched by
    // index, so the model must hold a line for every box.
    for (std::size_t row = 0; row < m_paytable.size(); ++row)
        m_paytable[row].box->setText(model.paytable[row].amount);
    if (windowTitle() != model.caption)
        setWindowTitle(model.caption);
    m_drawDeal->setText(model.drawDealCaption);
    m_stand->setText(model.standCaption);
    m_purchase->setEnabled(model.purchaseEnabled);
    m_betUp->setEnabled(model.betUpEnabled);
    m_betDn->setEnabled(model.betDnEnabled);
    m_exit->setEnabled(model.exitEnabled);
    // selectedOption must lie within 0 to 7, as it indexes the array unchecked. If the option is
    // already checked, Qt emits no signal and nothing goes back to the table.
    m_options[static_cast<std::size_t>(model.selectedOption)]->setChecked(true);
    showStopKeys();
    // Created at the first model that has hands to show and kept from then on. Later models are
    // passed on even with an empty round, so that the hands window learns of that too.
    if (!m_hands && !model.roundHands.empty())
        m_hands = new HandsWindow(this, m_game);
    if (m_hands)
        m_hands->showRound(model);
}

// The keys follow playStopped, so this must run after anything that can start or end a stop;
// showModel does it for every handler.
void GameTableWindow::showStopKeys()
{
    for (QShortcut* key : m_stopKeys)
        key->setEnabled(m_table.playStopped());
}

void GameTableWindow::setTableObserver(TableObserver* observer)
{
    // A change of observer can end a waiting stop, so the keys are brought into line at once.
    m_table.setObserver(observer);
    showStopKeys();
}

void GameTableWindow::answerStop(bool playAnyway)
{
    m_table.answerStop(playAnyway);
    showModel();
}

void GameTableWindow::setPaySchedule(const PaySchedule& schedule)
{
    m_table.setPaySchedule(schedule);
    showModel();
}

bool GameTableWindow::setHandCount(int count)
{
    // The controls are refreshed for a refused count as well, which then shows the table
    // unchanged. The caller learns of the refusal from the return value.
    const bool taken = m_table.setHandCount(count);
    showModel();
    return taken;
}

// Clicks the real button, so the call takes the same path as the mouse, showModel included. A slot
// outside 0 to 4 is ignored.
void GameTableWindow::pressCard(int slot)
{
    if (slot >= 0 && slot < static_cast<int>(m_cards.size()))
        m_cards[static_cast<std::size_t>(slot)]->click();
}

void GameTableWindow::refresh()
{
    showModel();
}

void GameTableWindow::ringBell()
{
    // There is no bell while the constructor loads the table, nor after unload.
    if (m_bell)
        m_bell->ring();
}

// Runs on behalf of m_table, with this window as the parent. The step of the hand that asked for
// it goes on with the returned value.
int GameTableWindow::runDoubleUp()
{
    return m_windows.runDoubleUp(this);
}

Money GameTableWindow::runTreasureHunt(Money stake)
{
    return m_windows.runTreasureHunt(this, stake);
}

void GameTableWindow::unload()
{
    if (m_unloaded)
        return;
    // Set before Form_Unload, so that a second close arriving while it runs returns at once. The
    // bell goes last and can still ring during the unloading.
    m_unloaded = true;
    m_table.Form_Unload();
    m_bell.reset();
}

// Any accept or reject ends here. Unloading first means that the table's closing is complete by
// the time exec returns to its caller. One close can pass through both closeEvent and done, which
// the flag in unload allows for.
void GameTableWindow::done(int result)
{
    unload();
    QDialog::done(result);
}

void GameTableWindow::closeEvent(QCloseEvent* event)
{
    // The close box closes the table at any moment, as Exit does between hands.
    unload();
    QDialog::closeEvent(event);
}

// While a stop waits for its answer, the enabled Escape shortcut takes the key before it gets
// here.
void GameTableWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close a table: only Exit and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys keep the dialog's usual behaviour, such as Return pressing the default button.
    QDialog::keyPressEvent(event);
}
