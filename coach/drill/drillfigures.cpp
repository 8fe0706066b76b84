#include "coach/drill/drillfigures.h"

#include "coach/coachmodesetting.h"
#include "coach/coachtext.h"
#include "coach/drill/drillschedule.h"
#include "coach/lifetimestats.h"

DrillFigures::DrillFigures(QString game, LifetimeStats& lifetime, QWidget* parent)
    : QLabel(parent), m_game(std::move(game)), m_lifetime(lifetime)
{
    setObjectName(QStringLiteral("DrillFigures"));
    setAccessibleName(QStringLiteral("Drill"));
    setWordWrap(true);
    refresh();
}

void DrillFigures::setSchedule(const QString& schedule)
{
    m_schedule = schedule;
    refresh();
}

void DrillFigures::refresh()
{
    const DrillRecord& record = m_lifetime.drill(m_game);
    const int toLearn = DrillSchedule::toLearn(
        record, StrategyTiers::name(CoachModeSetting::restoreTier()), m_schedule);
    const QString mistakes = toLearn == 1 ? QStringLiteral("1 mistake to learn.")
                                          : QStringLiteral("%1 mistakes to learn.").arg(toLearn);
    const QString text =
        record.hands == 0
            ? QStringLiteral("Drill: no hands yet; %1").arg(mistakes)
            : QStringLiteral("Drill: %1 hands, %2 right, %3 bets a hand; %4")
                  .arg(record.hands)
                  .arg(CoachText::percent(double(record.right) / double(record.hands)),
                       CoachText::bets(record.costBets / double(record.hands)), mistakes);
    if (text != this->text()) {
        setText(text);
        setAccessibleDescription(text);
    }
}
