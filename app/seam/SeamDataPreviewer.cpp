/*
 * Drives the on-screen preview window of seam adjustment: it works out from the cabinets where the
 * window goes and how large it is, and stands between the data model and that window. Model
 * signals arrive here and are either passed straight on or filtered by the display flags and
 * re-emitted to the window. Whole-list actions, such as showing numbers or cancelling targets,
 * skip the signals and call the window directly with the model's zone list. The flags for dashed
 * lines and numbers are kept here, so they can be applied again after changes made while the
 * display was off.
 */
#include "SeamDataPreviewer.h"

#include "AdjustRectZone.h"
#include "SeamAdjustDataModel.h"
#include "SeamDataWidget.h"
#include "SeamLog.h"

#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"

#include <QGuiApplication>
#include <QScreen>

// The rectangle is computed before the window exists, so it already holds its values when the
// window's constructor receives this object. One connection runs back from the window
// (signal_clearText); the others carry this object's signals to it.
SeamDataPreviewer::SeamDataPreviewer(SeamAdjustDataModel* model)
    : model(model)
{
    calcAdjustWidgetPositionAndSize();
    window = new SeamDataWidget(this, nullptr);
    connect(window, &SeamDataWidget::signal_clearText, this, &SeamDataPreviewer::slot_clearText);
    connect(this, &SeamDataPreviewer::signal_seamCancelTarget, window, &SeamDataWidget::slot_seamCancelTarget);
    connect(this, &SeamDataPreviewer::signal_showAdjustRectZoneNumber, window,
            &SeamDataWidget::slot_showAdjustRectZoneNumber);
    connect(this, &SeamDataPreviewer::signal_adjustDataChanged, window, &SeamDataWidget::slot_adjustDataChanged);
    connect(this, &SeamDataPreviewer::signal_seamSetTarget, window, &SeamDataWidget::slot_seamSetTarget);
    connect(this, &SeamDataPreviewer::signal_rectZoneRemoved, window, &SeamDataWidget::slot_rectZoneRemoved);
    connect(this, &SeamDataPreviewer::signal_RectZoneAdded, window, &SeamDataWidget::slot_RectZoneAdded);
    connect(this, &SeamDataPreviewer::signal_rectZoneRemovedAll, window, &SeamDataWidget::slot_rectZoneRemovedAll);
    connectModelSignals();
}

// The window is created by the constructor and owned here, so it ends with the previewer.
SeamDataPreviewer::~SeamDataPreviewer()
{
    delete window;
}

// Without a model nothing is connected. Zone additions and removals are chained signal to signal,
// so their arguments reach the window unchanged and no display flag holds them back. The other
// signals go through slots that check the sender first.
void SeamDataPreviewer::connectModelSignals()
{
    if (!model)
        return;
    connect(model, &SeamAdjustDataModel::signal_adjustDataChanged, this, &SeamDataPreviewer::slot_adjustDataChanged);
    connect(model, &SeamAdjustDataModel::signal_seamSetTarget, this, &SeamDataPreviewer::slot_seamSetTarget);
    connect(model, &SeamAdjustDataModel::signal_seamCancelTarget, this, &SeamDataPreviewer::slot_seamCancelTarget);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemoved, this, &SeamDataPreviewer::signal_rectZoneRemoved);
    connect(model, &SeamAdjustDataModel::signal_RectZoneAdded, this, &SeamDataPreviewer::signal_RectZoneAdded);
    connect(model, &SeamAdjustDataModel::signal_rectZoneRemovedAll, this,
            &SeamDataPreviewer::signal_rectZoneRemovedAll);
    connect(model, &SeamAdjustDataModel::signal_seamCancelAllTarget, this,
            &SeamDataPreviewer::slot_seamCancelAllTarget);
    connect(model, &SeamAdjustDataModel::signal_seamResetAllSeamData, this,
            &SeamDataPreviewer::slot_resetAllSeamData);
}

