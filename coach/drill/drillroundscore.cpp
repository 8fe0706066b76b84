#include "coach/drill/drillroundscore.h"

#include "coach/coachtext.h"

void DrillRoundScore::add(const DrillAnswer& answer)
{
    ++m_round.hands;
    if (answer.right) {
        ++m_round.right;
        return;
    }
    m_round.costBets += answer.costBets();
    if (!m_costliest || answer.costBets() > m_costliest->costBets())
        m_costliest = answer;
}

QString DrillRoundScore::text() const
{
    if (m_round.hands == 0)
        return QStringLiteral("Round: no hands yet of %1").arg(DrillRecord::kRoundHands);
    return QStringLiteral("Round: %1 of %2 hands, %3 right, accuracy %4, cost per hand %5 bets")
        .arg(m_round.hands)
        .arg(DrillRecord::kRoundHands)
        .arg(m_round.right)
        .arg(CoachText::percent(double(m_round.right) / m_round.hands),
             CoachText::bets(m_round.costBets / m_round.hands));
}

QString DrillRoundScore::summary(const std::vector<DrillRound>& rounds) const
{
    const auto accuracy = [](const DrillRound& round) {
        return CoachText::percent(double(round.right) / round.hands);
    };
    const auto perHand = [](const DrillRound& round) {
        return CoachText::bets(round.costBets / round.hands);
    };
    QString text = QStringLiteral("Round over: %1 of %2 right (%3), cost per hand %4 bets")
                       .arg(m_round.right)
                       .arg(m_round.hands)
                       .arg(accuracy(m_round), perHand(m_round));
    if (rounds.size() >= 2) {
        const DrillRound& before = rounds[rounds.size() - 2];
        text += QStringLiteral("; the round before, %1 right (%2), %3 bets")
                    .arg(before.right)
                    .arg(accuracy(before), perHand(before));
    }
    text += u'.';
    if (m_costliest)
        text += QStringLiteral(" Costliest: %1, held %2, %3 bets.")
                    .arg(CoachText::hand(m_costliest->dealt),
                         CoachText::heldCards(m_costliest->dealt, m_costliest->playedSlots),
                         CoachText::bets(m_costliest->costBets()));
    return text;
}
