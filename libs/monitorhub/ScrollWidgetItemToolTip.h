#pragma once

#include <QFrame>

class QLabel;
class QLayout;
class QProgressBar;

namespace monitorhub {

// The panel under a temperature, humidity or voltage tile: one row per data
// source (receiving card, hub card, monitor card, lamp panel, average), each
// a title, a value and a coloured bar. The tile shows and places it; the
// tiles' refresh writes the rows and hides the ones not collected.
class ScrollWidgetItemToolTip : public QFrame
{
    Q_OBJECT

public:
    explicit ScrollWidgetItemToolTip(QWidget* parent);

    QLabel* scannerNameLabel() const { return m_scannerName; }
    QLabel* scannerValueLabel() const { return m_scannerValue; }
    QProgressBar* scannerBar() const { return m_scannerBar; }
    QLabel* hubNameLabel() const { return m_hubName; }
    QLabel* hubValueLabel() const { return m_hubValue; }
    QProgressBar* hubBar() const { return m_hubBar; }
    QLabel* monitorCardNameLabel() const { return m_monitorCardName; }
    QLabel* monitorCardValueLabel() const { return m_monitorCardValue; }
    QProgressBar* monitorCardBar() const { return m_monitorCardBar; }
    QLabel* lampPanelNameLabel() const { return m_lampPanelName; }
    QLabel* lampPanelValueLabel() const { return m_lampPanelValue; }
    QProgressBar* lampPanelBar() const { return m_lampPanelBar; }
    QLabel* averageNameLabel() const { return m_averageName; }
    QLabel* averageValueLabel() const { return m_averageValue; }
    QProgressBar* averageBar() const { return m_averageBar; }

    // Shows or hides a row (its title, value and bar), named by its title.
    void setRowVisible(QLabel* nameLabel, bool visible);
    bool isRowShown(QLabel* nameLabel) const;

    void setHovered(bool hovered) { m_hovered = hovered; }
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // One row's block: [title, stretch, value] above the bar.
    QLayout* makeRow(QLabel*& name, QLabel*& value, QProgressBar*& bar);
    QList<QWidget*> rowOf(QLabel* nameLabel) const;

    QLabel* m_scannerName = nullptr;
    QLabel* m_scannerValue = nullptr;
    QProgressBar* m_scannerBar = nullptr;
    QLabel* m_hubName = nullptr;
    QLabel* m_hubValue = nullptr;
    QProgressBar* m_hubBar = nullptr;
    QLabel* m_monitorCardName = nullptr;
    QLabel* m_monitorCardValue = nullptr;
    QProgressBar* m_monitorCardBar = nullptr;
    QLabel* m_lampPanelName = nullptr;
    QLabel* m_lampPanelValue = nullptr;
    QProgressBar* m_lampPanelBar = nullptr;
    QLabel* m_averageName = nullptr;
    QLabel* m_averageValue = nullptr;
    QProgressBar* m_averageBar = nullptr;
    int m_barHeight = 15;
    bool m_hovered = false;
};

} // namespace monitorhub
