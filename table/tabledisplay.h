#pragma once

#include <QString>

#include <array>
#include <vector>

// What a game table shows: the text of every box and label that changes, the captions of
// the two big buttons, which buttons are enabled, the picture on each card button and the
// card in words, and the selected purchase option. The window copies it into its controls.
struct TableDisplay
{
    QString credit;
    QString bet;
    QString win;
    QString last;
    QString totPurchased;
    QString totWinGame;
    QString profLoss;
    QString plTitle;
    QString output2;
    std::array<QString, 5> holdLabels; // Card0Ind to Card4Ind
    // The paytable as the table pays it, top to bottom: the game's own nine rows, or the
    // rows of the schedule the coach chose, with a note where its wins are rounded.
    struct PaytableLine
    {
        QString label;
        QString boxName;
        QString amount;
        QString widest; // the amount at the highest bet, which the box must hold
    };
    std::vector<PaytableLine> paytable;
    bool ownPaytable = true;
    QString paytableNote;
    QString caption; // the window's title: the game's, with the schedule's name after it
    std::array<QString, 5> cardPictures; // bare file names on Card0 to Card4
    std::array<QString, 5> cardNames;    // the same cards in words, for screen readers
    // A round of more than one hand, as the Hands window shows it; empty while the table
    // plays one hand. Hand 1 is the table's own; the others show their held cards as soon
    // as they are held and backs for the rest, after the draw their own cards. The result
    // is the hand's announcement (empty for no win), the result and the win are empty
    // until the hand is paid.
    struct RoundHand
    {
        std::array<QString, 5> cardPictures;
        std::array<QString, 5> cardNames;
        QString result;
        QString win;
    };
    std::vector<RoundHand> roundHands;
    QString roundTotal; // the sum of the round's wins once paid, else empty
    QString drawDealCaption;
    QString standCaption;
    bool purchaseEnabled = true;
    bool betUpEnabled = true;
    bool betDnEnabled = true;
    bool exitEnabled = true;
    int selectedOption = 0; // POption index; a table starts at GameTable::kDefaultOption
};
