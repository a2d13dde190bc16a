#include "CustomListWidgetItem.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

CustomListWidgetItem::CustomListWidgetItem(QWidget* parent)
    : QWidget(parent)
{
    m_iconButton = new QToolButton(this);
    m_iconButton->setFixedSize(20, 20);
    m_iconButton->setContentsMargins(0, 0, 6, 0);
    m_iconButton->setStyleSheet(QStringLiteral("border:none"));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_deleteButton = new QToolButton(this);
    m_deleteButton->setMinimumWidth(15);
    m_deleteButton->setMaximumWidth(17);
    m_deleteButton->setStyleSheet(QStringLiteral(
        "QToolButton{border:none;border-image:url(:/Resource/Images/globalResource/listwidget/trash_normal.png);}"
        "QToolButton:hover{border-image:url(:/Resource/Images/globalResource/listwidget/trash_hover.png);}"
        "QToolButton:pressed{border-image:url(:/Resource/Images/globalResource/listwidget/trash_pressed.png);}"));
    m_deleteButton->hide();
    connect(m_deleteButton, &QToolButton::clicked, this, &CustomListWidgetItem::slot_deleteItem);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 0, 20, 0);
    layout->addWidget(m_iconButton);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_deleteButton);
}

CustomListWidgetItem::~CustomListWidgetItem() = default;

void CustomListWidgetItem::setText(const QString& text)
{
    m_nameLabel->setText(text);
}

QString CustomListWidgetItem::text() const
{
    return m_nameLabel->text();
}

void CustomListWidgetItem::setProjectPath(const QString& path)
{
    m_path = path;
    setToolTip(path);
}

QString CustomListWidgetItem::getProjectPath() const
{
    return m_path;
}

void CustomListWidgetItem::setPathWarning(bool warning)
{
    m_iconButton->setIcon(warning ? QIcon(QStringLiteral(":/Resource/Images/globalResource/listwidget/pathWarning.png"))
                                  : QIcon());
    m_iconButton->setStyleSheet(QStringLiteral("border:none"));
}

QToolButton* CustomListWidgetItem::deleteButton() const
{
    return m_deleteButton;
}

void CustomListWidgetItem::slot_deleteItem()
{
    emit signal_notifyDeleteItem(this);
}

void CustomListWidgetItem::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit signal_notifyProjectPath(this, m_path);
    }
    event->accept();
}

void CustomListWidgetItem::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CustomListWidgetItem::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    m_deleteButton->show();
    QWidget::enterEvent(event);
}

void CustomListWidgetItem::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    m_deleteButton->hide();
    QWidget::leaveEvent(event);
}
