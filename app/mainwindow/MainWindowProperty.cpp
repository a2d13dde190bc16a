// The Properties page: which sections show for the current selection, and
// every edit of the cabinet and group pane turned into an operation of the
// current screen. The undo handling lives in those scene operations.

#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CabinetAdvanceInfoFrame.h"
#include "CabinetControl.h"
#include "CabinetInfo.h"
#include "CabinetPropertyFrame.h"
#include "CanvasPropertyFrame.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "DeviceCapabilityCollection.h"
#include "DeviceControl.h"
#include "GroupControl.h"
#include "KvTabWidget.h"
#include "MainWindowFrameWidgets.h"
#include "SceneView.h"
#include "ScreenScene.h"
#include "SpinBoxEx.h"
#include "TableWidgetEx.h"
#include "Ui_MainWindow.h"

#include <QtMath>

#include <cmath>

namespace {

// The page starts 900 high and grows with the sections it shows.
constexpr int StartPropertyHeight = 900;

// Uses the size hint rather than the current height, so a section can be measured whatever size it
// has at the moment; a null section counts as 0.
int sectionHeight(const QWidget* section)
{
    return section ? section->sizeHint().height() : 0;
}

// Union of the stored positions and sizes; the rotation angle plays no part. Cabinets of 128x128
// at (0,0) and (128,0) give (0,0) with 256x128, and an empty list gives a null rectangle.
QRectF unrotatedBounds(const QList<CabinetInfo*>& cabinets)
{
    QRectF bounds;
    for (const CabinetInfo* cabinet : cabinets) {
        const QRectF rect(cabinet->getPosX(), cabinet->getPosY(), cabinet->getWidth(), cabinet->getHeight());
        // The first rectangle replaces the null start value, so the scene origin is not pulled
        // into the union when the cabinets lie away from it.
        bounds = bounds.isNull() ? rect : bounds.united(rect);
    }
    return bounds;
}

} // namespace

// ---- edits of the selection -------------------------------------------------

void MainWindow::on_cabinetPostionXValueChanged(int x)
{
    SceneView* view = currentView();
    if (!view)
        return;
    // The view takes both coordinates at once, so the axis that was not edited is read back from
    // the pane.
    view->setCabinetPos(QPointF(x, d->m_pCabinetPropertyFrame->getCabinetPositionY()));
    d->m_pCabinetPropertyFrame->focusCabinetPositionX();
}

void MainWindow::on_cabinetPostionYValueChanged(int y)
{
    SceneView* view = currentView();
    if (!view)
        return;
    view->setCabinetPos(QPointF(d->m_pCabinetPropertyFrame->getCabinetPositionX(), y));
    d->m_pCabinetPropertyFrame->focusCabinetPositionY();
}

void MainWindow::on_cabinetPositionAngleValueChanged(double angle)
{
    // The second argument follows the selection here: with several cabinets the angle is applied
    // as for a group of differing ones. slot_cabinetEditValue passes false however many are
    // selected.
    if (ScreenScene* scene = currentScene())
        scene->rotateSelectedCabinets(angle, d->m_severalCabinets);
}

void MainWindow::slot_cabinetEditValue(int angle)
{
    if (ScreenScene* scene = currentScene())
        scene->rotateSelectedCabinets(angle, false);
}

void MainWindow::slot_cabinetCenterPositionXValueChanged(double x)
{
    ScreenScene* scene = currentScene();
    // A rotation centre belongs to one cabinet. With several selected the edit is dropped,
    // matching setSingleCabinetSelection, which hides the centre row in that case.
    if (!scene || d->m_severalCabinets)
        return;
    scene->setCabinetRotationCenter(x, 0);
    d->m_pCabinetPropertyFrame->focusCabinetCenterX();
}

void MainWindow::slot_cabinetCenterPositionYValueChanged(double y)
{
    ScreenScene* scene = currentScene();
    if (!scene || d->m_severalCabinets)
        return;
    scene->setCabinetRotationCenter(0, y);
    d->m_pCabinetPropertyFrame->focusCabinetCenterY();
}

