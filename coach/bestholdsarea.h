#pragma once

#include "coach/coachmodesetting.h"

#include <QStackedWidget>

class CoachSession;
class QTreeWidget;
class QTreeWidgetItem;

// The best holds of the deal on the table, as many as are listed with their values in bets
// and at the bet, the hold set on the table marked (and added below where it is not among
// them); during a practice stop, in their place, the stop's two buttons.
class BestHoldsArea final : public QStackedWidget
{
    Q_OBJECT

public:
    static constexpr int kListed = 5;

    explicit BestHoldsArea(QWidget* parent = nullptr);

    // The session's holds as the mode shows them: in Advice at once, else after the draw.
    void showHolds(const CoachSession& session, CoachMode mode);
    // The stop's buttons in the list's place, or the list back.
    void showStop(bool stopped);
    bool stopShown() const;

signals:
    void changeHold();
    void drawAnyway();

private:
    QWidget* buildStopPanel();
    void showRow(const CoachSession& session, QTreeWidgetItem* item, int place, bool yours);

    QTreeWidget* m_holds = nullptr;
    QWidget* m_stopButtons = nullptr;
};
