#pragma once

#include <QWidget>

#include <array>

class DrillChart;
class LifetimeStats;
class QLabel;

// The drill's lifetime figures of a game, for the coach's Session tab: its hands, how
// many were right, what the others cost per hand, the mistakes still to learn, and the
// chart of its last rounds.
class DrillFigures final : public QWidget
{
    Q_OBJECT

public:
    DrillFigures(QString game, LifetimeStats& lifetime, QWidget* parent = nullptr);
    void refresh();

private:
    QString m_game;
    LifetimeStats& m_lifetime;
    // Hands, accuracy, cost per hand, to learn.
    std::array<QLabel*, 4> m_values{};
    DrillChart* m_chart = nullptr;
};
