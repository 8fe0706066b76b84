#pragma once

#include <QPushButton>

// A push button whose caption breaks into lines at blanks to fit the button, as the tall
// Double Up call buttons need. The caption stays the button's text(), access key included.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
