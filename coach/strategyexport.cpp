#include "coach/strategyexport.h"

#include "analysis/payscale.h"
#include "analysis/strategycard.h"
#include "app/regularfile.h"
#include "table/gamedescription.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

namespace {

QString percent(double perBet)
{
    return QString::number(perBet * 100.0, 'f', 4) + u'%';
}

} // namespace

namespace StrategyExport {

QString heading(const QString& tier, const StrategyCard& card)
{
    return card.heading(tier + QStringLiteral(" strategy"));
}

bool write(const StrategyCard& card, const QString& heading, const QString& fileName,
           QString& error)
{
    return fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
               ? writePdf(card, heading, fileName, error)
               : writeText(card, heading, fileName, error);
}

bool writeText(const StrategyCard& card, const QString& heading, const QString& fileName,
               QString& error)
{
    return writeWhole(card.text(heading).toUtf8(), fileName, error);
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

bool writePdf(const StrategyCard& card, const QString& heading, const QString& fileName,
              QString& error)
{
    // Painted in memory, then written whole.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(heading);
    pdf.setCreator(QStringLiteral("Vandrel Poker"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = QStringLiteral("Cannot write %1: the PDF could not be painted").arg(fileName);
        return false;
    }
    const QRect page = painter.viewport();
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    // Every rule on the one page: at most 60 lines below the heading.
    const int rows = static_cast<int>(card.lines().size()) + 5;
    const int line = page.height() / std::max(rows, 45);
    font.setPixelSize(line * 7 / 10);
    font.setBold(true);
    painter.setFont(font);
    int top = 0;
    painter.drawText(QRect(0, top, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter, heading);
    top += line;
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, top, page.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("This strategy returns %1; best play returns %2.")
                         .arg(percent(card.returnToPlayer()), percent(card.optimalReturn())));
    top += 2 * line;
    const int number = page.width() / 14;
    const int decides = page.width() / 7;
    const int cost = page.width() / 7;
    const int words = page.width() - number - decides - cost;
    const auto row = [&](const QString& first, const QString& second, const QString& third,
                         const QString& fourth) {
        painter.drawText(QRect(0, top, number - line / 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         first);
        painter.drawText(QRect(number, top, words, line), Qt::AlignLeft | Qt::AlignVCenter, second);
        painter.drawText(QRect(number + words, top, decides, line),
                         Qt::AlignRight | Qt::AlignVCenter, third);
        painter.drawText(QRect(number + words + decides, top, cost, line),
                         Qt::AlignRight | Qt::AlignVCenter, fourth);
        top += line;
    };
    font.setBold(true);
    painter.setFont(font);
    row(QStringLiteral("#"), QStringLiteral("Rule"), QStringLiteral("Decides"),
        QStringLiteral("Cost"));
    painter.drawLine(0, top, page.width(), top);
    font.setBold(false);
    painter.setFont(font);
    for (std::size_t rule = 0; rule < card.lines().size(); ++rule) {
        const StrategyCard::Line& entry = card.lines()[rule];
        row(QString::number(rule + 1), entry.words, StrategyCard::cycle(entry.decides),
            percent(entry.cost));
    }
    if (!painter.end()) {
        error = QStringLiteral("Cannot write %1: the PDF could not be painted").arg(fileName);
        return false;
    }
    return writeWhole(bytes.data(), fileName, error);
}

} // namespace StrategyExport
