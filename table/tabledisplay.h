#pragma once

#include <QString>

#include <array>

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
    std::array<QString, 5> holdLabels;   // Card0Ind to Card4Ind
    std::array<QString, 9> paytable;     // the paytable boxes, top to bottom
    std::array<QString, 5> cardPictures; // bare file names on Card0 to Card4
    std::array<QString, 5> cardNames;    // the same cards in words, for screen readers
    QString drawDealCaption;
    QString standCaption;
    bool purchaseEnabled = true;
    bool betUpEnabled = true;
    bool betDnEnabled = true;
    bool exitEnabled = true;
    int selectedOption = 0; // POption index; a table starts at GameTable::kDefaultOption
};
