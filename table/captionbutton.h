#pragma once

#include <QPushButton>

// A push button whose caption wraps onto further lines when it is wider than the
// button, as the table's narrow buttons ("Bet &Up", "&Double      Up") need.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    CaptionButton(const QString& caption, QWidget* parent = nullptr);

    // The flags the caption is drawn with; the layout checks use them too.
    static constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
    void paintEvent(QPaintEvent* event) override;
};