void MainWindow::slot_cabinetRotatePoint(enumRotatePoint point)
{
    if (ScreenScene* scene = currentScene())
        scene->setCabinetRotatePoint(point);
}

void MainWindow::slot_groupPositionXValueChanged(int x)
{
    ScreenScene* scene = currentScene();
    // m_severalGroups is set by slot_showMultipleGroupProperty and cleared by onSelectionChanged;
    // while it is set, position, centre and name edits do not reach the scene.
    if (!scene || d->m_severalGroups)
        return;
    scene->setSelectedGroupPos(x, 0);
    d->m_pCabinetPropertyFrame->focusGroupPositionX();
}

void MainWindow::slot_groupPositionYValueChanged(int y)
{
    ScreenScene* scene = currentScene();
    if (!scene || d->m_severalGroups)
        return;
    scene->setSelectedGroupPos(0, y);
    d->m_pCabinetPropertyFrame->focusGroupPositionY();
}

void MainWindow::slot_groupAngleValueChanged(double angle)
{
    if (ScreenScene* scene = currentScene())
        scene->rotateSelectedGroups(angle, d->m_severalGroups);
}

void MainWindow::slot_groupsEditValue(int angle)
{
    if (ScreenScene* scene = currentScene())
        scene->rotateSelectedGroups(angle, false);
}

void MainWindow::slot_groupCenterPositionXValueChanged(double x)
{
    ScreenScene* scene = currentScene();
    if (!scene || d->m_severalGroups)
        return;
    scene->setGroupRotationCenter(x, 0);
    d->m_pCabinetPropertyFrame->focusGroupCenterX();
}

void MainWindow::slot_groupCenterPositionYValueChanged(double y)
{
    ScreenScene* scene = currentScene();
    if (!scene || d->m_severalGroups)
        return;
    scene->setGroupRotationCenter(0, y);
    d->m_pCabinetPropertyFrame->focusGroupCenterY();
}

void MainWindow::slot_groupRotatePoint(enumRotatePoint point)
{
    if (ScreenScene* scene = currentScene())
        scene->setGroupRotatePoint(point);
}

void MainWindow::slot_groupNameChanged(const QString& name)
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    // The test short-circuits: with several groups the scene is not asked to rename at all. In
    // that case, and when the scene refuses the name, the field is emptied so that it doesn't show
    // a name that was not applied.
    if (d->m_severalGroups || !scene->setSelectedGroupName(name))
        d->m_pCabinetPropertyFrame->setGroupName(QString());
}

void MainWindow::slot_groupColorChanged(const QColor& colour)
{
    if (ScreenScene* scene = currentScene())
        scene->setSelectedGroupColor(colour);
}

void MainWindow::slot_setCabinetAngle(double angle)
{
    // The pane shows whole degrees, so 89.6 appears as 90.
    d->m_pCabinetPropertyFrame->setCabinetAngle(qRound(angle));
}

// ---- which sections show ----------------------------------------------------

void MainWindow::showTestDisplaySection(bool show)
{
    // Being online is a second condition on top of the request: offline, passing true still hides
    // the section. The height sums in showCabinetProperty and showGroupProperty count it on the
    // same condition.
    d->m_pCabinetPropertyFrame->getTestDisplayWidget()->setVisible(show && d->m_isOnline);
}

void MainWindow::showAdvanceInfoSection(bool show)
{
    d->m_pCabinetPropertyFrame->getCabinetAdvanceInfoFrame()->setVisible(show && d->m_isOnline);
}

