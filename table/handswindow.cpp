/*
 * Shows the hands of a multi-hand round in a tool window kept beside its table. Each call of
 * showRound brings the rows in line with the display model, rebuilding them when the number of
 * hands changes and otherwise touching just the widgets whose content differs. Placement is worked
 * out from the table's frame, the screen's free area and the height the rows ask for. It is redone
 * when a round is shown, when the window appears and, through an event filter on the table, when
 * the table moves or is resized.
 */
#include "table/handswindow.h"

#include "app/moneyformat.h"
#include "app/uifont.h"
#include "cards/card.h"
#include "table/gamedescription.h"
#include "table/tabledisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Hands");
const QString kHandName = QStringLiteral("Hand %1");
const QString kAtTheTable = QStringLiteral("On the table");
const QString kTotal = QStringLiteral("Total of %1 hands");
// The widest win a row or the total shows: ten hands of the largest pay at the top bet.
const QString kWidestWin = QStringLiteral("$8,888,888.88");
constexpr int kRowMargin = 2;
constexpr int kSpacing = 6;
constexpr int kCardGap = 3;

// What a screen reader hears of a hand's row.
QString spokenRow(std::size_t hand, const TableDisplay::RoundHand& line)
{
    const QString name = kHandName.arg(hand + 1);
    // A win text marks the hand as settled, even a losing one: with no result beside it the row
    // reads "Hand 3: no win". Without a win text the draw is still to come, and the row tells what
    // is held.
    if (!line.win.isEmpty()) {
        return line.result.isEmpty()
                   ? QStringLiteral("%1: no win").arg(name)
                   : QStringLiteral("%1: %2, wins %3").arg(name, line.result, line.win);
    }
    if (hand == 0)
        return QStringLiteral("%1: %2").arg(name, kAtTheTable.toLower());
    QStringList held;
    // A slot showing the card back is not held, so just the face-up cards are named.
    for (std::size_t slot = 0; slot < line.cardPictures.size(); ++slot) {
        if (line.cardPictures[slot] != Card::kCardBackFile)
            held << line.cardNames[slot];
    }
    return held.isEmpty()
               ? QStringLiteral("%1: no card held").arg(name)
               : QStringLiteral("%1: holds %2").arg(name, held.join(QStringLiteral(", ")));
}

