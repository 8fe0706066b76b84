#pragma once

#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "table/gamedescription.h"

#include <QFile>

#include <map>
#include <memory>
#include <mutex>

// The strategy cards of tests/coach/strategies, one short card per game, read once per
// test program and paytable in place of the generated tiers (whose seconds of work each
// would take), whatever tier is asked for: AnalysisCache::setCardMaker(smallStrategyCard).
inline std::shared_ptr<const StrategyCard> smallStrategyCard(const GameDescription& game,
                                                             const PayScale& pays, int /*lines*/)
{
    static std::mutex guard;
    static std::map<QString, std::shared_ptr<const StrategyCard>> cards;
    const std::lock_guard lock(guard);
    std::shared_ptr<const StrategyCard>& card =
        cards[game.commandName + u' ' + pays.listText(game)];
    if (!card) {
        QFile file(QStringLiteral(VP_TEST_STRATEGIES "/%1.txt").arg(game.commandName));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no test strategy for %s", qPrintable(game.commandName));
        QString error;
        card = StrategyCard::read(QString::fromUtf8(file.readAll()), game, pays, 1, error);
        if (!card)
            qFatal("%s", qPrintable(error));
    }
    return card;
}
