#pragma once

#include <QChartView>

class CoachSession;
class QBarSet;
class QValueAxis;
struct GameDescription;

// The final hands of a session by paytable row (and, in Treasure Trips, the hands that
// earned the Treasure Hunt): how often each came, beside how often best play of the same
// deals would have brought it on average.
class CoachChart : public QChartView
{
    Q_OBJECT

public:
    explicit CoachChart(const GameDescription& game, QWidget* parent = nullptr);

    void showSession(const CoachSession& session);

    // The categories top to bottom, and the bars' values in that order.
    const QStringList& categories() const { return m_categories; }
    QList<double> played() const;
    QList<double> bestPlay() const;

private:
    const GameDescription& m_game;
    QStringList m_categories; // top to bottom
    QBarSet* m_played = nullptr;
    QBarSet* m_bestPlay = nullptr;
    QValueAxis* m_hands = nullptr;
};
