#include "coach/drillfigures.h"

#include "coach/coachtext.h"
#include "coach/drillcache.h"
#include "coach/drillchart.h"
#include "coach/drillschedule.h"
#include "coach/lifetimestats.h"

#include <QGridLayout>
#include <QLabel>

DrillFigures::DrillFigures(QString game, LifetimeStats& lifetime, QWidget* parent)
    : QWidget(parent), m_game(std::move(game)), m_lifetime(lifetime)
{
    setObjectName(QStringLiteral("DrillFigures"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(18);
    auto* title = new QLabel(QStringLiteral("Drill, all rounds"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);
    const std::array<std::pair<QString, QString>, 4> rows = {{
        {QStringLiteral("Drill hands"), QStringLiteral("DrillHands")},
        {QStringLiteral("Drill accuracy"), QStringLiteral("DrillAccuracy")},
        {QStringLiteral("Cost per hand"), QStringLiteral("DrillCost")},
        {QStringLiteral("Mistakes to learn"), QStringLiteral("DrillToLearn")},
    }};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows[row].first, this), int(row) + 1, 0);
        auto* value = new QLabel(this);
        value->setObjectName(rows[row].second);
        value->setAlignment(Qt::AlignRight);
        value->setAccessibleName(rows[row].first);
        grid->addWidget(value, int(row) + 1, 1);
        m_values[row] = value;
    }
    grid->setColumnStretch(0, 1);
    m_chart = new DrillChart(this);
    m_chart->setObjectName(QStringLiteral("DrillChart"));
    m_chart->setAccessibleName(QStringLiteral("Drill rounds"));
    m_chart->setMinimumHeight(150);
    grid->addWidget(m_chart, int(rows.size()) + 1, 0, 1, 2);
    refresh();
}

void DrillFigures::refresh()
{
    const DrillRecord& record = m_lifetime.drill(m_game);
    const QString none = QStringLiteral("–");
    m_values[0]->setText(QString::number(record.hands));
    m_values[1]->setText(
        record.hands > 0 ? CoachText::percent(double(record.right) / double(record.hands)) : none);
    m_values[2]->setText(record.hands > 0
                             ? CoachText::bets(record.costBets / double(record.hands)) +
                                   QStringLiteral(" bets")
                             : none);
    m_values[3]->setText(QString::number(DrillSchedule::toLearn(record, DrillCache::kTier)));
    m_chart->showRounds(record.rounds);
}
