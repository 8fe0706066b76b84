#pragma once

#include "coach/drill/confusion.h"

#include <QLabel>

class LifetimeStats;

// The drill's lifetime figures of a game in one line, for the coach's Session tab: its
// hands, how many were right, what the others cost per hand, the mistakes still to learn at
// the paytable schedule the coach teaches.
class DrillFigures final : public QLabel
{
    Q_OBJECT

public:
    DrillFigures(QString game, LifetimeStats& lifetime, QWidget* parent = nullptr);
    void refresh();
    // The schedule's key (Confusion::schedule) whose mistakes are counted: "own" at first.
    void setSchedule(const QString& schedule);

private:
    QString m_game;
    QString m_schedule = QString::fromLatin1(Confusion::kOwnSchedule);
    LifetimeStats& m_lifetime;
};