void SeamDataPreviewer::calcAdjustWidgetPositionAndSize()
{
    const QList<CabinetInfo*> cabinets = model ? model->getCabinetList() : QList<CabinetInfo*>();
    if (cabinets.isEmpty()) {
        // With no cabinets the window gets a 128 x 128 placeholder at the origin; deviceOffset and
        // cabinetOrigin keep their earlier values.
        adjustWidgetRect = QRect(0, 0, 128, 128);
        return;
    }
    const CabinetInfo* first = cabinets.first();
    const QMap<DeviceBaseInfo*, QPoint> devices = model->getDeviceMap();
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        // Devices are compared by value, not by pointer, so the map may hold another object for
        // the same device. The first cabinet's device sets the offset for the whole window;
        // without a match the previous offset stays.
        if (it.key() && first->getDeviceInfo() && *it.key() == *first->getDeviceInfo()) {
            deviceOffset = it.value();
            break;
        }
    }
    double minX = first->getPosX();
    double maxX = minX;
    double minY = first->getPosY();
    double maxY = minY;
    double widthRight = first->getWidth();
    double heightBottom = first->getHeight();
    for (const CabinetInfo* cabinet : cabinets) {
        const double x = cabinet->getPosX();
        const double y = cabinet->getPosY();
        if (x < minX)
            minX = x;
        if (y < minY)
            minY = y;
        // Positions are top-left corners, so the size of the cabinet at the largest position has
        // to be added to the span. Cabinets at x 1920 and 2048, each 128 wide, give 2048 - 1920 +
        // 128 = 256; with a device offset of 1920 the left edge becomes 0.
        if (x > maxX) {
            maxX = x;
            widthRight = cabinet->getWidth();
        }
        if (y > maxY) {
            maxY = y;
            heightBottom = cabinet->getHeight();
        }
    }
    cabinetOrigin = QPoint(int(minX), int(minY));
    const int left = int(minX - deviceOffset.x());
    const int top = int(minY - deviceOffset.y());
    const int width = int(maxX - minX + widthRight);
    const int height = int(maxY - minY + heightBottom);
    adjustWidgetRect = QRect(left, top, width, height);
    qCDebug(lcSeam) << "[INFO]SeamDataPreviewer::calcAdjustWidgetPositionAndSize"
                    << " x = " << left << " y = " << top << " width = " << width << " height = " << height;
}

QPoint SeamDataPreviewer::desktopPosition(bool extended) const
{
    const QPoint local = adjustWidgetRect.topLeft();
    if (!extended)
        return local;
    // The extended display is the screen after the main one; without one
    // the window goes right of the main display.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    const int index = screens.indexOf(primary);
    // indexOf gives -1 when the primary screen is not in the list, hence the lower bound check.
    if (index >= 0 && index + 1 < screens.size())
        return screens.at(index + 1)->geometry().topLeft() + local;
    // QRect::right() is the last column inside the rectangle, so 1 is added to reach the first one
    // beyond it: a display 1920 wide at x 0 has right() 1919, and the window starts at 1920 +
    // local.x().
    if (primary)
        return QPoint(primary->geometry().right() + 1 + local.x(), local.y());
    return local;
}

// The geometry is computed afresh on each call, so cabinet changes since the last one are picked
// up. Position and size are applied when hiding too.
void SeamDataPreviewer::showAdjustWidget(bool visible, bool extended)
{
    extendedDisplay = extended;
    calcAdjustWidgetPositionAndSize();
    if (!window)
        return;
    if (visible) {
        window->show();
        // Numbers are sent again on showing, for the zones the model holds now.
        if (numberShown)
            showAllRectZoneNumber(true);
    } else {
        window->hide();
    }
    window->move(desktopPosition(extended));
    window->resize(adjustWidgetRect.size());
}

void SeamDataPreviewer::setGrayLevel(int level)
{
    if (!window)
        return;
    window->setGrayLevel(level);
    window->update();
}

void SeamDataPreviewer::setScreenColor(int colorId)
{
    if (!window)
        return;
    window->setScreenColor(colorId);
    window->update();
}

