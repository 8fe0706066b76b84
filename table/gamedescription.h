#pragma once

#include "app/money.h"
#include "app/sharedstate.h"
#include "app/twips.h"
#include "cards/card.h"
#include "cards/handresult.h"

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

enum class Game
{
    DeucesWild,
    JacksOrBetter,
    JokerWild,
    TreasureTrips,
    // The bonus poker family: no tables of the main menu, played at Jacks or Better's table
    // as schedules of their own hands.
    BonusPoker,
    DoubleBonus,
    DoubleDoubleBonus,
    BonusPokerDeluxe,
    TripleDoubleBonus
};

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// One row of a paytable, top to bottom.
struct PaytableRow
{
    QString label;   // "Royal Flush...."
    QString boxName; // object name of the amount box: "Royal"
    // The shared pay amount the row sets and pays; nullptr in the bonus poker family, whose
    // rows a table pays through a PaySchedule.
    Money SharedState::*payAmount;
    int multiplier;         // times the bet
    std::vector<int> codes; // the result codes the row pays
    QStringView boxFormat;  // the box's number format
    int boxWidth;           // twips

    // The label without the dots that run it up to its box: "Royal Flush".
    QString name() const { return nameOf(label); }
    static QString nameOf(QString label);
};

// A text that replaces a code's announcement for some hands of the code: Jacks or Better
// names the rank of its paying pair, Joker Wild says when the hand holds a pair of Aces,
// the bonus poker family names a four's rank and the kicker that pays with it. An entry
// asks for the pair-of-Aces mark, or for each of the ranks it gives (-1: any).
struct DetailAnnouncement
{
    int code = kNoWin;
    int pairRank = -1;       // the rank index of the paying pair, when pairOfAces is false
    bool pairOfAces = false; // the hand holds two Aces, or an Ace and the joker
    int fourRank = -1;       // the rank index of a four of a kind
    int kickerRank = -1;     // and of its kicker
    QString text;

    bool fits(const HandResult& result) const;
};

// Everything in which the games differ. One table window class and one hand state
// machine serve the four games of the main menu from these descriptions; the bonus poker
// family's describe its hands and pays for the analysis, and take the rest from Jacks or
// Better, at whose table they are played.
struct GameDescription
{
    Game game;
    QString commandName; // vpcalc's name for the game: "deuces", "jacks", "joker", "treasure"
    QString windowName;  // "DWBoard"
    QString caption;     // window title
    QString title;       // Label1
    TwipsRect titleRect;
    QString subtitleName; // empty when the game has no subtitle
    QString subtitleText;
    TwipsRect subtitleRect;
    Rgb tableColour;
    Rgb displayColour;
    int helpExitLeft;   // Help and Exit buttons
    int betLabelLeft;   // Label26 "Bet" in Frame4
    int paytableHeight; // Frame1
    // The main menu's StatFrame caption when the win/loss amount is 0 after this table.
    QString statCaptionAtZero;

    int deckSize;          // 52 or 53
    int specialRank;       // rank index with its own picture, -1 for none
    QString specialSuffix; // "W.gif", "T.gif"
    HandResult (*evaluate)(const Hand&);

    // Result codes run from kNoWin to highestCode: 9, or 10 in Deuces Wild; 11 in Bonus
    // Poker and Double Bonus, 13 in Double and Triple Double Bonus.
    static constexpr std::size_t kCodeCount = kResultCodeCount;
    int highestCode;
    // Top to bottom: nine, or in the bonus poker family a row per code.
    std::vector<PaytableRow> rows;
    ByResultCode<QString> resultTexts;                   // by code; empty for 0 and unused codes
    std::vector<DetailAnnouncement> detailAnnouncements; // tried before resultTexts
    ByResultCode<QStringView> winFormats;                // the Win box's format after a payout
    // Treasure Trips: the result codes that can hold three 3s, whose payout runs the
    // Treasure Hunt when the hand earns it. Empty in the other games.
    std::vector<int> treasureCodes;

    // The text the table announces for a result (empty for code 0): the first detail
    // announcement that fits the hand, else the code's result text.
    QString announcement(const HandResult& result) const;
    // The row that pays a result code; nullptr for 0.
    const PaytableRow* rowPaying(int code) const;
    QString pictureFileName(CardCode code) const;
    QStringView winFormat(int code) const;
    bool hasTreasureHunt() const { return !treasureCodes.empty(); }
    bool runsTreasureHunt(int code) const;
};

// The description whose `game` is `game`.
const GameDescription& gameDescription(Game game);
// Deuces Wild, Jacks or Better, Joker Wild, Treasure Trips (the main menu's order).
const std::array<Game, 4>& allGames();
// Bonus Poker, Double Bonus, Double Double Bonus, Bonus Poker Deluxe, Triple Double Bonus.
const std::array<Game, 5>& bonusFamily();
// Of every game, the main menu's and the bonus poker family; nullptr when no game has
// that command name.
const GameDescription* gameByCommandName(QStringView name);

// Every row's pay amount = the bet times the row's multiplier, top to bottom (none in the
// bonus poker family).
void SetPayAmounts(const GameDescription& game, SharedState& state);
