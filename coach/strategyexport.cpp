#include "coach/strategyexport.h"

#include "analysis/strategycard.h"
#include "app/regularfile.h"

namespace StrategyExport {

QString heading(const QString& tier, const StrategyCard& card)
{
    return card.heading(tier + QStringLiteral(" strategy"));
}

bool write(const StrategyCard& card, const PrintedCard::Content& content, const QString& fileName,
           QString& error)
{
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
               ? writePdf(card, content, fileName, error)
               : writeText(card, content, fileName, error);
}

bool writeText(const StrategyCard& card, const PrintedCard::Content& content,
               const QString& fileName, QString& error)
{
    return writeWhole(card.text(heading(content.tier, card)).toUtf8(), fileName, error);
}

bool writeWhole(QByteArrayView content, const QString& fileName, QString& error)
{
    // Only a new name or a regular file is written, through a temporary beside it that is
    // renamed over it once every write has succeeded: a full disk leaves the old card, and
    // a FIFO, a device or a link of that name is left alone, never opened.
    RegularFile file(fileName);
    if (file.replace(content))
        return true;
    error = QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString());
    return false;
}

bool writePdf(const StrategyCard& card, const PrintedCard::Content& content,
              const QString& fileName, QString& error)
{
    // Painted in memory, then written whole.
    const QByteArray pdf = PrintedCard(card, content).pdf(heading(content.tier, card));
    if (pdf.isEmpty()) {
        error = QStringLiteral("Cannot write %1: the PDF could not be painted").arg(fileName);
        return false;
    }
    return writeWhole(pdf, fileName, error);
}

} // namespace StrategyExport
