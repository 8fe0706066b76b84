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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<StatusPanel*> m_panels;
    StatusPanel* m_spring = nullptr;
};
