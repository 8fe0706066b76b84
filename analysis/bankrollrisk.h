#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class OptimalReturn;
struct PayScale;

// What a number of hands at the best play does to a bankroll, by dynamic programming over
// the bankroll in whole bets: hand by hand, the chance of every bankroll from the chance
// of every final hand, without simulating. A hand costs one bet and pays a whole number of
// bets; a bankroll of less than one bet before a hand is lost, and stays lost. The hands
// may also come in rounds of several hands dealt at once (RoundPays), a round costing a
// bet a hand: a bankroll then needs the whole stake of a round to play it.
//
// Chances below 1e-40 at the edges of the bankrolls still possible are dropped as the hands
// go on, far too little to move any figure printed, so that the work and the memory follow
// the bankrolls that matter: the walk keeps only that live range.
//
// A round of several hands can pay many times the largest pay at once (a Royal Flush on
// every hand), and the bankrolls that climb that far are a small chance spread over a range
// many times wider than the rest. The ceiling is an ending that by Cantelli's inequality at
// most 1 in 26 of the walks pass; where a bankroll is so far above it that the rounds left
// cannot take it back down (a stake a round, or by a bound on the sums of the steps, but
// with a chance below 1e-40), it can neither be lost nor change a percentile up to the
// 95th: the walk then only keeps its chance and its mean ending. With one hand a round
// every bankroll is followed to the end, so that any percentile can be read.
class BankrollRisk
{
public:
    static constexpr int kLargest = 100'000;   // the largest bankroll and number of hands
    static constexpr int kLargestPay = 10'000; // bets: the widest pay of a hand
    // The most the walk's arrays may take, in bytes: a walk that could need more is refused
    // before it starts (memoryNeeded).
    static constexpr std::int64_t kMemoryBound = 1'000'000'000;
    // The highest fraction percentile() reads exactly in every walk.
    static constexpr double kHighestPercentile = 0.95;

    // One kind of final hand, or of a round's hands: what it pays in bets, whether the
    // Treasure Hunt's chest (PayScale::kChests, each one chance in ten) comes on top, and its
    // chance.
    struct HandPay
    {
        int bets = 0;
        bool treasureHunt = false;
        double chance = 0;
    };
    // Whether the walk can follow a pay (in thousandths of the bet, PayScale): a whole
    // number of bets up to kLargestPay.
    static bool followsPay(std::int64_t pay);
    // The final hands of the best play for a paytable, or nullopt when some hand's pay is
    // one that the walk cannot follow.
    static std::optional<std::vector<HandPay>> payTable(const OptimalReturn& figures);

    // The most bytes that the walk of `hands` rounds of `stake` hands each from `bankroll`
    // can take: its arrays over the widest live range it can reach. That is at most the span
    // from 0 to the bankroll plus the rounds times the largest pay, and far less when the
    // chance of reaching the span's edges is negligible, as a Chernoff bound on the steps
    // tells before the walk, or when the ceiling cuts the range.
    static std::int64_t memoryNeeded(const std::vector<HandPay>& pays, int bankroll, int hands,
                                     int stake = 1);
    // The most rounds, up to kLargest, whose walk from `bankroll` stays within kMemoryBound.
    static int mostHands(const std::vector<HandPay>& pays, int bankroll, int stake = 1);

    // `bankroll` and `hands` (rounds) from 1 to kLargest, `stake` the hands of a round and
    // the bets it costs; the arrays take at most memoryNeeded(). `workers` threads share
    // the rounds whose steps cover many bankrolls; the figures are the same for any number.
    BankrollRisk(const std::vector<HandPay>& pays, int bankroll, int hands, int stake = 1,
                 int workers = 1);

    // The chance of losing the bankroll within the hands. This and ahead() are sums of
    // rounded chances, which can pass 1 in the last digits: both are kept within [0, 1].
    double ruin() const;
    // The chance of more than the starting bankroll after the last hand.
    double ahead() const;
    // The smallest ending bankroll that at least `fraction` of the outcomes do not exceed
    // (a lost bankroll ends at 0); in rounds of several hands, for fractions up to
    // kHighestPercentile.
    std::int64_t percentile(double fraction) const;
    // The mean ending bankroll.
    double meanEnding() const;
    // The most bytes the walk's arrays took.
    std::int64_t memoryUsed() const { return m_memoryUsed; }

private:
    int m_bankroll;
    std::int64_t m_memoryUsed = 0;
    double m_ruin = 0;
    double m_above = 0;          // the chance of the bankrolls left above the ceiling
    double m_aboveEnding = 0;    // their mean ending times that chance
    std::int64_t m_low = 0;      // the chances of ending bankrolls m_low ...
    std::vector<double> m_final; // ... m_low + size - 1
};
