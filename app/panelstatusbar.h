#pragma once

#include <QList>
#include <QStatusBar>

class StatusPanel;

// A status bar of sunken panels side by side over its whole height: one spring panel
// taking the width the others leave, the others as wide as their texts.
class PanelStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit PanelStatusBar(const QString& objectName, QWidget* parent = nullptr);

    void addPanel(StatusPanel* panel, bool spring);
    // Places the panels again; call after a text changed its width.
    void layoutPanels();
    // What a panel other than the spring takes of the bar's width, its gap included: as
    // wide as its text, or its minimum width when that is more.
    int widthTaken(const StatusPanel* panel) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<StatusPanel*> m_panels;
    StatusPanel* m_spring = nullptr;
};
