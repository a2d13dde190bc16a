#include "WidgetControllBoard.h"

#include "ButtonGroupEx.h"
#include "CabinetButton.h"
#include "ShapeWidgetContent.h"
#include "WidgetBoard.h"
#include "WidgetContent.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

WidgetControllBoard::WidgetControllBoard(QWidget* parent)
    : QWidget(parent)
{
    m_strip = new ButtonGroupEx(this);
    m_strip->setFixedSize(230, 70);
    m_strip->setMouseTracking(true);
    connect(m_strip, &ButtonGroupEx::notifyShpeWidgetHide, this, &WidgetControllBoard::on_notifyShpeWidgetHide);
    connect(m_strip, &ButtonGroupEx::signal_addCabinetsClicked, this, &WidgetControllBoard::on_addCabietsClicked);
    connect(m_strip, &ButtonGroupEx::signal_addRowCabinetsClicked, this, &WidgetControllBoard::slot_addRowCabietsClicked);

    m_grid = new ShapeWidgetContent;
    m_grid->setColumnCount(3);
    connect(m_grid, &ShapeWidgetContent::sigClickedIndex, this, &WidgetControllBoard::on_itemClicked);

    m_board = new WidgetBoard(this);
    m_board->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_board->hide();
    connect(m_board, &WidgetBoard::sigClickedDropDownBtn, this, &WidgetControllBoard::on_clickDropDownBtn);

    m_timer = new QTimer(this);
    m_timer->setInterval(300);
    m_pointerLeft = true;
    connect(m_timer, &QTimer::timeout, this, &WidgetControllBoard::slot_timeout);

    m_board->getDropDownButton()->installEventFilter(this);
    m_strip->installEventFilter(this);
    installEventFilter(this);
    setMouseTracking(true);
    setMinimumSize(m_strip->size());
}

WidgetControllBoard::~WidgetControllBoard()
{
    m_board->getDropDownButton()->removeEventFilter(this);
    m_strip->removeEventFilter(this);
    removeEventFilter(this);
    // The grid lives in the board's scroll area once it was handed over.
    if (!m_grid->parent()) {
        delete m_grid;
    }
}

void WidgetControllBoard::setCabinetDataList(const QList<QWidget*>& items)
{
    if (items != m_items) {
        m_items = items;
    }
    m_row = new WidgetContent;
    connect(m_row, &WidgetContent::notifyShpeWidgetHide, this, &WidgetControllBoard::on_notifyShpeWidgetHide);
    m_row->setButtonList(m_items);
    m_strip->setContentWidget(m_row);

    for (QWidget* item : qAsConst(m_items)) {
        auto* source = qobject_cast<CabinetButton*>(item);
        CabinetButton* copy = nullptr;
        if (m_sizedCopies) {
            copy = new CabinetButton(this, BtnCabinetType);
            copy->setStyleSheet(item->styleSheet());
            if (source) {
                copy->setCabinetName(source->getCabinetName());
                copy->setMakerName(source->getMakerName());
                copy->setText(source->text());
                copy->setCabinetSize(source->cabinetWidth(), source->cabinetHeight());
            }
        } else {
            copy = new CabinetButton(nullptr, BtnPlainTool);
            copy->setStyleSheet(item->styleSheet());
            if (source) {
                copy->setText(source->text());
            }
        }
        copy->setFixedSize(item->size());
        copy->setToolTip(item->toolTip());
        m_copies.append(copy);
    }
    m_grid->setButtonList(m_copies);
    m_board->setShapeContent(m_grid);
    m_board->setFixedSize(m_grid->width() + 10, m_expandedHeight);
}

QList<QWidget*> WidgetControllBoard::getCabinetDataList() const
{
    return m_items;
}

void WidgetControllBoard::clearCabinetDataList()
{
    m_items.clear();
    delete m_row;
    m_row = nullptr;
    qDeleteAll(m_copies);
    m_copies.clear();
    m_strip->setContentWidget(nullptr);
    m_strip->resetScrollButtons(false);
}

void WidgetControllBoard::setCabinetSizeItems(bool sized)
{
    m_sizedCopies = sized;
}

void WidgetControllBoard::setBoardVisible(bool visible)
{
    m_board->setVisible(visible);
    m_board->setDropDownButtonVisible(visible);
    m_board->setShapeWidgetVisible(visible);
}

void WidgetControllBoard::setBoardEnabled(bool enabled)
{
    m_enabled = enabled;
    m_strip->setGroupEnabled(enabled);
}

void WidgetControllBoard::setTitleText(const QString& title)
{
    if (m_strip) {
        m_strip->setTitleText(title);
    }
}

