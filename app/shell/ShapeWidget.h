#pragma once

#include <QWidget>

class QToolButton;
class Ui_ShapeWidget;

// The framed panel of the drop-down board: a triangle pointing at the
// drop-down button over a scroll area with the grid of cabinet copies.
class ShapeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeWidget(QWidget* parent = nullptr);
    ~ShapeWidget() override;

    void setContentWidget(QWidget* content);
    void moveTriangle(int x, int y);
    QPoint trianglePosition() const;
    int getTriangleWidth() const;
    void setTriangleWidth(int width);
    int getTriangleHeight() const;
    void setTriangleHeight(int height);

private:
    Ui_ShapeWidget* m_ui = nullptr;
    QToolButton* m_triangle = nullptr;
    int m_triangleWidth = 20;
    int m_triangleHeight = 8;
};
