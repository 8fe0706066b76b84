/*
 * Lays out a grid of figures with one column for the session in play and one for all sessions, and
 * fills it on request. The constructor makes the labels once, in the order of its rows array, and
 * showFigures writes to them by position, so the two must change together. The page does not watch
 * the figures: a change appears at the next showFigures. LifetimeStats is held by reference and
 * has to outlive the page.
 */
#include "coach/sessionpage.h"

#include "coach/coachfigures.h"
#include "coach/coachsession.h"
#include "coach/coachtext.h"
#include "coach/drill/drillfigures.h"
#include "coach/lifetimestats.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// Stands where there is nothing to divide by; 0% would read as a real result.
const QString kNoFigure = QStringLiteral("\u2013");

const QString kActualTip = QStringLiteral(
    "What the paytable paid for the final hands, with the Treasure Hunt's bonus, per bet.\n"
    "Double Up is a fair double-or-nothing gamble: the coach counts each hand's paytable win,\n"
    "not the gamble.");

const QString kRoundsTip = QStringLiteral(
    "A round is one deal of several hands at once, with one hold for them all: the mistakes,\n"
    "their cost in bets, the accuracy and the returns of the holds count rounds; the money\n"
    "and the actual return count every hand.");

// Callers choose the horizontal side, and the vertical centring is added here for all. The object
// name makes the label findable from outside, as with findChild.
QLabel* figureLabel(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// Every hand played, and where some round played more than one the rounds they make:
// "110 in 104 rounds".
QString handsOf(const CoachFigures& figures)
{
    const QString hands = QString::number(figures.allHands());
    if (figures.otherHands == 0)
        return hands;
    // The field hands counts rounds here, so it picks the singular: three hands dealt at once read
    // "3 in 1 round".
    return QStringLiteral("%1 in %2 %3")
        .arg(hands, QString::number(figures.hands),
             figures.hands == 1 ? QStringLiteral("round") : QStringLiteral("rounds"));
}

// The caller has worked out perBet before this runs, even with no hand played; the test decides
// whether it is shown.
QString percentOrNone(const CoachFigures& figures, double perBet)
{
    return figures.hands > 0 ? CoachText::percent(perBet) : kNoFigure;
}

} // namespace

