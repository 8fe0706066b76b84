#include "analysis/strategy.h"

#include "analysis/rulelanguage.h"
#include "analysis/strategygame.h"
#include "table/gamedescription.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// A rule's text as the reader compares it: blanks collapsed, letters in lower case.
QString comparable(QStringView text)
{
    return text.toString().simplified().toLower();
}

QHash<QString, StrategyRule> rulesByText(const StrategyGame& game)
{
    QHash<QString, StrategyRule> rules;
    for (const StrategyRule& rule : StrategyRule::vocabulary(game))
        rules.insert(comparable(rule.text(game)), rule);
    rules.insert(comparable(StrategyRule::discard().text(game)), StrategyRule::discard());
    return rules;
}

// A line's words as a refusal quotes them: at most 70 characters, and every control
// character written as \xhh (as the words of a hand are quoted), so that no escape
// sequence or NUL of the file reaches the terminal.
QString quoted(const QString& words)
{
    const QString shown = words.size() > 70 ? words.left(67) + QStringLiteral("...") : words;
    QString escaped;
    for (QChar c : shown) {
        if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

// The games other than `game` whose strategies have a rule of this text.
QString otherGameWith(const QString& text, const StrategyGame& game)
{
    const auto findIn = [&](const auto& games) {
        for (Game other : games) {
            const StrategyGame words = StrategyGame::of(gameDescription(other));
            if (words.title != game.title && rulesByText(words).contains(text))
                return words.title;
        }
        return QString();
    };
    const QString main = findIn(allGames());
    return main.isEmpty() ? findIn(bonusFamily()) : main;
}

} // namespace

std::optional<Strategy> Strategy::read(QStringView text, const StrategyGame& game, QString& error)
{
    const QHash<QString, StrategyRule> known = rulesByText(game);
    Strategy strategy;
    QHash<std::uint64_t, int> lineOf;
    int number = 0;
    bool ended = false;
    // A line ends at LF, CR LF or a lone CR alike.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (QStringView line : text.split(lineEnd)) {
        ++number;
        const qsizetype comment = line.indexOf(QLatin1Char('#'));
        const QString words =
            line.left(comment < 0 ? line.size() : comment).toString().simplified();
        if (words.isEmpty())
            continue;
        const auto refuse = [&](const QString& reason) {
            error = QStringLiteral("line %1: %2").arg(number).arg(reason);
            return std::nullopt;
        };
        const QString shown = quoted(words);
        if (ended)
            return refuse(QStringLiteral("\"%1\" comes after \"Discard everything\", which "
                                         "decides every hand")
                              .arg(shown));
        const auto found = known.constFind(comparable(words));
        if (found == known.constEnd()) {
            if (words.size() > StrategyRule::kLongest)
                return refuse(
                    QStringLiteral("\"%1\" is longer than %2 characters, the longest rule")
                        .arg(shown)
                        .arg(StrategyRule::kLongest));
            const QString other = otherGameWith(comparable(words), game);
            if (!other.isEmpty())
                return refuse(QStringLiteral("\"%1\" is a rule of %2, not of %3")
                                  .arg(shown, other, game.title));
            return refuse(QStringLiteral("unknown rule \"%1\" (vpcalc help strategy lists the "
                                         "words)")
                              .arg(shown));
        }
        const StrategyRule& rule = found.value();
        if (RuleLanguage::of(game).fitsNoDeal(rule))
            return refuse(QStringLiteral("\"%1\" fits no hand of %2").arg(shown, game.title));
        if (const auto earlier = lineOf.constFind(rule.key()); earlier != lineOf.constEnd())
            return refuse(QStringLiteral("\"%1\" is line %2 already").arg(shown).arg(*earlier));
        lineOf.insert(rule.key(), number);
        strategy.rules.push_back(rule);
        ended = rule.kind == StrategyRule::Kind::Discard;
    }
    if (!ended) {
        strategy.rules.push_back(StrategyRule::discard());
        strategy.discardAdded = true;
    }
    return strategy;
}

QStringList Strategy::texts(const StrategyGame& game) const
{
    QStringList lines;
    for (const StrategyRule& rule : rules)
        lines << rule.text(game);
    return lines;
}
