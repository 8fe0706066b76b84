#include "app/datafile.h"

#include "app/regularfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

DataFile::DataFile(QString fileName) : m_fileName(std::move(fileName))
{
}

bool DataFile::holdsFileOrNothing()
{
    const RegularFile::Kind kind = RegularFile(m_fileName).kind();
    if (kind == RegularFile::Kind::Missing || kind == RegularFile::Kind::Regular) {
        m_foundInstead.clear();
        return true;
    }
    m_foundInstead = RegularFile::describe(kind);
    if (!m_toldFoundInstead) {
        m_toldFoundInstead = true;
        qWarning().noquote() << QStringLiteral("%1 is %2, not a data file: it is neither read "
                                               "nor written, and the amount is not kept.")
                                    .arg(m_fileName, m_foundInstead);
    }
    m_error = QStringLiteral("it is %1").arg(m_foundInstead);
    return false;
}

Money DataFile::readAmount()
{
    RegularFile file(m_fileName);
    file.removeLeftovers(&DataFile::isWrittenLineStart);
    m_unreadable.clear();
    if (!holdsFileOrNothing())
        return Money();
    const bool present = file.kind() == RegularFile::Kind::Regular;
    const std::optional<QByteArray> content = file.read(kReadLimit);
    if (!content && present) {
        // Not damage: the amount may be fine, for whoever can read it.
        m_unreadable = file.errorString();
        qWarning().noquote() << QStringLiteral("Could not read %1 (%2): it is left as it was and "
                                               "not written, and the amount is not kept.")
                                    .arg(m_fileName, m_unreadable);
        return Money();
    }
    if (const std::optional<Money> amount = content ? parseFirstField(*content) : std::nullopt)
        return *amount;
    keepUnreadable();
    writeLine(QByteArrayLiteral("0"));
    return Money();
}

void DataFile::keepUnreadable()
{
    // A missing file has nothing to keep.
    if (RegularFile(m_fileName).kind() != RegularFile::Kind::Regular)
        return;
    // Moved rather than copied: that needs no read access and keeps the bytes exactly.
    const QString kept = m_fileName + QLatin1String(kKeptSuffix);
    QFile::remove(kept);
    if (!QFile::rename(m_fileName, kept))
        qWarning().noquote() << QStringLiteral("Could not keep %1 as %2; it is replaced by 0.")
                                    .arg(m_fileName, kept);
}

bool DataFile::writeAmount(Money amount)
{
    if (!amount.withinRange()) {
        m_error = QStringLiteral("the amount is out of range");
        qWarning().noquote() << QStringLiteral(
                                    "Could not write %1 (%2); the file is left as it was.")
                                    .arg(m_fileName, m_error);
        return false;
    }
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

bool DataFile::isWrittenLineStart(QByteArrayView content)
{
    // Any start of a line such as "-123.45\r\n", the empty one included.
    static const QRegularExpression kLineStart(
        QRegularExpression::anchoredPattern(QStringLiteral("(-?[0-9]*(\\.[0-9]*)?)?(\r\n?)?")));
    return kLineStart.match(QString::fromLatin1(content)).hasMatch();
}

bool DataFile::writeLine(const QByteArray& text)
{
    m_error.clear();
    if (!m_unreadable.isEmpty()) {
        m_error = QStringLiteral("it could not be read: %1").arg(m_unreadable);
        return false;
    }
    if (!holdsFileOrNothing())
        return false;
    RegularFile file(m_fileName);
    if (!file.write(text + QByteArrayLiteral("\r\n"))) {
        m_error = file.errorString();
        qWarning().noquote() << QStringLiteral(
                                    "Could not write %1 (%2); the file is left as it was.")
                                    .arg(m_fileName, m_error);
        return false;
    }
    if (file.wroteInPlace() && !m_toldInPlace) {
        m_toldInPlace = true;
        qWarning().noquote() << QStringLiteral("%1 is written in place: its folder does not "
                                               "allow a temporary file beside it.")
                                    .arg(m_fileName);
    }
    return true;
}
