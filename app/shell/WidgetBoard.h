#pragma once

#include <QFrame>

class QToolButton;
class ShapeWidget;
class ShapeWidgetContent;

// The drop-down tool window under the cabinet strip: a small drop-down
// button that unfolds the framed panel with the grid of cabinet copies.
class WidgetBoard : public QFrame
{
    Q_OBJECT

public:
    explicit WidgetBoard(QWidget* parent = nullptr);
    ~WidgetBoard() override;

    void setShapeWidgetVisible(bool visible);
    bool isShapeWidgetVisible() const;
    void setDropDownButtonVisible(bool visible);
    bool isDropDownButtonVisible() const;
    QToolButton* getDropDownButton() const;
    ShapeWidget* shapeWidget() const;
    void setShapeContent(ShapeWidgetContent* content);
    void moveDropDownButton(int x, int y);
    void moveTriangle(int x, int y);

    int getDropDownButtonWidth() const;
    void setDropDownButtonWidth(int width);
    int getDropDownButtonHeight() const;
    void setDropDownButtonHeight(int height);
    int getTriangleWidth() const;
    void setTriangleWidth(int width);
    int getTriangleHeight() const;
    void setTriangleHeight(int height);

    // The board's height while unfolded.
    static const int kExpandedHeight = 100;

public slots:
    void on_dropDownClicked();

signals:
    void sigClickedDropDownBtn(bool unfold);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    ShapeWidget* m_shape = nullptr;
    QToolButton* m_dropDown = nullptr;
    int m_dropDownWidth = 54;
    int m_dropDownHeight = 20;
    int m_triangleWidth = 20;
    int m_triangleHeight = 8;
};