// Sets two heights. The base covers the cabinet section plus, online, the test display; the tab
// height adds the advanced section. With hints of 500, 200 and 300, online gives a base of 700 and
// a tab of 1000, while offline both are 500 and the page stays at its 900 minimum.
void MainWindow::showCabinetProperty(bool show)
{
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    // Runs for false as well: the cabinet and group sections share the page, and either show
    // method hides the other's section first.
    pane->getGroupPropertyWidget()->hide();
    pane->getCabinetPropertyWidget()->setVisible(show);
    pane->setCabinetPropertyShown(show);
    showTestDisplaySection(show);
    showAdvanceInfoSection(show);
    if (show) {
        // The base leaves out the advanced section because slot_cabinetAdvanceHeight later adds
        // that section's changed height to it.
        d->m_frame->m_propertyBaseHeight = sectionHeight(pane->getCabinetPropertyWidget()) +
                               (d->m_isOnline ? sectionHeight(pane->getTestDisplayWidget()) : 0);
        d->m_propertyTabHeight =
            d->m_frame->m_propertyBaseHeight + (d->m_isOnline ? sectionHeight(pane->getCabinetAdvanceInfoFrame()) : 0);
    } else {
        // With no cabinet section, the page is measured for the canvas section.
        // hideAllPropertySections relies on this to reset the heights left by the previous
        // selection.
        d->m_frame->m_propertyBaseHeight = sectionHeight(d->m_pCanvasPropertyFrame);
        d->m_propertyTabHeight = d->m_frame->m_propertyBaseHeight;
    }
    d->m_pPropertyTabContent->setFixedSize(d->m_pUi->frame_rightTable->maximumWidth(), qMax(StartPropertyHeight, d->m_propertyTabHeight));
}

void MainWindow::showGroupProperty(bool show)
{
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    pane->getCabinetPropertyWidget()->hide();
    pane->getGroupPropertyWidget()->setVisible(show);
    pane->setGroupPropertyShown(show);
    showTestDisplaySection(show);
    showAdvanceInfoSection(show);
    // Hiding leaves the heights as they are; in hideAllPropertySections they were already reset by
    // showCabinetProperty(false).
    if (!show)
        return;
    d->m_frame->m_propertyBaseHeight = sectionHeight(pane->getGroupPropertyWidget()) +
                           (d->m_isOnline ? sectionHeight(pane->getTestDisplayWidget()) : 0);
    d->m_propertyTabHeight = d->m_frame->m_propertyBaseHeight + (d->m_isOnline ? sectionHeight(pane->getCabinetAdvanceInfoFrame()) : 0);
    d->m_pPropertyTabContent->setFixedSize(d->m_pUi->frame_rightTable->maximumWidth(), qMax(StartPropertyHeight, d->m_propertyTabHeight));
}

void MainWindow::showCanvasProperty(bool show)
{
    d->m_pCanvasPropertyFrame->setVisible(show);
    // The test display is the opposite of the canvas section: showing the canvas hides it, and
    // hiding the canvas brings it up when online. A caller that wants both gone must hide the test
    // display afterwards.
    showTestDisplaySection(!show);
    QString name;
    if (ScreenScene* scene = currentScene()) {
        name = scene->getScreenName();
        // A screen without a name of its own goes by the text of its tab. With no current scene
        // the name stays empty.
        if (name.isEmpty())
            name = d->m_pScreenTabWidget->tabText(d->m_pScreenTabWidget->currentIndex());
    }
    {
        // Blocks the frame's own signals while the name is filled in, so that loading it is not
        // reported as an edit by the user.
        const QSignalBlocker blocker(d->m_pCanvasPropertyFrame);
        d->m_pCanvasPropertyFrame->setScreenName(name);
    }
    d->m_pRightTabWidget->setTabText(0, show ? tr("画布") : tr("属性"));
    if (show) {
        // Here the height can only grow: a page that is already taller than the canvas section
        // keeps its height.
        d->m_propertyTabHeight = qMax(d->m_propertyTabHeight, sectionHeight(d->m_pCanvasPropertyFrame));
        d->m_pPropertyTabContent->setFixedSize(d->m_pUi->frame_rightTable->maximumWidth(), qMax(StartPropertyHeight, d->m_propertyTabHeight));
    }
}

// The order matters online: showCanvasProperty(false) turns the test display on, and
// showGroupProperty(false) after it turns it off again. With the group call first, the test
// display would stay visible.
void MainWindow::hideAllPropertySections()
{
    showCabinetProperty(false);
    showCanvasProperty(false);
    showGroupProperty(false);
    showAdvanceInfoSection(false);
}

