#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The strategy tiers a player learns from, beginner to expert: each a bound on the rules
// of a card. The coach teaches them, vpcalc generates them (--tier), the generator climbs
// to the largest.
enum class StrategyTier
{
    Beginner,
    Intermediate,
    Expert,
};

namespace StrategyTiers {

struct Facts
{
    StrategyTier tier;
    const char* name; // as the settings, vpcalc and the texts write it
    int lines;        // the most rules, "Discard everything" included
};
inline constexpr std::array<Facts, 3> kAll = {{
    {StrategyTier::Beginner, "beginner", 15},
    {StrategyTier::Intermediate, "intermediate", 25},
    {StrategyTier::Expert, "expert", 40},
}};
inline constexpr int kMostLines = kAll.back().lines;
inline constexpr StrategyTier kDefault = StrategyTier::Intermediate;

inline constexpr const Facts& of(StrategyTier tier)
{
    return kAll[static_cast<std::size_t>(tier)];
}
// "intermediate".
inline QString name(StrategyTier tier)
{
    return QLatin1String(of(tier).name);
}
inline int lines(StrategyTier tier)
{
    return of(tier).lines;
}
// The tier of that name, exactly as written; none for another text.
inline std::optional<StrategyTier> byName(QStringView text)
{
    for (const Facts& facts : kAll) {
        if (text == QLatin1String(facts.name))
            return facts.tier;
    }
    return std::nullopt;
}

} // namespace StrategyTiers
