#pragma once

#include <QString>

#include <array>

// The grade of a Test run from what its holds gave away against best play, in bets a hand:
// A+ at most 0.001, A at most 0.005, B 0.01, C 0.02, D 0.05, F above.
struct TestGrade
{
    struct Band
    {
        QString grade;
        double most; // the largest cost per hand of the band; F has none
        bool operator==(const Band&) const = default;
    };
    // Best first; F, the last, takes every cost above D's.
    static const std::array<Band, 6>& bands();
    static QString of(double costPerHand);
    // "at most 0.001 bets a hand", "above 0.05 bets a hand".
    static QString bandText(const Band& band);
};