void MainWindow::showSceneProperty(const QColor& grid, bool disabled, int width, int height)
{
    // Hiding comes first, since it also hides the canvas section that the next call shows.
    hideAllPropertySections();
    showCanvasProperty(true);
    d->m_pCanvasPropertyFrame->setGridColor(grid);
    d->m_pCanvasPropertyFrame->setGridWidth(width);
    d->m_pCanvasPropertyFrame->setGridHeight(height);
    d->m_pCanvasPropertyFrame->setDisabledCanvas(disabled);
}

void MainWindow::slot_showGroupProperty(GroupControl* group)
{
    ScreenScene* scene = currentScene();
    if (!scene || !group)
        return;
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    pane->setCabinetRotationVisible(scene->canRotateSelection());
    const QPointF pos = group->getGroupPos();
    const QPointF centre = group->getGroupCenter();
    pane->setGroupPositionX(pos.x());
    pane->setGroupPositionY(pos.y());
    pane->setGroupCenterX(centre.x());
    pane->setGroupCenterY(centre.y());
    pane->setGroupAngle(qRound(group->getGroupAngle()));
    pane->setGroupName(group->getGroupName());
    // The values above are refreshed on every call, but the sections are rebuilt only when the
    // group section is not already up, so repeated updates of a shown group don't hide and show
    // the page. The colour is loaded with the rebuild.
    if (!pane->getGroupPropertyWidget()->isVisible() || !pane->isGroupPropertyShown()) {
        hideAllPropertySections();
        showGroupProperty(true);
        pane->setGroupColor(group->getGroupColor());
    }
}

void MainWindow::slot_showMultipleGroupProperty(bool several)
{
    ScreenScene* scene = currentScene();
    if (!scene)
        return;
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    const bool rotatable = scene->canRotateSelection();
    pane->setCabinetRotationVisible(rotatable);
    pane->setMultipleGroupLayout(rotatable);
    // Position and centre fields are switched only for a selection that can rotate; otherwise
    // their visibility is left to setMultipleGroupLayout and to earlier calls.
    if (rotatable) {
        pane->setGroupPositionXVisible(!several);
        pane->setGroupPositionYVisible(!several);
        pane->setGroupCenterXVisible(!several);
        pane->setGroupCenterYVisible(!several);
    }
    d->m_severalGroups = several;
    pane->setGroupAngleDiffer(several);
}

void MainWindow::slot_cabinetAdvanceHeight(int height)
{
    // Computed from the base instead of the last total, so repeated changes don't add up. With a
    // base of 700, a height of 400 gives 1100, and a later height of 50 gives 750, for which the
    // page is held at 900.
    d->m_propertyTabHeight = d->m_frame->m_propertyBaseHeight + height;
    d->m_pPropertyTabContent->setFixedSize(d->m_pUi->frame_rightTable->maximumWidth(), qMax(StartPropertyHeight, d->m_propertyTabHeight));
}

void MainWindow::onSelectionChanged(ScreenScene* scene)
{
    // Each screen can report a selection, but the page belongs to the one in front; reports from
    // the others are dropped.
    if (!scene || scene != currentScene())
        return;
    // Both flags are reset before the early returns below, so a group or empty selection doesn't
    // inherit them from the selection before it.
    d->m_mapPositionEditable = false;
    d->m_severalGroups = false;
    hideAllPropertySections();
    const QList<CabinetInfo*> cabinets = scene->getSelectedCabinetInfos();
    // A group selection takes precedence: once the scene has shown its group, the cabinet section
    // is not filled.
    if (scene->showSelectedGroupProperty())
        return;
    if (cabinets.isEmpty()) {
        showCanvasProperty(true);
        return;
    }
    const bool rotatable = scene->canRotateSelection();
    // The mapping position can be edited only in device edit mode and for a selection that cannot
    // rotate. The flag drives the two spin boxes and is checked again by the slots that receive
    // their values.
    if (!rotatable && scene->isDeviceEditMode())
        d->m_mapPositionEditable = true;
    d->m_pCabinetPropertyFrame->getMappingPositionXSpinBox()->setEnabled(d->m_mapPositionEditable);
    d->m_pCabinetPropertyFrame->getMappingPositionYSpinBox()->setEnabled(d->m_mapPositionEditable);
    setSingleCabinetSelection(cabinets.size() <= 1);
    // Must come before fillCabinetProperty, which can turn the rotation row back on for a
    // selection that is reorientable in quarter turns.
    d->m_pCabinetPropertyFrame->setCabinetRotationVisible(rotatable);
    fillCabinetProperty(cabinets);
    showCabinetProperty(true);
}

