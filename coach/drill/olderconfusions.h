#pragma once

#include <QString>

#include <optional>
#include <vector>

struct GameDescription;

// Confusions as earlier versions kept them, in the words of a strategy tier's rules, put in
// the shapes of the game's rule language (Confusion). Each rule's words are read as a rule
// of the language; a card's rule picks holds of many shapes ("Low Pair" those of "Pair of
// Fives", "Pair of Sixes" and so on), so the pair of rules becomes the pair of shapes that
// their holds have in the most deals where both pick a hold, the deals counted as often as
// they come and a tie going to the more specific shapes. A hold of no rule stays one of no
// shape, and the best rule's shape is then the one its holds have most often. None where
// the words are no rule of the game or no deal offers holds of both rules.
namespace OlderConfusions {

struct Words
{
    QString best;
    QString played; // empty: no rule
};
struct Shapes
{
    QString best;
    QString played; // empty: no shape
};

// Each of `older` in shapes, in their order, or none. The words not asked for before in
// the process take one walk over every deal of the game, shared among the workers.
std::vector<std::optional<Shapes>> inShapes(const GameDescription& game,
                                            const std::vector<Words>& older);

} // namespace OlderConfusions
