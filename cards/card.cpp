/*
 * Maps a card code to the name of its picture file.
 */
#include "cards/card.h"

QString Card::pictureFileName(CardCode code, int specialRank, const QString& specialSuffix)
{
    // 52 % 13 is 0, so without the first test the joker would pass for an Ace.
    const bool special = code != kJoker && specialRank >= 0 && rankOf(code) == specialRank;
    return QString::number(code) + (special ? specialSuffix : QStringLiteral(".gif"));
}
