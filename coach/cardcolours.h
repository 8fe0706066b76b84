#pragma once

#include <QColor>
#include <QString>

class QPalette;

// The coach's cards in their suits' colours, as the cards on the table show them: hearts
// and diamonds red, spades and clubs in the text's own colour.
namespace CardColours {

// The red of hearts and diamonds on `palette`'s ground: the cards' own red on a light
// one, a lighter red on a dark one, where the cards' red would be too dim to read.
QColor red(const QPalette& palette);

// `text` as rich text, its red cards ("Q♥", "10♦") in red(palette); line breaks kept.
QString richText(const QString& text, const QPalette& palette);

} // namespace CardColours
