#pragma once

#include <QPushButton>

// A push button whose caption breaks into lines at blanks to fit the button, as the tall
// Double Up call buttons and the table's narrow buttons ("Bet &Up", "&Double      Up") need. The
// lines are balanced: as few as fit, as even as possible, so "Low Card  2 - 7 Wins" reads "Low
// Card" over "2 - 7 Wins" rather than leaving the "7 Wins" alone. The caption stays the button's
// text(), access key included.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr);

    // The flags the caption is wrapped with; layout checks use them too.
    static constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

    // The width the caption is wrapped to: the narrowest that needs no more lines than the
    // button's label area.
    int wrapWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect labelArea() const;
};
