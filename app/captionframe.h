#pragma once

#include <QGroupBox>

// A frame whose caption sits on its top border line, drawn in the window's text colour on
// the window's background, as the main menu's frames look. Without a caption the line
// runs unbroken.
class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit CaptionFrame(const QString& objectName, QWidget* parent = nullptr);

    // Where the caption's text starts, from the frame's left edge.
    static constexpr int kCaptionLeft = 8;
    static constexpr int kCaptionPadding = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};
