#include "ShapeWidget.h"

#include "Ui_ShapeWidget.h"

#include <QFrame>
#include <QScrollArea>
#include <QToolButton>

ShapeWidget::ShapeWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui_ShapeWidget)
{
    m_ui->setupUi(this);
    m_triangle = new QToolButton(m_ui->triggleFrame);
    m_triangle->setFixedSize(20, 8);
    m_triangle->setStyleSheet(
        QStringLiteral("QToolButton{border-image:url(:/Resource/Images/globalResource/triggleBtn/triggleBtn.png);}"));
    m_triangleWidth = m_triangle->width();
    m_triangleHeight = m_triangle->height();
    setFocusPolicy(Qt::NoFocus);
    m_ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{background-color:rgb(48,50,56);border:1px solid rgb(91, 94, 102);}"));
    setAttribute(Qt::WA_TranslucentBackground);
}

ShapeWidget::~ShapeWidget()
{
    delete m_ui;
}

void ShapeWidget::setContentWidget(QWidget* content)
{
    if (!content) {
        return;
    }
    // The scroll area keeps its widgets: take the content back out of an
    // earlier call before another one replaces (and would delete) it.
    if (m_ui->scrollArea->widget() == content) {
        return;
    }
    QWidget* previous = m_ui->scrollArea->takeWidget();
    if (previous && previous != m_ui->scrollAreaWidgetContents) {
        previous->setParent(nullptr);
    } else {
        delete previous;
        m_ui->scrollAreaWidgetContents = nullptr;
    }
    m_ui->scrollArea->setWidget(content);
    m_ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    content->setObjectName(QStringLiteral("shapeWidgetContent"));
    content->setStyleSheet(QStringLiteral("#shapeWidgetContent{background:RGB(48,50,56);}"));
}

void ShapeWidget::moveTriangle(int x, int y)
{
    m_ui->triggleFrame->move(x, y);
}

QPoint ShapeWidget::trianglePosition() const
{
    return m_ui->triggleFrame->pos();
}

int ShapeWidget::getTriangleWidth() const
{
    return m_triangleWidth;
}

void ShapeWidget::setTriangleWidth(int width)
{
    m_triangleWidth = width;
}

int ShapeWidget::getTriangleHeight() const
{
    return m_triangleHeight;
}

void ShapeWidget::setTriangleHeight(int height)
{
    m_triangleHeight = height;
}