void MainWindow::setSingleCabinetSelection(bool single)
{
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    // The slots read this flag: centre edits are ignored while it is set, and
    // on_cabinetPositionAngleValueChanged hands it to the scene.
    d->m_severalCabinets = !single;
    pane->setCabinetPositionXEnabled(single);
    pane->setCabinetPositionYEnabled(single);
    pane->setCabinetPositionVisible(single);
    pane->setCabinetRotationCenterRowVisible(single);
    if (!single) {
        pane->setMappingPositionX(QStringLiteral("---"));
        pane->setMappingPositionY(QStringLiteral("---"));
    }
}

void MainWindow::updateMappingPosition(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return;
    const QRectF bounds = unrotatedBounds(cabinets);
    SceneView* view = currentView();
    // The frame is that of the first cabinet's device; the devices of the other selected cabinets
    // are not looked at.
    DeviceControl* frame = view ? view->deviceControl(cabinets.first()->getDeviceInfo()) : nullptr;
    if (!frame) {
        d->m_pCabinetPropertyFrame->setMappingPositionX(QStringLiteral("0"));
        d->m_pCabinetPropertyFrame->setMappingPositionY(QStringLiteral("0"));
        return;
    }
    const QRectF frameRect = frame->sceneBoundingRect();
    // The offset of the selection's left edge from the frame's: cabinets starting at 228 in a
    // frame starting at 100 show 128.
    d->m_pCabinetPropertyFrame->setMappingPositionX(QString::number(qRound(bounds.left() - frameRect.left())));
    d->m_pCabinetPropertyFrame->setMappingPositionY(QString::number(qRound(bounds.top() - frameRect.top())));
}

void MainWindow::slot_modifyXmapPosition(int x)
{
    if (d->m_mapPositionEditable)
        modifyMapPosition(x, -1);
}

void MainWindow::slot_modifyYmapPosition(int y)
{
    if (d->m_mapPositionEditable)
        modifyMapPosition(-1, y);
}

// The arguments only tell which axis moves; the target itself is read from the pane's boxes. It is
// relative to the device frame, so the move is the target minus the present offset: box 128,
// selection at 300 and frame at 200 give 128 - 100 = 28.
void MainWindow::modifyMapPosition(int x, int y)
{
    ScreenScene* scene = currentScene();
    DeviceControl* frame = scene ? scene->getCurrDeviceControl() : nullptr;
    if (!frame || !frame->getDeviceInfo())
        return;
    if (CommonFunction::isDeviceSurpportRotation(frame->getDeviceInfo()->getDevModelID()))
        return;
    const QList<QGraphicsItem*> selected = scene->getSelectedCabinetItems();
    if (selected.isEmpty())
        return;
    const QRectF selection = scene->getRotatedItemsRect(selected);
    const QRectF frameRect = frame->sceneBoundingRect();
    const int boxX = d->m_pCabinetPropertyFrame->getMappingPositionXValue();
    const int boxY = d->m_pCabinetPropertyFrame->getMappingPositionYValue();
    const double dx = x == -1 ? 0.0 : boxX - (selection.left() - frameRect.left());
    const double dy = y == -1 ? 0.0 : boxY - (selection.top() - frameRect.top());
    // An unchanged value ends here, so the scene is not asked for a move by nothing.
    if (qFuzzyIsNull(dx) && qFuzzyIsNull(dy))
        return;
    scene->moveDeviceCabinets(QPointF(dx, dy), selected);
}

