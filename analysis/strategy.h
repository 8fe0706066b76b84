#pragma once

#include "analysis/strategyrule.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct StrategyGame;

// A strategy: rules best first, the first that a dealt hand fits decides its hold, and
// "Discard everything" last so that every hand has one. Its text is one rule a line;
// "#" starts a comment, and blank lines and comments are passed over.
struct Strategy
{
    std::vector<StrategyRule> rules;
    // The text ended before "Discard everything", which was added.
    bool discardAdded = false;

    // The strategy of a text, or nothing with a one-line reason naming the line.
    static std::optional<Strategy> read(QStringView text, const StrategyGame& game, QString& error);
    // The rules' texts, one a line.
    QStringList texts(const StrategyGame& game) const;
};
