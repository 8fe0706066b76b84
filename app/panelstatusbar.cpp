/*
 * Places status panels side by side: each is as wide as its text needs, and the spring panel takes
 * the rest. Adding a panel or resizing the bar places them anew; after a text change the caller
 * must ask for it.
 */
#include "app/panelstatusbar.h"

#include "app/statuspanel.h"

#include <algorithm>

namespace {
constexpr int kGap = 2;     // between panels and above them
constexpr int kPadding = 8; // beside a text that sets its panel's width

int fixedWidthOf(const StatusPanel* panel)
{
    return std::max(panel->sizeHint().width(), panel->minimumWidth()) + kPadding;
}
} // namespace

PanelStatusBar::PanelStatusBar(const QString& objectName, QWidget* parent) : QStatusBar(parent)
{
    setObjectName(objectName);
    setSizeGripEnabled(false);
}

void PanelStatusBar::addPanel(StatusPanel* panel, bool spring)
{
    panel->setParent(this);
    m_panels.append(panel);
    if (spring)
        m_spring = panel;
    layoutPanels();
}

void PanelStatusBar::layoutPanels()
{
    int fixedWidth = 0;
    for (const StatusPanel* panel : m_panels) {
        if (panel != m_spring)
            fixedWidth += fixedWidthOf(panel);
    }
    // In a bar of 400 with three panels, two of them fixed at 70 and 60, the spring gets 400 - 130
    // - 4 = 266. It stops at 0 when the bar is too narrow.
    const int springWidth =
        std::max(0, width() - fixedWidth - kGap * (static_cast<int>(m_panels.size()) - 1));
    const int height = this->height() - kGap;
    int left = 0;
    for (StatusPanel* panel : m_panels) {
        const int panelWidth = panel == m_spring ? springWidth : fixedWidthOf(panel);
        panel->setGeometry(left, kGap, panelWidth, height);
        panel->show();
        left += panelWidth + kGap;
    }
}

int PanelStatusBar::widthTaken(const StatusPanel* panel) const
{
    // Includes one gap, so a bar widened by this much leaves the spring as wide as before.
    return fixedWidthOf(panel) + kGap;
}

void PanelStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    layoutPanels();
}
