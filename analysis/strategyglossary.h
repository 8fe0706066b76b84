#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct StrategyGame;

// The words of the strategy rules that a player needs explained, each explained once in
// one table (strategyglossary.cpp): vpcalc's help, the coach's Strategy tab and the
// printed card all show it. A word new to the rules is added to the table and is then
// shown everywhere.
namespace StrategyGlossary {

struct Entry
{
    QString term;    // "gaps"
    QString games;   // the games it is said of, as the help names them; empty for all
    QString meaning; // a sentence or two
    // The words of rules that it explains, matched anywhere in a rule's text.
    QRegularExpression words;
    // Whether the entry speaks of this game.
    bool (*appliesTo)(const StrategyGame& game);
};

const std::vector<Entry>& entries();

// The entries of `game` whose words the rules' texts use, in the table's order.
std::vector<const Entry*> usedBy(const QStringList& ruleTexts, const StrategyGame& game);

// Every entry, for the help: "  term (games): meaning", wrapped at `width` columns with
// the lines after the first indented.
QString helpText(int width);

} // namespace StrategyGlossary
