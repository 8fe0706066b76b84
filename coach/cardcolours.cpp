/*
 * Picks the red by the lightness of the palette's ground and turns plain text into HTML with a
 * coloured span around each red card.
 */
#include "coach/cardcolours.h"

#include <QPalette>
#include <QRegularExpression>

namespace CardColours {

QColor red(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 110, 110)
                                                           : QColor(204, 22, 38);
}

QString richText(const QString& text, const QPalette& palette)
{
    static const QRegularExpression redCard(QStringLiteral("(?:10|[2-9AJQK])[\u2665\u2666]"));
    const QString span = QStringLiteral("<span style=\"color:%1\">%2</span>");
    const QString colour = red(palette).name();
    QString rich;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator cards = redCard.globalMatch(text); cards.hasNext();) {
        const QRegularExpressionMatch card = cards.next();
        // Text between cards is escaped, so a "<" shows as written.
        rich += text.mid(from, card.capturedStart() - from).toHtmlEscaped();
        rich += span.arg(colour, card.captured());
        from = card.capturedEnd();
    }
    rich += text.mid(from).toHtmlEscaped();
    // Replaced last: escaping afterwards would turn the break tags into visible text.
    return rich.replace(u'\n', QStringLiteral("<br>"));
}

} // namespace CardColours
