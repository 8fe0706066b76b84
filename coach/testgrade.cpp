#include "coach/testgrade.h"

#include <limits>

namespace {
// A cost that lands on a band's edge by adding up its hands' costs is still in the band.
constexpr double kEdge = 1e-12;
} // namespace

const std::array<TestGrade::Band, 6>& TestGrade::bands()
{
    static const std::array<Band, 6> kBands = {{
        {QStringLiteral("A+"), 0.001},
        {QStringLiteral("A"), 0.005},
        {QStringLiteral("B"), 0.01},
        {QStringLiteral("C"), 0.02},
        {QStringLiteral("D"), 0.05},
        {QStringLiteral("F"), std::numeric_limits<double>::infinity()},
    }};
    return kBands;
}

QString TestGrade::of(double costPerHand)
{
    for (const Band& band : bands()) {
        if (costPerHand <= band.most + kEdge)
            return band.grade;
    }
    return bands().back().grade;
}

QString TestGrade::bandText(const Band& band)
{
    if (band.most < std::numeric_limits<double>::infinity())
        return QStringLiteral("at most %1 bets a hand").arg(band.most);
    return QStringLiteral("above %1 bets a hand").arg(bands()[bands().size() - 2].most);
}
