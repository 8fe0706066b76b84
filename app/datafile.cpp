#include "app/datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

DataFile::DataFile(QString fileName) : m_fileName(std::move(fileName))
{
}

Money DataFile::readAmount() const
{
    QFile file(m_fileName);
    std::optional<Money> amount;
    if (file.open(QIODevice::ReadOnly))
        amount = parseFirstField(file.read(kReadLimit));
    file.close();
    if (amount)
        return *amount;
    keepUnreadable();
    writeLine(QByteArrayLiteral("0"));
    return Money();
}

void DataFile::keepUnreadable() const
{
    // A missing file has nothing to keep, and a folder of that name is no amount.
    if (!QFileInfo(m_fileName).isFile())
        return;
    // Moved rather than copied: that needs no read access and keeps the bytes exactly.
    const QString kept = m_fileName + QLatin1String(kKeptSuffix);
    QFile::remove(kept);
    if (!QFile::rename(m_fileName, kept))
        qWarning().noquote() << QStringLiteral("Could not keep %1 as %2; it is replaced by 0.")
                                    .arg(m_fileName, kept);
}

bool DataFile::writeAmount(Money amount) const
{
    return writeLine(amount.toDecimalText().toLatin1());
}

std::optional<Money> DataFile::parseFirstField(QByteArrayView content)
{
    qsizetype start = 0;
    while (start < content.size() && (content[start] == ' ' || content[start] == '\t'))
        ++start;
    qsizetype end = start;
    while (end < content.size() && content[end] != ',' && content[end] != '\r' &&
           content[end] != '\n')
        ++end;
    return Money::fromDecimalText(QString::fromLatin1(content.sliced(start, end - start)));
}

bool DataFile::writeLine(const QByteArray& text) const
{
    // Written beside the old file and renamed over it, so an interrupted exit leaves
    // either the old amount or the new one, never a torn line.
    QSaveFile file(m_fileName);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text + QByteArrayLiteral("\r\n")) == text.size() + 2 &&
                         file.commit();
    if (!written)
        qWarning().noquote() << QStringLiteral(
                                    "Could not write %1 (%2); the file is left as it was.")
                                    .arg(m_fileName, file.errorString());
    return written;
}
