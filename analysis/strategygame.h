#pragma once

#include "cards/card.h"
#include "cards/handresult.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct GameDescription;

// What the words of a strategy mean in one game: which cards are wild, which are high
// cards (those of the paying pair), and which paying hands are made of all five cards.
struct StrategyGame
{
    enum class Wild
    {
        None,
        Deuces,
        Joker
    };
    Wild wild = Wild::None;
    QString title;
    HandResult (*evaluate)(const Hand&) = nullptr;
    unsigned highRanks = 0;   // rank mask: the ranks of the paying pair
    bool lowPair = false;     // a pair can be high (paying) or low
    bool highPairRow = false; // "High Pair (Jacks or Better)" is a rule of its own
    // The bonus poker family: four Twos, Threes or Fours pay more than four Fives to Kings,
    // so that "Pair of Twos to Fours" and "Three Twos to Fours" are rules of their own.
    bool lowFours = false;
    // Double Double and Triple Double Bonus: four Aces with a Two, Three or Four, and four
    // Twos, Threes or Fours with an Ace to Four, pay more than without, so that rules hold
    // such a low kicker.
    bool lowKickers = false;
    struct Made
    {
        int code;
        QString name;
        int fewestWilds; // the wild cards the hand needs at least
        int mostWilds;
    };
    std::vector<Made> made; // the five-card paying hands, best first
    // The keys of every rule the game has words for, "Discard everything" among them: the
    // only rules a hold is matched against. Made once per game for the process.
    std::shared_ptr<const QSet<std::uint64_t>> wordedKeys;

    static StrategyGame of(const GameDescription& game);

    bool isWild(CardCode card) const
    {
        return wild == Wild::Joker ? card == Card::kJoker
                                   : wild == Wild::Deuces && Card::rankOf(card) == Card::kTwo;
    }
    int mostWilds() const { return wild == Wild::Deuces ? 4 : wild == Wild::Joker ? 1 : 0; }
    int deckSize() const { return wild == Wild::Joker ? 53 : 52; }
    // " with one Deuce", " with the Joker": the wild cards a rule's hold keeps (all of the
    // hand's); nothing in a game without them.
    QString wildSuffix(int wilds) const;
    const Made* madeOf(int code) const;
    bool hasWords(std::uint64_t key) const { return wordedKeys->contains(key); }
};