QLabel* textLabel(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Refreshes come often and mostly repeat what is shown; comparing first leaves an unchanged label
// alone.
void setIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

void nameIfChanged(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

// The flags, the show attribute and the focus policy together keep the keyboard with the table
// when this window appears. The table is also the parent, so it owns the window and m_table needs
// no cleanup here.
HandsWindow::HandsWindow(QWidget* table, const GameDescription& game)
    : QWidget(table, Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint),
      m_table(table), m_pictures(table->devicePixelRatioF(), kCardSize)
{
    setObjectName(QStringLiteral("HandsWindow"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(UiFont::smallBold());
    // The table's own colours: its cloth behind, white text.
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor(game.tableColour.red, game.tableColour.green, game.tableColour.blue));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    // Measured after setFont, since font() must already be the one the labels inherit. The
    // two-digit "Hand 10" gives the name column its width; fixed name and win columns keep the
    // rows aligned with each other and with the total.
    const QFontMetrics metrics(font());
    m_nameWidth = metrics.horizontalAdvance(kHandName.arg(10)) + kSpacing;
    m_winWidth = metrics.horizontalAdvance(kWidestWin) + kSpacing;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("HandsScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_scroll);

    m_rowsArea = new QWidget(m_scroll);
    m_rowsLayout = new QVBoxLayout(m_rowsArea);
    m_rowsLayout->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    m_rowsLayout->setSpacing(kRowMargin);

    m_total = new QWidget(m_rowsArea);
    m_total->setObjectName(QStringLiteral("HandsTotal"));
    auto* totalLayout = new QHBoxLayout(m_total);
    totalLayout->setContentsMargins(0, kRowMargin, 0, kRowMargin);
    totalLayout->setSpacing(0);
    m_totalLabel = textLabel(m_total, QStringLiteral("HandsTotalText"), Qt::AlignRight);
    m_totalWin = textLabel(m_total, QStringLiteral("HandsTotalWin"), Qt::AlignRight);
    m_totalWin->setFixedWidth(m_winWidth);
    totalLayout->addWidget(m_totalLabel, 1);
    totalLayout->addWidget(m_totalWin);
    m_rowsLayout->addWidget(m_total);
    // The stretch stays last and takes up spare height, so the rows and the total keep to the top.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_rowsArea);
    // The window's cloth shows through the scrolling area.
    m_scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the widget's background filling on.
    m_rowsArea->setAutoFillBackground(false);

    m_table->installEventFilter(this);
}

// Builds the widgets of one line; hand counts from 0, the shown number from 1. On Hand 1's line
// the card pointers stay null, which showRound relies on to skip them. The caller puts the row
// into the layout.
HandsWindow::Row HandsWindow::makeRow(std::size_t hand)
{
    const QString number = QString::number(hand + 1);
    Row made;
    made.row = new QWidget(m_rowsArea);
    made.row->setObjectName(QStringLiteral("HandRow") + number);
    auto* layout = new QHBoxLayout(made.row);
    layout->setContentsMargins(0, kRowMargin, 0, kRowMargin);
    layout->setSpacing(0);
    QLabel* name = textLabel(made.row, QStringLiteral("HandName") + number, Qt::AlignLeft);
    name->setText(kHandName.arg(number));
    name->setFixedWidth(m_nameWidth);
    layout->addWidget(name);
    // Five cards, the four gaps between them and the space after the last: 5 * 30 + 4 * 3 + 6 =
    // 168 pixels. Hand 1's text gets the same width, so the results of all lines start at one
    // place.
    const int cardsWidth = 5 * kCardSize.width() + 4 * kCardGap + kSpacing;
    if (hand == 0) {
        // Hand 1's cards are the table's own.
        QLabel* onTable = textLabel(made.row, QStringLiteral("HandCards1"), Qt::AlignLeft);
        onTable->setText(kAtTheTable);
        onTable->setFixedWidth(cardsWidth);
        layout->addWidget(onTable);
    } else {
        for (std::size_t slot = 0; slot < made.cards.size(); ++slot) {
            auto* card = new QLabel(made.row);
            card->setObjectName(QStringLiteral("HandCard%1_%2").arg(number).arg(slot));
            card->setFixedSize(kCardSize);
            made.cards[slot] = card;
            layout->addWidget(card);
            layout->addSpacing(slot + 1 < made.cards.size() ? kCardGap : kSpacing);
        }
    }
    made.result = textLabel(made.row, QStringLiteral("HandResult") + number, Qt::AlignLeft);
    made.win = textLabel(made.row, QStringLiteral("HandWin") + number, Qt::AlignRight);
    made.win->setFixedWidth(m_winWidth);
    layout->addWidget(made.result, 1);
    layout->addWidget(made.win);
    // Hand 1's line is as tall as the rows of cards, so that all lines keep one pitch.
    made.row->setFixedHeight(kCardSize.height() + 2 * kRowMargin);
    return made;
}

// Deleting a row's widget also deletes its labels and takes it out of the layout. Clearing m_rows
// drops the remembered picture files with them, so showRound fills the new, blank cards again.
void HandsWindow::buildRows(std::size_t hands)
{
    for (Row& row : m_rows)
        delete row.row;
    m_rows.clear();
    for (std::size_t hand = 0; hand < hands; ++hand) {
        m_rows.push_back(makeRow(hand));
        // Inserting at the hand's own index keeps the rows in order and above the total and the
        // stretch, which are already in the layout.
        m_rowsLayout->insertWidget(int(hand), m_rows.back().row);
    }
    m_totalLabel->setText(kTotal.arg(hands));
}

void HandsWindow::showRound(const TableDisplay& model)
{
    if (model.roundHands.empty()) {
        hide();
        return;
    }
    if (m_rows.size() != model.roundHands.size())
        buildRows(model.roundHands.size());
    for (std::size_t hand = 0; hand < m_rows.size(); ++hand) {
        Row& row = m_rows[hand];
        const TableDisplay::RoundHand& line = model.roundHands[hand];
        for (std::size_t slot = 0; slot < row.cards.size(); ++slot) {
            QLabel* card = row.cards[slot];
            // The file name last shown decides whether a card is redrawn; picture and spoken name
            // change together.
            if (!card || row.shownFiles[slot] == line.cardPictures[slot])
                continue;
            row.shownFiles[slot] = line.cardPictures[slot];
            card->setPixmap(m_pictures.picture(line.cardPictures[slot]));
            nameIfChanged(card, line.cardNames[slot]);
        }
        setIfChanged(row.result, line.result);
        setIfChanged(row.win, line.win);
        nameIfChanged(row.row, spokenRow(hand, line));
    }
    setIfChanged(m_totalWin, model.roundTotal);
    const QString total = kTotal.arg(m_rows.size());
    nameIfChanged(m_total, model.roundTotal.isEmpty()
                               ? QStringLiteral("%1: after the draw").arg(total)
                               : QStringLiteral("%1: %2").arg(total, model.roundTotal));
    // With the table hidden the rows are still brought up to date, but the window stays out of
    // sight.
    if (m_table->isVisible()) {
        place();
        show();
    }
}

// Watches the table without consuming its events: they go on to the base class and then to the
// table itself.
bool HandsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table) {
        switch (event->type()) {
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (isVisible())
                place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HandsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame's size is known once the window is shown.
    place();
}

// Sets size and position together. The border is the difference between outer and inner size;
// before the first showing it may not be known yet, which is why showEvent calls this again.
void HandsWindow::place()
{
    const QRect tableFrame = m_table->frameGeometry();
    const QSize border = frameGeometry().size() - size();
    const int rows = m_rowsArea->sizeHint().height();
    // The distance from one row to the next: 40 + 2 * 2 + 2 = 46 pixels. The minimum below is thus
    // at most 2 * 6 + 3 * 46 = 150.
    const int rowPitch = kCardSize.height() + 2 * kRowMargin + m_rowsLayout->spacing();
    // At the least Hand 1, one other hand and the total in sight.
    const int minimum = std::min(rows, 2 * kSpacing + 3 * rowPitch);
    const QRect outer = placed(tableFrame, QSize(tableFrame.width(), rows + border.height()),
                               m_table->screen()->availableGeometry(), minimum + border.height());
    // placed works with outer sizes while setFixedSize takes the inner one, so the border comes
    // off; move takes the frame's corner as it is.
    setFixedSize(outer.size() - border);
    move(outer.topLeft());
}

QRect HandsWindow::placed(const QRect& tableFrame, QSize outer, const QRect& room,
                          int minimumHeight)
{
    // The inner max keeps the upper bound from falling below the lower one, which clamp forbids,
    // when the window is wider than the room.
    const int left = std::clamp(tableFrame.left(), room.left(),
                                std::max(room.left(), room.right() + 1 - outer.width()));
    // QRect::bottom() is the last row inside the rectangle, so both differences are exact free
    // heights. In a room of rows 0 to 1079 with the table on rows 300 to 799, above is 300 and
    // below 280: a height of 250 goes above at row 50, while 400 fits neither side and becomes 300
    // at the top, scrolling.
    const int above = tableFrame.top() - room.top();
    const int below = room.bottom() - tableFrame.bottom();
    if (outer.height() <= above)
        return {QPoint(left, tableFrame.top() - outer.height()), outer};
    if (outer.height() <= below)
        return {QPoint(left, tableFrame.bottom() + 1), outer};
    if (std::max(above, below) >= minimumHeight) {
        if (above >= below)
            return {left, room.top(), outer.width(), above};
        return {left, tableFrame.bottom() + 1, outer.width(), below};
    }
    return {left, room.top(), outer.width(), std::min(minimumHeight, outer.height())};
}
