#pragma once

#include "coach/drill/drillrecord.h"

#include <QStringList>

#include <optional>

// Spaced repetition over one game's confusions at one paytable schedule, kept in the game's
// DrillRecord. A mistake puts
// its confusion in box 1; a right answer to a hand dealt for it moves it up one box, a
// wrong one sends it back to box 1. Box n is due again after 2^(n - 1) drill hands; right
// in the last box, it is learned and leaves the schedule until the mistake is made again.
class DrillSchedule
{
public:
    // `schedule`: "own", or a paytable's pays as --pays takes them (Confusion::schedule).
    explicit DrillSchedule(DrillRecord& record,
                           QString schedule = QString::fromLatin1(Confusion::kOwnSchedule));

    // A mistake at the table or in the drill. At most kMostConfusions are kept: the
    // learned go first, then the oldest.
    void mistake(const QString& tier, const QString& best, const QString& played);
    // A drill hand answered, dealt for `dealtFor` (a confusion of the schedule) or for none;
    // a wrong answer's own confusion is then given to mistake() by the caller.
    void answered(const std::optional<Confusion>& dealtFor, bool right, double costBets);
    // A round of the drill finished: the last kKeptRounds are kept.
    void finishRound(const DrillRound& round);

    // The confusions of `tier` due now whose rules are among `rules` (the tier's words as
    // it is now; "no rule" always is): the earliest due first, then the lower box, then
    // the older.
    std::vector<Confusion> due(const QString& tier, const QStringList& rules) const;
    // The confusions of `tier` at `schedule` still to learn.
    static int toLearn(const DrillRecord& record, const QString& tier,
                       const QString& schedule = QString::fromLatin1(Confusion::kOwnSchedule));

private:
    Confusion* find(const Confusion::Key& key);
    // The age stamp of a confusion made now.
    std::int64_t nextSerial();
    void trim();

    DrillRecord& m_record;
    QString m_schedule;
};