// The values of the selected cabinets; several cabinets show the first
// one's values and an angle that adds to each.
void MainWindow::fillCabinetProperty(const QList<CabinetInfo*>& cabinets)
{
    if (cabinets.isEmpty())
        return;
    CabinetPropertyFrame* pane = d->m_pCabinetPropertyFrame;
    const CabinetInfo* first = cabinets.first();
    const DeviceBaseInfo* device = first->getDeviceInfo();
    pane->setManufacturerText(first->getFactory());
    const QString name = first->getCabinetName();
    // The size is appended unless the name already has a bracket: "A" at 64x32 becomes "A(64x32)".
    pane->setCabinetTypeText(name.contains(QLatin1Char('('))
                                 ? name
                                 : name + QStringLiteral("(") + QString::number(first->getWidth()) +
                                       QStringLiteral("x") + QString::number(first->getHeight()) + QStringLiteral(")"));
    pane->setCabinetSpecInfo(cabinets.size(), first->getFactory(), first->getCabinetName(), first->getCabinetweight(),
                             first->getCabinetpower(), first->getCabinetVoltage(), first->getWidth(),
                             first->getHeight(), first->getCabinetsize(), first->getCabinetHsize(),
                             first->getCabinetPointspace());
    // Device IDs count from 0 and are shown from 1; -1 stands for a cabinet without a device and
    // leaves the device text empty.
    const int deviceIndex = device ? int(device->getDeviceID()) : -1;
    const int modelId = device ? device->getDevModelID() : -1;
    QString deviceText;
    if (deviceIndex >= 0) {
        QString modelName;
        if (DeviceCapabilityCollection* collection = DeviceCapabilityCollection::getInstance()) {
            const QMap<int, DeviceCapability*> capabilities = collection->getDeviceCapMap();
            for (const DeviceCapability* capability : capabilities) {
                if (capability && capability->ModelID == modelId) {
                    modelName = capability->Name;
                    break;
                }
            }
        }
        deviceText = modelName + QStringLiteral("-") + QString::number(deviceIndex + 1);
    }
    pane->setDeviceText(deviceText);
    pane->setCommPortText(device ? device->getCommPortName() : QString());
    // The casts fix how the stored bits are read: a port of 255 becomes -1, while the connect ID
    // stays within 0 to 65535.
    pane->setConnectInfo(deviceIndex, int(static_cast<signed char>(first->getUnPortID())),
                         int(static_cast<quint16>(first->getUnConnectID())));
    updateMappingPosition(cabinets);

    const bool rotates = CommonFunction::isDeviceSurpportRotation(modelId);
    if (!pane->isCabinetAngleDiffer()) {
        pane->setCabinetPositionX(first->getPositionX());
        pane->setCabinetPositionY(first->getPositionY());
        int angle = 0;
        ScreenScene* scene = currentScene();
        if (rotates) {
            angle = static_cast<int>(first->getRotationAngle());
        } else if (scene && scene->isSelectionReorientable()) {
            // The scanner angle counts quarter turns, so 1 shows as 90 and 3 as 270.
            angle = int(first->getScannerAngle()) * 90;
            pane->setCabinetRotationVisible(true);
            pane->setCabinetPropertyShown(true);
        } else {
            pane->setCabinetRotationVisible(false);
            pane->setCabinetPropertyShown(false);
        }
        pane->setCabinetAngle(angle);
        pane->setCabinetRotationCenter(first->getRotationCenter());
    } else if (rotates) {
        const float a = static_cast<float>(first->getRotationAngle());
        bool same = true;
        // Angles within 0.00001 of the first count as equal and are shown rounded, 44.6 as 45; if
        // one deviates further, the field is left blank.
        for (const CabinetInfo* cabinet : cabinets)
            same = same && std::fabs(static_cast<float>(cabinet->getRotationAngle()) - a) <= 0.00001f;
        pane->setCabinetAngleText(same ? QString::number(static_cast<int>(a + 0.5f)) : QString());
    }
}

int MainWindow::propertyTabHeight() const
{
    // The height the sections need, without the 900 minimum applied to the page itself: 600 is
    // returned as 600.
    return d->m_propertyTabHeight;
}

int MainWindow::colourTabHeight() const
{
    // Until the colour page exists, its initial height stands in, so callers need no null check.
    return d->m_pColourPage ? d->m_pColourPage->contentHeight() : ColourPage::InitialContentHeight;
}
