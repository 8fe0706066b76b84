#pragma once

#include "cards/handresult.h"

#include <QString>
#include <QStringView>

#include <vector>

// What a result code announces, and the Win box's format once it is paid: a game
// description's texts and formats by code are made of a list of these.
struct ResultLine
{
    int code;
    QString text;
    QStringView winFormat;
};

// The texts by code; empty for the codes the lines leave out.
ByResultCode<QString> textsByCode(const std::vector<ResultLine>& lines);
// The formats by code; the narrowest for the codes the lines leave out.
ByResultCode<QStringView> winFormatsByCode(const std::vector<ResultLine>& lines);
