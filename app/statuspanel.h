#pragma once

#include <QLabel>

// One panel of the main menu's status bar: a sunken text that reports a click on it. Tab
// reaches it and Space or Enter presses it, so Double Up can be switched from the keyboard.
class StatusPanel : public QLabel
{
    Q_OBJECT

public:
    explicit StatusPanel(const QString& objectName, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A double-click is one click on a panel, as a quick second press is not a second
    // change of mind: the release that ends it is not reported again.
    bool m_inDoubleClick = false;
};
