#pragma once

#include <QByteArray>
#include <QString>

class StrategyCard;

// The strategy card laid out to print and carry: A6 sides, four to a sheet of A4 (a page
// per side) with cut marks, so that the cuts make four cards alike; printed on both sides
// of the sheet, each card's back is behind its front. A side shows the game under the
// schedule's name with its pays as a small table, the tier, the rules (grouped by the
// number of wild cards in games with them) each with an example, the words of the
// glossary that the rules use, and the return. Type of 8 points shrinks to 7 at the least
// while that keeps the card on fewer sides; where the rules with their examples do not fit
// one side, the examples give way to the back (never the rules), and a longer card goes on
// to its back.
class PrintedCard
{
public:
    struct Content
    {
        QString schedule;         // the paytable's name: "Jacks or Better", "9/6 Jacks or Better"
        QString tier;             // "beginner"
        bool withFigures = false; // how often each rule decides and what it costs, per rule
    };

    PrintedCard(const StrategyCard& card, Content content);

    // The PDF, with `title` as its title; empty when it could not be painted.
    QByteArray pdf(const QString& title) const;

    // How the card came out: its sides, the type's size in points, and whether the
    // examples stand beside their rules or on a list of their own.
    int sides() const { return m_sides; }
    double pointSize() const { return m_pointSize; }
    bool examplesBesideRules() const { return m_examplesBeside; }

private:
    const StrategyCard& m_card;
    Content m_content;
    int m_sides = 1;
    double m_pointSize = 8;
    bool m_examplesBeside = true;
    bool m_examplesOnBack = false;
};
