/*
 * Spreads a list of result lines into tables indexed by result code; a later line with the same
 * code replaces an earlier one.
 */
#include "table/resultlines.h"

#include "app/moneyformat.h"

ByResultCode<QString> textsByCode(const std::vector<ResultLine>& lines)
{
    ByResultCode<QString> texts;
    for (const ResultLine& line : lines)
        texts[static_cast<std::size_t>(line.code)] = line.text;
    return texts;
}

ByResultCode<QStringView> winFormatsByCode(const std::vector<ResultLine>& lines)
{
    ByResultCode<QStringView> formats;
    // Filled before the loop, as a default QStringView is null and unlisted codes would keep it.
    formats.fill(MoneyFormat::kHundreds);
    for (const ResultLine& line : lines)
        formats[static_cast<std::size_t>(line.code)] = line.winFormat;
    return formats;
}
