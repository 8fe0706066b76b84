#pragma once

#include "app/money.h"

#include <QWidget>

#include <array>

class CoachSession;
class DrillFigures;
class LifetimeStats;
class QLabel;
struct CoachFigures;

// The coach's Session tab: the figures of this session beside those of all sessions of the
// game (hands, with the rounds they make where a round played several, mistakes and their
// cost, accuracy, the returns of the holds played, of best play and actual), the drill's
// line, and Clear.
class SessionPage final : public QWidget
{
    Q_OBJECT

public:
    SessionPage(const QString& game, LifetimeStats& lifetime, QWidget* parent = nullptr);

    // `statsKey`: where the lifetime figures of the session's game and schedule are kept
    // (CoachSchedule::statsKey).
    void showFigures(const CoachSession& session, const QString& statsKey);
    DrillFigures* drillFigures() const { return m_drillFigures; }

signals:
    void clearClicked();

private:
    QString m_game;
    LifetimeStats& m_lifetime;
    DrillFigures* m_drillFigures = nullptr;
    // The figures' values by row (hands, mistakes, cost in bets and in money, accuracy, your
    // holds, best play, actual): this session's and those of all sessions of the game.
    static constexpr std::size_t kFigureRows = 8;
    std::array<QLabel*, kFigureRows> m_thisSession{};
    std::array<QLabel*, kFigureRows> m_allSessions{};
};
