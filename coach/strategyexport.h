#pragma once

#include <QByteArrayView>
#include <QString>

class StrategyCard;
struct GameDescription;

// The strategy card written out to keep: a one-page PDF to print (black text, the return
// and the paytable in its heading), or the strategy text that `vpcalc strategy check`
// reads, by the file's suffix (".pdf" for the PDF).
namespace StrategyExport {

// "Jacks or Better (pays 800,50,25,9,6,4,3,2,1): intermediate strategy, 25 rules".
QString heading(const QString& tier, const StrategyCard& card);

// `heading`: the game, its paytable and the tier, one line. False with a reason.
bool write(const StrategyCard& card, const QString& heading, const QString& fileName,
           QString& error);
bool writePdf(const StrategyCard& card, const QString& heading, const QString& fileName,
              QString& error);
bool writeText(const StrategyCard& card, const QString& heading, const QString& fileName,
               QString& error);
// `content` as the file `fileName`, whole: over a regular file or at a new name only, the
// old file left as it was when any step fails. False with "Cannot write NAME: why".
bool writeWhole(QByteArrayView content, const QString& fileName, QString& error);

} // namespace StrategyExport
