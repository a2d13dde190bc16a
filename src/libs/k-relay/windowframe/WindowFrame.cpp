/*
 * Builds a frameless main window whose title bar takes over minimizing, maximizing, closing and
 * dragging. Sizes come from a WindowFrameGeometry value: the slots change it, and updateFrameSize
 * then copies it to the widget and the title. Hovering stores the border region under the pointer
 * in that value, and press, move and release use it to decide whether a title drag may run. During
 * a drag only an outline dialog follows the mouse; the window itself moves on release.
 */
#include "WindowFrame.h"

#include "WindowTitle.h"

#include <QDebug>
#include <QDialog>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace krelay {

// This constructor sets up only the geometry, with sizes of -1. It creates no title, outline or
// layout, which is why the other methods test those pointers for null and the getters can return
// null.
WindowFrame::WindowFrame(QWidget* parent) : QMainWindow(parent)
{
    m_geometry = WindowFrameGeometry(QSizeF(-1, -1), QSizeF(-1, -1), QSizeF(-1, -1));
}

WindowFrame::WindowFrame(QSizeF size, QSizeF areaSize, QSizeF minimumSize, QWidget* parent)
    : QMainWindow(parent), m_geometry(size, areaSize, minimumSize)
{
    // Has to come before the connections, because it creates m_pTitle.
    initUI();
    connect(m_pTitle, &WindowTitle::signal_minimizeMainForm, this, &WindowFrame::slot_showMinimized);
    connect(m_pTitle, &WindowTitle::signal_maxMainForm, this, &WindowFrame::slot_showMaximized);
    connect(m_pTitle, &WindowTitle::signal_closeMainForm, this, &WindowFrame::slot_close);
    // A double click on the title does the same as the maximize button: both toggle.
    connect(m_pTitle, &WindowTitle::signal_mouseDoubleClickIntitle, this, &WindowFrame::slot_showMaximized);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::initUI()
{
    setStyleSheet(QStringLiteral("#WindowFrame{background-color:rgb(69, 69, 69);border-radius:0px; border-style: solid; "
                                 "border-color:rgb(255,255,255); border-width: 1px 1px 1px 1px;}"));
    // The object name must match the #WindowFrame selector above, which limits the border and
    // background to the frame itself.
    setObjectName(QStringLiteral("WindowFrame"));
    m_pOutline = new QDialog(this);
    // The outline must exist by now, as SetRubberBandShape returns at once without it.
    SetRubberBandShape(0);
    setWindowFlags((windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint) ^ Qt::WindowSystemMenuHint);
    // Lets tooltips appear while the window is inactive too.
    setAttribute(Qt::WA_AlwaysShowToolTips, true);
    setAttribute(Qt::WA_MouseTracking, true);
    setCursor(Qt::ArrowCursor);
    // setItemPos takes the working size, not a position. The frame starts out filling its whole
    // area.
    m_geometry.setItemPos(m_geometry.areaSize());
    setFixedSize(m_geometry.areaSize().toSize());
    // False means that the frame fills the area. The first toggle therefore goes to the normal
    // state, with the minimum size as the size to restore.
    m_bNormal = false;
    m_restoreSize = m_geometry.minimumSize();
    // Ten pixels less for the two side margins: a working width of 1920 gives a title of 1910.
    m_iTitleWidth = int(m_geometry.workingSize().width()) - 10;
    m_iTitleHeight = 30;
    m_pTitle = new WindowTitle(QSize(m_iTitleWidth, m_iTitleHeight), this);
    // The title runs along the top between 5-pixel margins, in a central widget.
    auto* central = new QWidget(this);
    // Without tracking here, moves with no button pressed over this widget would not reach the
    // frame, and the border cursors would not follow the pointer.
    central->setMouseTracking(true);
    m_pLayout = new QVBoxLayout(central);
    m_pLayout->setContentsMargins(5, 0, 5, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addStretch();
    setCentralWidget(central);
    m_pTitle->updateMaxButtonStyle(true);
}

// More than a query: the region found becomes the current one in m_geometry, where dragging and
// calculateResizeRect read it. On a miss the cursor is set to the size-all shape and the result is
// false.
bool WindowFrame::checkCursorRegion(QPointF point, QCursor& cursor)
{
    Qt::CursorShape shape = Qt::SizeAllCursor;
    const bool found = m_geometry.checkCursorRegion(point, &shape);
    cursor = QCursor(shape);
    return found;
}

QRectF WindowFrame::calculateResizeRect(QPointF topLeft, QPointF mouse) const
{
    return m_geometry.calculateResizeRect(topLeft, mouse);
}

// These setters change only the stored geometry; the widget takes over a size when updateFrameSize
// runs.
void WindowFrame::setItemPos(QSizeF size) { m_geometry.setItemPos(size); }
void WindowFrame::setItemSize(QSizeF areaSize) { m_geometry.setItemSize(areaSize); }
void WindowFrame::setItemMinSize(QSizeF minimumSize) { m_geometry.setItemMinSize(minimumSize); }
int WindowFrame::getCursorRegion() const { return m_geometry.getCursorRegion(); }
QPointF WindowFrame::limitItemPos(QPointF topLeft) const { return m_geometry.limitItemPos(topLeft); }

void WindowFrame::resetCursorRegion()
{
    m_geometry.resetCursorRegion();
    setCursor(Qt::ArrowCursor);
}

// Without an outline this does nothing. Changing window flags hides a widget in Qt, so an outline
// in view has to be shown again afterwards.
void WindowFrame::SetRubberBandShape(int shape)
{
    if (!m_pOutline)
        return;
    if (shape == 0) {
        m_pOutline->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        m_pOutline->setAttribute(Qt::WA_TranslucentBackground, true);
        m_pOutline->setAttribute(Qt::WA_NoSystemBackground, false);
        m_pOutline->setStyleSheet(QStringLiteral(
            "QDialog {border: 2px solid rgb(255,255,255);border-radius:3px; background-color: transparent;}"));
    } else if (shape == 1) {
        m_pOutline->setWindowFlags(Qt::FramelessWindowHint);
        m_pOutline->setWindowOpacity(0.1);
    } else {
        qDebug() << "src/libs/k-relay/windowframe" << __LINE__ << "SetRubberBandShape" << "RubberBandShape set error!";
    }
}

void WindowFrame::setRubberBandStyleSheet(const QString& sheet)
{
    if (m_pOutline)
        m_pOutline->setStyleSheet(sheet);
}

void WindowFrame::setTitleVisible(bool visible)
{
    if (m_pTitle)
        m_pTitle->setVisible(visible);
}

void WindowFrame::slot_close()
{
    close();
}

void WindowFrame::slot_showMinimized()
{
    if (windowState() != Qt::WindowMinimized)
        setWindowState(Qt::WindowMinimized);
}

void WindowFrame::slot_showMaximized()
{
    // Going to the full area, the working size must be saved before setItemPos overwrites it, as
    // the next toggle restores it.
    if (m_bNormal) {
        setWindowState(Qt::WindowMaximized);
        m_restoreSize = m_geometry.workingSize();
        m_geometry.setItemPos(m_geometry.areaSize());
        move(0, 0);
        m_bNormal = false;
    } else {
        setWindowState(Qt::WindowNoState);
        m_bNormal = true;
        // The old size is read before it is replaced and used to centre the frame. From 1920x1080
        // back to 1280x720 the frame moves to (320, 180).
        const QSizeF before = m_geometry.workingSize();
        m_geometry.setItemPos(m_restoreSize);
        move(int((before.width() - m_restoreSize.width()) * 0.5), int((before.height() - m_restoreSize.height()) * 0.5));
    }
    // m_bNormal has already been switched here, so a frame that fills its area gets the restore
    // image.
    if (m_pTitle)
        m_pTitle->updateMaxButtonStyle(!m_bNormal);
    updateFrameSize();
}

void WindowFrame::updateFrameSize()
{
    // A fixed size keeps the user and the window system from resizing the frame, so the geometry
    // remains its source.
    setFixedSize(m_geometry.workingSize().toSize());
    m_iTitleWidth = int(m_geometry.workingSize().width()) - 10;
    m_iTitleHeight = 30;
    if (m_pTitle)
        m_pTitle->setTitleSize(QSize(m_iTitleWidth, m_iTitleHeight));
}

void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    // Cleared on a press of any button, so pressing another one during a left drag ends the drag
    // without moving the window.
    m_bPressedOnTitle = false;
    if (event->button() == Qt::LeftButton) {
        m_bLeftPressed = true;
        const QPoint global = event->globalPos();
        // The offset of the pointer from the frame's corner keeps the grabbed point under the
        // mouse. Pressed at (500, 300) with the frame at (400, 290), it is (100, 10), and a
        // release at (700, 350) moves the frame to (600, 340).
        m_dOffsetX = global.x() - frameGeometry().x();
        m_dOffsetY = global.y() - frameGeometry().y();
        // A hidden title can't start a drag.
        m_bPressedOnTitle = m_pTitle && m_pTitle->isVisible()
            && m_pTitle->rect().contains(m_pTitle->mapFromGlobal(global));
    }
    QMainWindow::mousePressEvent(event);
}

void WindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    // The region is updated only while the left button is up, so it stays as it was at the press.
    // A press on a border region, even over the title, thus shows no outline.
    if (!m_bLeftPressed) {
        QCursor cursor;
        const bool border = checkCursorRegion(QPointF(mapFromGlobal(event->globalPos())), cursor);
        setCursor(border ? cursor : QCursor(Qt::ArrowCursor));
    } else if (m_geometry.getCursorRegion() == WindowFrameGeometry::None && (event->buttons() & Qt::LeftButton)
               && m_bPressedOnTitle) {
        QRect outline = geometry();
        outline.moveTopLeft(QPoint(event->globalPos().x() - int(m_dOffsetX), event->globalPos().y() - int(m_dOffsetY)));
        m_outlineGeometry = outline;
        if (!outline.isEmpty() && !outline.isNull() && m_pOutline) {
            m_pOutline->setGeometry(outline);
            m_pOutline->show();
        }
    }
    QMainWindow::mouseMoveEvent(event);
}

void WindowFrame::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    if (m_pOutline)
        m_pOutline->hide();
    if (event->button() == Qt::LeftButton) {
        // Must be tested before the region is reset below, or a press on the border would also
        // move the window.
        if (m_bPressedOnTitle && m_geometry.getCursorRegion() == WindowFrameGeometry::None)
            move(event->globalPos().x() - int(m_dOffsetX), event->globalPos().y() - int(m_dOffsetY));
        m_geometry.resetCursorRegion();
        m_bLeftPressed = false;
    }
    m_bPressedOnTitle = false;
    QMainWindow::mouseReleaseEvent(event);
}

void WindowFrame::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
}

void WindowFrame::leaveEvent(QEvent* event)
{
    QMainWindow::leaveEvent(event);
}

void WindowFrame::resizeEvent(QResizeEvent* event)
{
    // The title's width is not adjusted here; updateFrameSize sets it together with the frame's
    // size.
    Q_UNUSED(event)
}

} // namespace krelay