void SeamDataPreviewer::setHintVisible(bool visible)
{
    if (window)
        window->setHintVisible(visible);
}

bool SeamDataPreviewer::isHintVisible() const
{
    return window && window->isHintVisible();
}

void SeamDataPreviewer::updateLanguage()
{
    if (window)
        window->updateLanguage();
}

void SeamDataPreviewer::setDashLineShown(bool show)
{
    // The flag gates the two target slots, but neither call below passes through them: the resend
    // emits the window's signal itself and the cancel calls the window. Target changes dropped
    // while the lines were off are made up for by the resend, which reads the zones' current
    // lists.
    dashLineShown = show;
    if (show)
        resendAllTarget();
    else
        cancelAllTarget();
}

void SeamDataPreviewer::setNumberShown(bool show)
{
    numberShown = show;
    showAllRectZoneNumber(show);
}

void SeamDataPreviewer::showAllRectZoneNumber(bool show)
{
    if (window && model)
        window->showAllRectZoneNumber(model->getRectZoneList(), show);
}

// False means that the model or window is missing, or is the window's own result.
bool SeamDataPreviewer::cancelAllTarget()
{
    if (!model || !window)
        return false;
    return window->cancelAllTarget(model->getRectZoneList());
}

bool SeamDataPreviewer::resetAllSeamData()
{
    if (!model || !window)
        return false;
    return window->resetAllSeamData(model->getRectZoneList());
}

void SeamDataPreviewer::resendAllTarget()
{
    if (!model)
        return;
    const QList<AdjustRectZone*> zones = model->getRectZoneList();
    for (AdjustRectZone* zone : zones) {
        // One signal goes out per zone that has targets, not one per seam. The type and the 0, 0
        // range are fixed fillers here and do not describe the zone's targets.
        if (!zone->getTargetSeamList().isEmpty())
            emit signal_seamSetTarget(this, zone, SeamAdjustDataInLine::LeftBorder, 0, 0);
    }
}

void SeamDataPreviewer::slot_adjustDataChanged(QObject* sender, AdjustRectZone* zone)
{
    // In real-time send mode data changes are not forwarded, so the window is not told of them
    // through this path.
    if (realTimeSendMode)
        return;
    // A change is accepted from the model alone and re-emitted with this object as the sender;
    // anything else is logged and dropped.
    if (sender == model)
        emit signal_adjustDataChanged(this, zone);
    else
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_adjustDataChanged" << sender;
}

void SeamDataPreviewer::slot_seamSetTarget(QObject* sender, AdjustRectZone* zone,
                                           SeamAdjustDataInLine::SeamType type, int start, int end)
{
    if (!dashLineShown)
        return;
    if (sender == model)
        emit signal_seamSetTarget(this, zone, type, start, end);
    else
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_seamSetTarget" << sender;
}

void SeamDataPreviewer::slot_seamCancelTarget(QObject* sender, AdjustRectZone* zone,
                                              SeamAdjustDataInLine::SeamType type, int start, int end)
{
    if (!dashLineShown)
        return;
    if (sender == model)
        emit signal_seamCancelTarget(this, zone, type, start, end);
    else
        qCDebug(lcSeam) << "[ERROR]SeamDataPreviewer::slot_seamCancelTarget" << sender;
}

// Unlike the single cancel, this does not look at dashLineShown, so targets are cleared in the
// window even while the lines are off. Another sender is ignored without a log entry.
void SeamDataPreviewer::slot_seamCancelAllTarget(QObject* sender)
{
    if (sender == model)
        cancelAllTarget();
}

void SeamDataPreviewer::slot_resetAllSeamData(QObject* sender)
{
    if (sender == model)
        resetAllSeamData();
}

// Runs at the window's own request, through the connection made in the constructor.
void SeamDataPreviewer::slot_clearText()
{
    if (!window)
        return;
    window->showMessage(QString());
    window->setMessageVisible(false);
}
