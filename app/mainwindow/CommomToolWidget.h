#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

// The group frame of the ribbon's tabs: one row of tools, each aligned to
// the bottom left, with an optional caption under the row, a line between
// row and caption and a separator on the right; all three start hidden.
class CommomToolWidget : public QFrame
{
public:
    explicit CommomToolWidget(QWidget* parent = nullptr);
    ~CommomToolWidget() override;

    // Appends the widget to the tool row; the row's layout makes it a child.
    void addWidget(QWidget* widget);
    void setCaptionText(const QString& text);
    void setCaptionVisible(bool visible);
    void setHLineVisible(bool visible);
    void setVLineVisible(bool visible);

    QHBoxLayout* toolLayout() const { return m_toolLayout; }
    QLabel* captionLabel() const { return m_captionLabel; }
    QLabel* hLine() const { return m_hLine; }
    QLabel* vLine() const { return m_vLine; }

private:
    void initUI();

    QHBoxLayout* m_toolLayout = nullptr;
    QHBoxLayout* m_captionLayout = nullptr;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_hLine = nullptr;
    QLabel* m_vLine = nullptr;
};