void WidgetControllBoard::setAddCabinetsToolTip(const QString& toolTip)
{
    if (m_strip) {
        m_strip->setAddCabinetsToolTip(toolTip);
    }
}

void WidgetControllBoard::setAddRowCabinetsToolTip(const QString& toolTip)
{
    if (m_strip) {
        m_strip->setAddRowCabinetsToolTip(toolTip);
    }
}

void WidgetControllBoard::setAddCabinetButtonVisible(bool visible)
{
    m_strip->setAddCabinetButtonVisible(visible);
}

void WidgetControllBoard::setAddRowCabinetButtonVisible(bool visible)
{
    m_strip->setAddRowCabinetButtonVisible(visible);
}

ButtonGroupEx* WidgetControllBoard::strip() const
{
    return m_strip;
}

WidgetBoard* WidgetControllBoard::board() const
{
    return m_board;
}

ShapeWidgetContent* WidgetControllBoard::grid() const
{
    return m_grid;
}

QList<QWidget*> WidgetControllBoard::copies() const
{
    return m_copies;
}

QTimer* WidgetControllBoard::hideTimer() const
{
    return m_timer;
}

bool WidgetControllBoard::isPointerLeft() const
{
    return m_pointerLeft;
}

void WidgetControllBoard::hideBoard()
{
    m_board->hide();
    m_board->setDropDownButtonVisible(false);
}

void WidgetControllBoard::placeBoard()
{
    const int stripWidth = m_strip->width();
    const QPoint global = m_strip->mapToGlobal(QPoint(0, 0));
    const int gx = global.x();
    const int gy = global.y();
    const int dropWidth = m_board->getDropDownButtonWidth();
    const int boardWidth = m_board->width();
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const int triangleWidth = m_board->getTriangleWidth();
    int dropX = 0;
    int boardX = 0;
    if (gx >= 0) {
        if (gx + stripWidth <= screenWidth) {
            dropX = gx + (stripWidth - dropWidth) / 2;
            boardX = gx + (stripWidth - boardWidth) / 2;
        } else {
            const int visible = screenWidth - gx;
            if (dropWidth > visible) {
                hideBoard();
                return;
            }
            dropX = gx + (visible - dropWidth) / 2;
            boardX = screenWidth - boardWidth;
        }
    } else {
        if (dropWidth > gx + stripWidth) {
            hideBoard();
            return;
        }
        dropX = (gx + stripWidth - dropWidth) / 2;
        boardX = 0;
    }
    if (!m_enabled) {
        hideBoard();
        return;
    }
    m_board->show();
    m_board->setDropDownButtonVisible(true);
    m_board->setFixedSize(m_board->width(), m_board->getDropDownButtonHeight());
    m_board->moveDropDownButton(dropX - boardX, 0);
    m_board->moveTriangle(dropX - boardX + (dropWidth - triangleWidth) / 2, 0);
    m_board->move(boardX, gy + m_strip->height());
}

bool WidgetControllBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_board->getDropDownButton()) {
        if (event->type() == QEvent::Leave) {
            m_pointerLeft = true;
            m_timer->start();
        } else if (event->type() == QEvent::Enter) {
            m_pointerLeft = false;
        }
    } else if (watched == this) {
        if (event->type() == QEvent::Enter) {
            if (m_strip->isContentWiderThanView()) {
                placeBoard();
            }
        } else if (event->type() == QEvent::Leave) {
            m_pointerLeft = true;
            m_timer->start();
        } else if (event->type() == QEvent::FocusOut) {
            setBoardVisible(false);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WidgetControllBoard::slot_timeout()
{
    if (!m_pointerLeft) {
        return;
    }
    if (m_board->isShapeWidgetVisible()) {
        m_timer->stop();
        return;
    }
    hideBoard();
    m_timer->stop();
}

void WidgetControllBoard::on_notifyShpeWidgetHide()
{
    if (m_strip->isContentWiderThanView()) {
        m_board->hide();
        m_board->setShapeWidgetVisible(false);
        m_board->setDropDownButtonVisible(false);
    }
}

void WidgetControllBoard::on_clickDropDownBtn(bool unfold)
{
    m_board->show();
    m_board->setShapeWidgetVisible(unfold);
}

void WidgetControllBoard::on_addCabietsClicked()
{
    emit signal_addCabietsClicked();
}

void WidgetControllBoard::slot_addRowCabietsClicked()
{
    emit signal_addRowCabietsClicked();
}

void WidgetControllBoard::on_itemClicked(int index)
{
    emit signal_itemClicked(index);
    m_pointerLeft = true;
    m_timer->start();
}
