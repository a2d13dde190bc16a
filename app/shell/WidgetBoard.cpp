/*
 * Joins a drop-down button and a panel that opens below it. A click does not show or hide the
 * panel here: the board emits the wanted state and changes its own height, and showing the panel
 * is left to setShapeWidgetVisible(). Losing the keyboard focus hides button, panel and board
 * together.
 */
#include "WidgetBoard.h"

#include "ShapeWidget.h"
#include "ShapeWidgetContent.h"

#include <QToolButton>
#include <QVBoxLayout>

WidgetBoard::WidgetBoard(QWidget* parent)
    : QFrame(parent)
{
    m_shape = new ShapeWidget(this);
    m_shape->hide();
    m_dropDown = new QToolButton(this);
    m_dropDown->setFixedSize(54, 20);
    // Without this, pressing the button would take the focus from the board, and focusOutEvent()
    // would hide everything before the click arrived.
    m_dropDown->setFocusPolicy(Qt::NoFocus);
    m_dropDown->setMouseTracking(true);
    m_dropDown->hide();
    m_dropDown->setStyleSheet(
        QStringLiteral("QToolButton{border-image: url(:/Resource/Images/globalResource/dropDown/dropDown.png);}"));
    // Copies taken once: the setters below change only these numbers and resize neither button nor
    // triangle.
    m_dropDownWidth = m_dropDown->width();
    m_dropDownHeight = m_dropDown->height();
    m_triangleWidth = m_shape->getTriangleWidth();
    m_triangleHeight = m_shape->getTriangleHeight();
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    // The button is outside the layout and placed by moveDropDownButton(); the top margin of 20
    // matches its height.
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_shape);
    layout->addStretch();
    connect(m_dropDown, &QToolButton::clicked, this, &WidgetBoard::on_dropDownClicked);
}

WidgetBoard::~WidgetBoard() = default;

void WidgetBoard::setShapeWidgetVisible(bool visible)
{
    m_shape->setVisible(visible);
}

bool WidgetBoard::isShapeWidgetVisible() const
{
    // isHidden() looks at the panel's own flag, whereas isVisible() would also be false while the
    // board itself is hidden.
    return !m_shape->isHidden();
}

void WidgetBoard::setDropDownButtonVisible(bool visible)
{
    m_dropDown->setVisible(visible);
}

bool WidgetBoard::isDropDownButtonVisible() const
{
    return !m_dropDown->isHidden();
}

QToolButton* WidgetBoard::getDropDownButton() const
{
    return m_dropDown;
}

ShapeWidget* WidgetBoard::shapeWidget() const
{
    return m_shape;
}

void WidgetBoard::setShapeContent(ShapeWidgetContent* content)
{
    m_shape->setContentWidget(content);
}

void WidgetBoard::moveDropDownButton(int x, int y)
{
    m_dropDown->move(x, y);
}

void WidgetBoard::moveTriangle(int x, int y)
{
    m_shape->moveTriangle(x, y);
}

int WidgetBoard::getDropDownButtonWidth() const
{
    return m_dropDownWidth;
}

void WidgetBoard::setDropDownButtonWidth(int width)
{
    m_dropDownWidth = width;
}

int WidgetBoard::getDropDownButtonHeight() const
{
    return m_dropDownHeight;
}

void WidgetBoard::setDropDownButtonHeight(int height)
{
    m_dropDownHeight = height;
}

int WidgetBoard::getTriangleWidth() const
{
    return m_triangleWidth;
}

void WidgetBoard::setTriangleWidth(int width)
{
    m_triangleWidth = width;
}

int WidgetBoard::getTriangleHeight() const
{
    return m_triangleHeight;
}

void WidgetBoard::setTriangleHeight(int height)
{
    m_triangleHeight = height;
}

void WidgetBoard::on_dropDownClicked()
{
    if (isShapeWidgetVisible()) {
        // The signal goes out first, so directly connected slots still see the old height. Closing
        // a board 400 wide then fixes it at 400 by 20, unless setDropDownButtonHeight() changed
        // the height.
        emit sigClickedDropDownBtn(false);
        setFixedSize(width(), m_dropDownHeight);
    } else {
        emit sigClickedDropDownBtn(true);
        setFixedSize(width(), kExpandedHeight);
    }
}

void WidgetBoard::focusOutEvent(QFocusEvent* event)
{
    // No signal is sent here; with the panel hidden, the next click on the button counts as
    // opening.
    m_dropDown->hide();
    m_shape->hide();
    hide();
    QFrame::focusOutEvent(event);
}