SessionPage::SessionPage(const QString& game, LifetimeStats& lifetime, QWidget* parent)
    : QWidget(parent), m_game(game), m_lifetime(lifetime)
{
    setObjectName(QStringLiteral("Session"));
    setAccessibleName(QStringLiteral("Session"));
    // Where a long verdict leaves the page less than the figures' height, they scroll rather
    // than overlap.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the figures follow the width of the page. Otherwise they would keep their preferred
    // size, and the stretching column below would have no spare width to take up.
    scroll->setWidgetResizable(true);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
    auto* figures = new QWidget(scroll);
    auto* grid = new QGridLayout(figures);
    // Close to the tabs and the bottom edge, so that the figures fit beside a long verdict.
    grid->setContentsMargins(8, 4, 8, 2);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(18);
    grid->addWidget(new QLabel(QStringLiteral("This session"), figures), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("All sessions"), figures), 0, 2, Qt::AlignRight);

    // Each row's name, and the object names of its values ("SessionHands", "LifetimeHands").
    const std::array<std::pair<QString, QString>, kFigureRows> rows = {{
        {QStringLiteral("Hands"), QStringLiteral("Hands")},
        {QStringLiteral("Mistakes"), QStringLiteral("Mistakes")},
        {QStringLiteral("Cost of mistakes"), QStringLiteral("Cost")},
        {QStringLiteral("In money"), QStringLiteral("CostMoney")},
        {QStringLiteral("Accuracy"), QStringLiteral("Accuracy")},
        {QStringLiteral("Your holds return"), QStringLiteral("Played")},
        {QStringLiteral("Best play returns"), QStringLiteral("Best")},
        {QStringLiteral("Actual return"), QStringLiteral("Actual")},
    }};
    for (std::size_t row = 0; row < kFigureRows; ++row) {
        // Grid row 0 holds the column headings, so the figures start at row 1.
        const int line = static_cast<int>(row) + 1;
        const auto& [title, key] = rows[row];
        auto* name = new QLabel(title, figures);
        grid->addWidget(name, line, 0);
        m_thisSession[row] = figureLabel(figures, "Session" + key, Qt::AlignRight);
        m_allSessions[row] = figureLabel(figures, "Lifetime" + key, Qt::AlignRight);
        // A value such as "3" tells a screen reader neither its row nor its column, so the
        // description names both.
        m_thisSession[row]->setAccessibleDescription(title + QStringLiteral(", this session"));
        m_allSessions[row]->setAccessibleDescription(title + QStringLiteral(", all sessions"));
        grid->addWidget(m_thisSession[row], line, 1);
        grid->addWidget(m_allSessions[row], line, 2);
        // Found by key rather than by position, so the tooltip stays with its row if the rows are
        // reordered.
        if (key == QLatin1String("Actual")) {
            for (QLabel* label : {name, m_thisSession[row], m_allSessions[row]})
                label->setToolTip(kActualTip);
        }
    }
    // The titles' column takes the spare width and keeps the values to the right. The empty row 9
    // takes the spare height and pushes row 10, with the drill's line and Clear, to the bottom.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(static_cast<int>(kFigureRows) + 1, 1);

    auto* clear = new QPushButton(QStringLiteral("Clear"), figures);
    clear->setObjectName(QStringLiteral("Clear"));
    clear->setToolTip(QStringLiteral("Empties this session; asks before the lifetime figures"));
    // The click is passed on as a signal; the page itself empties nothing, and the figures stay
    // until showFigures is called again.
    connect(clear, &QPushButton::clicked, this, &SessionPage::clearClicked);
    grid->addWidget(clear, static_cast<int>(kFigureRows) + 2, 2, Qt::AlignRight);
    m_drillFigures = new DrillFigures(m_game, m_lifetime, figures);
    grid->addWidget(m_drillFigures, static_cast<int>(kFigureRows) + 2, 0, 1, 2);
    // Comes after the layout is set: a widget that gets its layout after setWidget would not show
    // in the scroll area.
    scroll->setWidget(figures);
}

void SessionPage::showFigures(const CoachSession& session, const QString& statsKey)
{
    m_drillFigures->refresh();
    const CoachFigures& figures = session.figures();
    // A named local, because the loop below takes its address and the actual return at the end
    // needs it again.
    const CoachFigures lifetime = m_lifetime.of(statsKey);
    // One body fills both columns, so they cannot differ in format. The positions 0 to 6 are those
    // of the constructor's rows.
    for (const auto& [labels, shown] :
         {std::pair{&m_thisSession, &figures}, std::pair{&m_allSessions, &lifetime}}) {
        (*labels)[0]->setText(handsOf(*shown));
        (*labels)[0]->setToolTip(shown->otherHands > 0 ? kRoundsTip : QString());
        (*labels)[1]->setText(QString::number(shown->mistakes));
        (*labels)[2]->setText(CoachText::bets(shown->costBets) + QStringLiteral(" bets"));
        (*labels)[3]->setText(CoachText::money(shown->cost));
        (*labels)[4]->setText(percentOrNone(*shown, shown->accuracy()));
        (*labels)[5]->setText(percentOrNone(*shown, shown->playedReturn()));
        (*labels)[6]->setText(percentOrNone(*shown, shown->bestReturn()));
    }
    // Tested by the money wagered and not by hands, since lifetime figures from an older file can
    // have hands but no wagers. It stands outside the loop because this session's wagers come from
    // the CoachSession, not from its figures.
    m_thisSession[7]->setText(
        session.wagered() > Money() ? CoachText::percent(session.actualReturn()) : kNoFigure);
    m_allSessions[7]->setText(
        lifetime.wagered > Money() ? CoachText::percent(lifetime.actualReturn()) : kNoFigure);
}
