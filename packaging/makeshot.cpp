// makeshot: the screenshot that software centres show, a Jacks or Better table with a
// hand dealt and four cards held.
//   makeshot FILE
// Run in the game folder, where the table finds its card pictures and its bell.

#include "app/modalwindows.h"
#include "app/sharedstate.h"
#include "cards/card.h"
#include "cards/randomsource.h"
#include "cards/suit.h"
#include "table/gamedescription.h"
#include "table/gametablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {
// Deals the given cards in order: each number lands in the middle of its card's share.
class FixedDeal final : public RandomSource
{
public:
    FixedDeal(std::vector<CardCode> codes, int deckSize)
        : m_codes(std::move(codes)), m_deckSize(deckSize)
    {
    }
    double nextUniform() override
    {
        const CardCode code = m_codes[m_next++ % m_codes.size()];
        return (code + 0.5) / m_deckSize;
    }

private:
    std::vector<CardCode> m_codes;
    int m_deckSize;
    std::size_t m_next = 0;
};
} // namespace

int main(int argc, char* argv[])
{
    // Painted off screen: the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeshot FILE\n");
        return 2;
    }

    const GameDescription& game = gameDescription(Game::JacksOrBetter);
    // Four to a royal flush in Hearts, and a stray Four of Spades (rank index 3).
    constexpr int hearts = static_cast<int>(Suit::Hearts);
    constexpr int spades = static_cast<int>(Suit::Spades);
    FixedDeal deal({Card::codeOf(Card::kKing, hearts), Card::codeOf(Card::kQueen, hearts),
                    Card::codeOf(Card::kJack, hearts), Card::codeOf(Card::kTen, hearts),
                    Card::codeOf(3, spades)},
                   game.deckSize);
    SharedState state;
    state.gBetUnit = Money::fromCents(100);
    state.gWinLoss = Money::fromCents(25000);
    ModalWindows windows(deal);
    GameTableWindow table(game, state, deal, windows);
    table.show();
    table.findChild<QPushButton*>(QStringLiteral("DrawDeal"))->click();
    for (int slot = 0; slot < 4; ++slot)
        table.findChild<QAbstractButton*>(QStringLiteral("Card%1").arg(slot))->click();
    const bool saved = table.grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    table.close();
    if (!saved)
        std::fprintf(stderr, "makeshot: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
