#pragma once

#include "coach/printedcard.h"

#include <QByteArrayView>
#include <QString>

class StrategyCard;

// The strategy card written out to keep: the card to print (PrintedCard, a PDF), or the
// strategy text that `vpcalc strategy check` reads, by the file's suffix (".pdf" for the
// PDF).
namespace StrategyExport {

// "Jacks or Better (pays 800,50,25,9,6,4,3,2,1): intermediate strategy, 25 rules".
QString heading(const QString& tier, const StrategyCard& card);

// `content`: the schedule's name and the tier, which the text's heading and the PDF's
// title name too. False with a reason.
bool write(const StrategyCard& card, const PrintedCard::Content& content, const QString& fileName,
           QString& error);
bool writePdf(const StrategyCard& card, const PrintedCard::Content& content,
              const QString& fileName, QString& error);
bool writeText(const StrategyCard& card, const PrintedCard::Content& content,
               const QString& fileName, QString& error);
// `content` as the file `fileName`, whole: over a regular file or at a new name only, the
// old file left as it was when any step fails. False with "Cannot write NAME: why".
bool writeWhole(QByteArrayView content, const QString& fileName, QString& error);

} // namespace StrategyExport
