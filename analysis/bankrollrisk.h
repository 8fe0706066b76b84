#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class OptimalReturn;
struct PayScale;

// What a number of hands at the best play does to a bankroll, by dynamic programming over
// the bankroll in whole bets: hand by hand, the chance of every bankroll from the chance
// of every final hand, without simulating. A hand costs one bet and pays a whole number of
// bets; a bankroll of less than one bet before a hand is lost, and stays lost.
//
// Chances below 1e-40 at the edges of the bankrolls still possible are dropped as the hands
// go on, far too little to move any figure printed, so that the work and the memory follow
// the bankrolls that matter: the walk keeps only that live range.
class BankrollRisk
{
public:
    static constexpr int kLargest = 100'000;   // the largest bankroll and number of hands
    static constexpr int kLargestPay = 10'000; // bets: the widest step the table follows
    // The most the walk's arrays may take, in bytes: a walk that could need more is refused
    // before it starts (memoryNeeded).
    static constexpr std::int64_t kMemoryBound = 1'000'000'000;

    // One kind of final hand: what it pays in bets, whether the Treasure Hunt's chest
    // (PayScale::kChests, each one chance in ten) comes on top, and its chance.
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

    // The most bytes that the walk of `hands` hands from `bankroll` can take: its arrays over
    // the widest live range it can reach. That is at most the span from 0 to the bankroll
    // plus the hands times the largest pay, and far less when the chance of reaching the
    // span's edges is negligible, as a Chernoff bound on the steps tells before the walk.
    static std::int64_t memoryNeeded(const std::vector<HandPay>& pays, int bankroll, int hands);
    // The most hands, up to kLargest, whose walk from `bankroll` stays within kMemoryBound.
    static int mostHands(const std::vector<HandPay>& pays, int bankroll);

    // `bankroll` and `hands` from 1 to kLargest; the arrays take at most memoryNeeded().
    BankrollRisk(const std::vector<HandPay>& pays, int bankroll, int hands);

    // The chance of losing the bankroll within the hands. This and ahead() are sums of
    // rounded chances, which can pass 1 in the last digits: both are kept within [0, 1].
    double ruin() const;
    // The chance of more than the starting bankroll after the last hand.
    double ahead() const;
    // The smallest ending bankroll that at least `fraction` of the outcomes do not exceed
    // (a lost bankroll ends at 0).
    int percentile(double fraction) const;
    // The mean ending bankroll.
    double meanEnding() const;
    // The most bytes the walk's arrays took.
    std::int64_t memoryUsed() const { return m_memoryUsed; }

private:
    int m_bankroll;
    std::int64_t m_memoryUsed = 0;
    double m_ruin = 0;
    int m_low = 0;               // the chances of ending bankrolls m_low ...
    std::vector<double> m_final; // ... m_low + size - 1
};
