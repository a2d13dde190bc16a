// CabinetPropertyFrame: the setters through which the main window shows the
// selection, and the slots that turn edits into the pane's signals.

#include "CabinetPropertyFrame.h"

#include "CabinetButton.h"
#include "DoubleSpinBoxEx.h"
#include "LabelEx.h"
#include "LineEditEx.h"
#include "ModalSeam.h"
#include "PushButtonEx.h"
#include "SpinBoxEx.h"

#include <QColorDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVariant>

#include <cmath>

namespace {

// Upper end of both mapping ranges: a text of "40000" ends up as 30000 in the box.
constexpr int kPositionLimit = 30000;
// The three heights go with the rows that are visible: 350 with the angle and centre rows, 416
// with the block of point buttons as well, 270 with none of them. A new row needs these adjusted,
// since the section's height is fixed and does not grow by itself.
constexpr int kCabinetRotationShownHeight = 350;
constexpr int kCabinetFreeRotationShownHeight = 416;
constexpr int kCabinetRotationHiddenHeight = 270;
constexpr int kGroupShownHeight = 280;
constexpr int kGroupHiddenHeight = 140;

// A decimal text as an integer, 0 when it is none ("---" included).
int decimalOf(const QString& text)
{
    // The whole text must be one decimal integer that fits an int. "-90" gives -90, while "12.5"
    // or a number too large gives 0, so a caller cannot tell a bad text from a real 0.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// With keyboard tracking every keystroke sets the box's value: the text
// the user has typed since the box last showed a value is still being
// written, and "-9" on the way to "-90" is no angle to bring into range.
bool isBeingTyped(const QAbstractSpinBox* box)
{
    // The line edit's modified flag is raised by typing and reset when its text is set from code.
    // A box without a line edit counts as not being typed in.
    const auto* edit = box->findChild<QLineEdit*>();
    return edit && edit->isModified();
}

// Blocks the pane's own signals for a scope and restores the previous state,
// so that the setters may nest (the limit slots call them again).
class PaneSignalBlock
{
public:
    // blockSignals returns the former state, which the destructor puts back; unblocking outright
    // would let an inner setter end the block of an outer one. Only the pane is silenced: the
    // child boxes still signal and the pane's slots still run, but what those slots emit goes
    // nowhere.
    explicit PaneSignalBlock(QObject* pane) : m_pane(pane), m_was(pane->blockSignals(true)) {}
    ~PaneSignalBlock() { m_pane->blockSignals(m_was); }
    // A copy would restore the state a second time, possibly in the middle of another block.
    PaneSignalBlock(const PaneSignalBlock&) = delete;
    PaneSignalBlock& operator=(const PaneSignalBlock&) = delete;

private:
    QObject* m_pane;
    bool m_was;
};

} // namespace

QString CabinetPropertyFrame::fromColorToStr(const QColor& colour)
{
    // The text goes straight into a style sheet. For example, QColor(100, 100, 100) becomes
    // "#646464".
    return QVariant(colour).toString();
}

int CabinetPropertyFrame::normalizedAngle(int angle)
{
    // In C++ the remainder keeps the sign of the dividend, so one % is not enough: -90 stays -90,
    // becomes 270 after adding 360, and the last % leaves it at 270. 360 gives 0 and 725 gives 5.
    // Taking the remainder first also keeps the addition from overflowing.
    return ((angle % 360) + 360) % 360;
}

// ---- cabinet section ----------------------------------------------------------------

void CabinetPropertyFrame::setManufacturerText(const QString& text)
{
    m_manufacturerValue->setText(text);
}

void CabinetPropertyFrame::setCabinetTypeText(const QString& text)
{
    m_typeValue->setText(text);
}

void CabinetPropertyFrame::setDeviceText(const QString& text)
{
    // The text is stored even when the label stays blank, so it is still known once a receiving
    // card is connected.
    m_deviceText = text;
    m_deviceValue->setText(isConnected(m_receivingCard) ? text : QString());
}

void CabinetPropertyFrame::setCommPortText(const QString& text)
{
    m_commPortText = text;
    m_commPortValue->setText(isConnected(m_receivingCard) ? text : QString());
}

QString CabinetPropertyFrame::getManufacturerText() const
{
    return m_manufacturerValue->text();
}

QString CabinetPropertyFrame::getCabinetTypeText() const
{
    return m_typeValue->text();
}

// Returns what the label shows, not the stored m_deviceText, so the result is empty while no
// receiving card is connected.
QString CabinetPropertyFrame::getDeviceText() const
{
    return m_deviceValue->text();
}

QString CabinetPropertyFrame::getCommPortText() const
{
    return m_commPortValue->text();
}

QString CabinetPropertyFrame::getConnectText() const
{
    return m_connectionValue->text();
}

void CabinetPropertyFrame::setCabinetPositionX(int x)
{
    // The box may still signal its new value and start the pane's slots; the block stops their
    // signals, so a shown value does not return as an edit.
    PaneSignalBlock block(this);
    m_positionXBox->setValue(x);
}

void CabinetPropertyFrame::setCabinetPositionY(int y)
{
    PaneSignalBlock block(this);
    m_positionYBox->setValue(y);
}

int CabinetPropertyFrame::getCabinetPositionX() const
{
    return m_positionXBox->value();
}

int CabinetPropertyFrame::getCabinetPositionY() const
{
    return m_positionYBox->value();
}

void CabinetPropertyFrame::setCabinetPositionVisible(bool shown)
{
    // The casts give the list one element type, which the compiler cannot deduce from two
    // different box classes.
    for (QWidget* box : {static_cast<QWidget*>(m_positionXBox), static_cast<QWidget*>(m_positionYBox),
                         static_cast<QWidget*>(m_centreXBox), static_cast<QWidget*>(m_centreYBox)})
        box->setVisible(shown);
    // Box and placeholder are opposites, so one of each pair is switched on whenever the other
    // goes off.
    for (QLabel* placeholder : {m_positionXPlaceholder, m_positionYPlaceholder, m_centreXPlaceholder,
                                m_centreYPlaceholder})
        placeholder->setVisible(!shown);
}

void CabinetPropertyFrame::setCabinetPositionXEnabled(bool enabled)
{
    m_positionXBox->setEnabled(enabled);
    // A disabled X box stands for a selection without one common angle: from here on
    // emitCabinetAngle sends steps, and finishing an entry in the angle box sends nothing.
    m_cabinetAngleDiffers = !enabled;
    setCabinetAngleValueShown(enabled);
}

void CabinetPropertyFrame::setCabinetPositionYEnabled(bool enabled)
{
    m_positionYBox->setEnabled(enabled);
}

void CabinetPropertyFrame::setCabinetAngleValueShown(bool shown)
{
    m_angleBox->setShowValue(shown);
    // The edit over the angle box belongs to the group view: with m_groupPropertyShown false it
    // stays hidden even when the box shows no number. Its text is left alone here, whereas the
    // group's version clears it.
    const bool editShown = m_groupPropertyShown && !shown;
    m_angleOverlay->setVisible(editShown);
    m_angleEdit->setVisible(editShown);
}

void CabinetPropertyFrame::setCabinetAngle(int angle)
{
    // With neither section flagged as shown the call is dropped whole, so the box and the
    // committed angle keep their former values.
    if (!m_groupPropertyShown && !m_cabinetPropertyShown)
        return;
    PaneSignalBlock block(this);
    m_angleBox->setValue(angle);
    // Read back from the box, because setValue may have clamped the angle to the box's range.
    // Storing the argument instead could make an untouched box look edited when the focus leaves
    // it.
    m_committedCabinetAngle = m_angleBox->value();
    // The edit follows only if it already holds a text and the angles differ; an empty edit stays
    // empty.
    if (!m_angleEdit->text().isEmpty() && m_cabinetAngleDiffers)
        m_angleEdit->setText(QString::number(angle));
}

void CabinetPropertyFrame::setCabinetAngleBoxValue(double angle)
{
    PaneSignalBlock block(this);
    // Cuts towards zero, so 89.9 is shown as 89 and -0.5 as 0. The shown flags are not consulted
    // here.
    m_angleBox->setValue(int(std::trunc(angle)));
    m_committedCabinetAngle = m_angleBox->value();
}

void CabinetPropertyFrame::setCabinetAngleText(const QString& text)
{
    m_angleEdit->setText(text);
}

void CabinetPropertyFrame::setCabinetRotationCenter(const QPointF& centre)
{
    PaneSignalBlock block(this);
    m_centreXBox->setValue(centre.x());
    m_centreYBox->setValue(centre.y());
}

void CabinetPropertyFrame::setCabinetRotationVisible(bool shown)
{
    m_angleBox->setVisible(shown);
    m_degreeSign->setVisible(shown);
    m_rotationCaption->setVisible(shown);
    m_redirectButton->setVisible(shown);
    // While the reorientation rows show, the angle can be read, not edited.
    m_angleBox->setEnabled(!shown);
    // The height changes with the rows, because a fixed height would otherwise cut them off or
    // leave a gap.
    m_cabinetSection->setFixedHeight(shown ? kCabinetRotationShownHeight : kCabinetRotationHiddenHeight);
    setCabinetRotationCenterRowVisible(shown);
    // This mode never offers the point buttons, so they are hidden whatever the argument, also
    // when the free-rotation mode had shown them.
    setCabinetRotatePointRowVisible(false);
}

void CabinetPropertyFrame::setCabinetFreeRotationVisible(bool shown)
{
    m_angleBox->setVisible(shown);
    m_degreeSign->setVisible(shown);
    m_rotationCaption->setVisible(shown);
    // Free rotation has no redirect button, so it is hidden in both cases. The enabled state of
    // the angle box is not touched: for an editable angle, call setCabinetRotationVisible(false)
    // first and this with true afterwards, since the other order would hide the rows again.
    m_redirectButton->hide();
    m_pointCaption->setVisible(shown);
    for (CabinetButton* button : qAsConst(m_cabinetPoints))
        button->setVisible(shown);
    m_cabinetSection->setFixedHeight(shown ? kCabinetFreeRotationShownHeight : kCabinetRotationHiddenHeight);
    // Only the caption and letters of the centre row are shown here. Whether the boxes or their
    // placeholders stand beside them is decided by setCabinetPositionVisible.
    m_centreCaption->setVisible(shown);
    m_centreXLetter->setVisible(shown);
    m_centreYLetter->setVisible(shown);
    // Hiding has to take the centre boxes and placeholders along too, which the lines above leave
    // as they were.
    if (!shown) {
        setCabinetRotationCenterRowVisible(false);
        setCabinetRotatePointRowVisible(false);
    }
}

void CabinetPropertyFrame::setCabinetRotationCenterRowVisible(bool shown)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_centreCaption), static_cast<QWidget*>(m_centreXLetter),
                            static_cast<QWidget*>(m_centreYLetter), static_cast<QWidget*>(m_centreXBox),
                            static_cast<QWidget*>(m_centreYBox)})
        widget->setVisible(shown);
    // Hidden even when the row is shown, because the boxes now take their place. For a selection
    // without a common centre, call setCabinetPositionVisible(false) after this, not before.
    m_centreXPlaceholder->hide();
    m_centreYPlaceholder->hide();
}

void CabinetPropertyFrame::setCabinetRotatePointRowVisible(bool shown)
{
    m_pointCaption->setVisible(shown);
    for (CabinetButton* button : qAsConst(m_cabinetPoints))
        button->setVisible(shown);
}

void CabinetPropertyFrame::setMappingPositionX(const QString& text)
{
    // The range comes first, because setValue clamps to the range in force at that moment. With a
    // minimum of 0, "-12" is shown as 0; "---" is read as 0 and then raised to the minimum if that
    // is higher.
    m_mappingXBox->setRange(m_mappingXMinimum, kPositionLimit);
    m_mappingPending = true;
    m_mappingXBox->setValue(decimalOf(text));
}

void CabinetPropertyFrame::setMappingPositionY(const QString& text)
{
    m_mappingYBox->setRange(m_mappingYMinimum, kPositionLimit);
    m_mappingPending = true;
    m_mappingYBox->setValue(decimalOf(text));
}

int CabinetPropertyFrame::getMappingPositionXValue() const
{
    // Reads the displayed text instead of the box's value, so a display that is no whole number
    // counts as 0.
    return decimalOf(m_mappingXBox->text());
}

int CabinetPropertyFrame::getMappingPositionYValue() const
{
    return decimalOf(m_mappingYBox->text());
}

// ---- group section -------------------------------------------------------------------

void CabinetPropertyFrame::setGroupColor(const QColor& colour)
{
    m_groupColor = colour;
    // The button shows the colour as its background, and the grey border keeps a dark colour
    // visible against the pane. Nothing is emitted.
    m_groupColourButton->setStyleSheet(QStringLiteral("QToolButton{background:") + fromColorToStr(colour)
                                       + QStringLiteral(";border:1px solid rgb(99,104,118);}"));
}

void CabinetPropertyFrame::setGroupPositionX(double x)
{
    PaneSignalBlock block(this);
    // The cast needs a value that fits an int; beyond that the result is undefined in C++.
    m_groupXBox->setValue(int(std::trunc(x)));
}

void CabinetPropertyFrame::setGroupPositionY(double y)
{
    PaneSignalBlock block(this);
    m_groupYBox->setValue(int(std::trunc(y)));
}

void CabinetPropertyFrame::setGroupCenterX(double x)
{
    PaneSignalBlock block(this);
    m_groupCentreXBox->setValue(x);
}

void CabinetPropertyFrame::setGroupCenterY(double y)
{
    PaneSignalBlock block(this);
    m_groupCentreYBox->setValue(y);
}

void CabinetPropertyFrame::setGroupAngle(int angle)
{
    PaneSignalBlock block(this);
    // There is no check of the shown flags here, unlike in setCabinetAngle, so the group's angle
    // is taken even while its section is not shown.
    m_groupAngleBox->setValue(angle);
    m_committedGroupAngle = m_groupAngleBox->value();
    if (!m_groupAngleEdit->text().isEmpty() && m_groupAngleDiffers)
        m_groupAngleEdit->setText(QString::number(angle));
}

void CabinetPropertyFrame::setGroupName(const QString& name)
{
    PaneSignalBlock block(this);
    m_groupNameEdit->setText(name);
}

void CabinetPropertyFrame::setGroupPositionXVisible(bool shown)
{
    // X and Y are switched separately, since the groups of a selection may agree in one coordinate
    // and not in the other.
    m_groupXBox->setVisible(shown);
    m_groupXPlaceholder->setVisible(!shown);
}

void CabinetPropertyFrame::setGroupPositionYVisible(bool shown)
{
    m_groupYBox->setVisible(shown);
    m_groupYPlaceholder->setVisible(!shown);
}

void CabinetPropertyFrame::setGroupCenterXVisible(bool shown)
{
    m_groupCentreXBox->setVisible(shown);
    m_groupCentreXPlaceholder->setVisible(!shown);
}

void CabinetPropertyFrame::setGroupCenterYVisible(bool shown)
{
    m_groupCentreYBox->setVisible(shown);
    m_groupCentreYPlaceholder->setVisible(!shown);
}

void CabinetPropertyFrame::setMultipleGroupLayout(bool shown)
{
    // Boxes, placeholders and the overlay edit are switched alike, so after true both halves of
    // each pair are visible. setGroupCenterXVisible, setGroupCenterYVisible and
    // setGroupAngleValueShown must follow to pick one half; called earlier, their choice is lost.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_groupRotationCaption), static_cast<QWidget*>(m_groupAngleBox),
          static_cast<QWidget*>(m_groupAngleOverlay), static_cast<QWidget*>(m_groupAngleEdit),
          static_cast<QWidget*>(m_groupDegreeSign), static_cast<QWidget*>(m_groupCentreCaption),
          static_cast<QWidget*>(m_groupCentreXLetter), static_cast<QWidget*>(m_groupCentreYLetter),
          static_cast<QWidget*>(m_groupCentreXBox), static_cast<QWidget*>(m_groupCentreYBox),
          static_cast<QWidget*>(m_groupCentreXPlaceholder), static_cast<QWidget*>(m_groupCentreYPlaceholder),
          static_cast<QWidget*>(m_groupPointCaption)})
        widget->setVisible(shown);
    for (CabinetButton* button : qAsConst(m_groupPoints))
        button->setVisible(shown);
    m_groupSection->setFixedHeight(shown ? kGroupShownHeight : kGroupHiddenHeight);
}

void CabinetPropertyFrame::setGroupAngleDiffer(bool differ)
{
    m_groupAngleDiffers = differ;
    // Shows the box's number only for a common angle; otherwise the edit can take its place.
    setGroupAngleValueShown(!differ);
}

void CabinetPropertyFrame::setGroupAngleValueShown(bool shown)
{
    m_groupAngleBox->setShowValue(shown);
    if (m_groupPropertyShown) {
        m_groupAngleEdit->setVisible(!shown);
        m_groupAngleOverlay->setVisible(!shown);
        // Cleared in both directions, so no angle of an earlier selection stays behind. While the
        // edit is empty, setGroupAngle and the step slot leave it empty.
        m_groupAngleEdit->clear();
    } else {
        m_groupAngleEdit->hide();
        m_groupAngleOverlay->hide();
    }
}

// ---- focus ---------------------------------------------------------------------------------

void CabinetPropertyFrame::focusCabinetPositionX()
{
    // Qt gives no focus to a disabled widget, so this does nothing while
    // setCabinetPositionXEnabled(false) holds.
    m_positionXBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusCabinetPositionY()
{
    m_positionYBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusCabinetCenterX()
{
    m_centreXBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusCabinetCenterY()
{
    m_centreYBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusGroupPositionX()
{
    m_groupXBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusGroupPositionY()
{
    m_groupYBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusGroupCenterX()
{
    m_groupCentreXBox->setFocus(Qt::OtherFocusReason);
}

void CabinetPropertyFrame::focusGroupCenterY()
{
    m_groupCentreYBox->setFocus(Qt::OtherFocusReason);
}

// ---- relays and rotation points ---------------------------------------------------------

void CabinetPropertyFrame::on_mappingPositionXValueChanged(int x)
{
    // While one of the setters holds its PaneSignalBlock, this emit reaches nobody. The relays
    // below depend on the same block and make no check of their own.
    emit signals_mappingPositionXValueChanged(x);
}

void CabinetPropertyFrame::on_positionYValueChanged(int y)
{
    emit signals_mappingPositionYValueChanged(y);
}

void CabinetPropertyFrame::slot_cabinetCenterPositionXValueChanged(double x)
{
    emit signal_cabinetCenterPositionXValueChanged(x);
}

void CabinetPropertyFrame::slot_cabinetCenterPositionYValueChanged(double y)
{
    emit signal_cabinetCenterPositionYValueChanged(y);
}

void CabinetPropertyFrame::slot_groupPositionXValueChanged(int x)
{
    emit signal_groupPositionXValueChanged(x);
}

void CabinetPropertyFrame::slot_groupPositionYValueChanged(int y)
{
    emit signal_groupPositionYValueChanged(y);
}

void CabinetPropertyFrame::slot_groupCenterPositionXValueChanged(double x)
{
    emit signal_groupCenterPositionXValueChanged(x);
}

void CabinetPropertyFrame::slot_groupCenterPositionYValueChanged(double y)
{
    emit signal_groupCenterPositionYValueChanged(y);
}

void CabinetPropertyFrame::slot_cabinetResetAngleClick()
{
    // Changes neither the angle nor the boxes; a new angle appears only when it is set from
    // outside.
    emit signal_cabinetRedirect();
}

// The nine slots differ only in the point they send. The pane does not move the centre itself; new
// coordinates come back through setCabinetRotationCenter.
void CabinetPropertyFrame::slot_cabinetTopLeftClick() { emit signal_cabinetRotationCenterPointChanged(RotateTopLeft); }
void CabinetPropertyFrame::slot_cabinetTopClick() { emit signal_cabinetRotationCenterPointChanged(RotateTopCenter); }
void CabinetPropertyFrame::slot_cabinetTopRightClick() { emit signal_cabinetRotationCenterPointChanged(RotateTopRight); }
void CabinetPropertyFrame::slot_cabinetLeftClick() { emit signal_cabinetRotationCenterPointChanged(RotateLeftCenter); }
void CabinetPropertyFrame::slot_cabinetCenterClick() { emit signal_cabinetRotationCenterPointChanged(RotateCenter); }
void CabinetPropertyFrame::slot_cabinetRightClick() { emit signal_cabinetRotationCenterPointChanged(RotateRightCenter); }
void CabinetPropertyFrame::slot_cabinetLeftBottomClick()
{
    emit signal_cabinetRotationCenterPointChanged(RotateBottomLeft);
}
void CabinetPropertyFrame::slot_cabinetBottomClick()
{
    emit signal_cabinetRotationCenterPointChanged(RotateBottomCenter);
}
void CabinetPropertyFrame::slot_cabinetRightBottomClick()
{
    emit signal_cabinetRotationCenterPointChanged(RotateBottomRight);
}

// The same nine points for the group, sent through a signal of their own, so that a receiver can
// tell the two blocks apart.
void CabinetPropertyFrame::slot_leftupClick() { emit signal_groupRotatePoint(RotateTopLeft); }
void CabinetPropertyFrame::slot_upClick() { emit signal_groupRotatePoint(RotateTopCenter); }
void CabinetPropertyFrame::slot_rightupClick() { emit signal_groupRotatePoint(RotateTopRight); }
void CabinetPropertyFrame::slot_leftClick() { emit signal_groupRotatePoint(RotateLeftCenter); }
void CabinetPropertyFrame::slot_centerClick() { emit signal_groupRotatePoint(RotateCenter); }
void CabinetPropertyFrame::slot_rightClick() { emit signal_groupRotatePoint(RotateRightCenter); }
void CabinetPropertyFrame::slot_leftdownClick() { emit signal_groupRotatePoint(RotateBottomLeft); }
void CabinetPropertyFrame::slot_downClick() { emit signal_groupRotatePoint(RotateBottomCenter); }
void CabinetPropertyFrame::slot_rightdownClick() { emit signal_groupRotatePoint(RotateBottomRight); }

// ---- angles ------------------------------------------------------------------------------------

// A typed angle is brought into range when it is committed. Bringing the
// box into range commits nothing itself: the entry it ends still reports.
void CabinetPropertyFrame::slot_positionAngleLimitValueChanged(int angle)
{
    // 0 and 360 fall outside the check as well: 0 is written again as 0, 360 becomes 0 and -1
    // becomes 359. While the user is typing nothing is rewritten, or the digits would change under
    // the cursor.
    if ((angle >= 1 && angle <= 359) || isBeingTyped(m_angleBox))
        return;
    // setCabinetAngle overwrites the committed angle, so it is saved and put back. With 90
    // committed and 360 entered, the box goes to 0 and the committed angle stays 90; when the
    // entry ends, 0 differs from 90 and is reported. Without the restore the two would be equal
    // and the edit would be lost.
    const int committed = m_committedCabinetAngle;
    setCabinetAngle(normalizedAngle(angle));
    m_committedCabinetAngle = committed;
}

void CabinetPropertyFrame::slot_groupAngleLimitValueChanged(int angle)
{
    if ((angle >= 1 && angle <= 359) || isBeingTyped(m_groupAngleBox))
        return;
    const int committed = m_committedGroupAngle;
    setGroupAngle(normalizedAngle(angle));
    m_committedGroupAngle = committed;
}

void CabinetPropertyFrame::emitCabinetAngle()
{
    // Without a common angle the box's value means nothing for the single cabinets, so the step is
    // sent, and the committed angle is left alone.
    if (m_cabinetAngleDiffers) {
        emit signals_mappingPositionAngleValueChanged(double(m_lastCabinetAngleStep));
        return;
    }
    const int value = m_angleBox->value();
    if (value > 0 && value < 360) {
        // Stored before the signal goes out: if a receiver calls setCabinetAngle in answer, the
        // angle it shows stays the committed one.
        m_committedCabinetAngle = value;
        emit signals_mappingPositionAngleValueChanged(double(value));
        return;
    }
    // Reached for 0 and for values outside 0 to 359: 0 stays 0, 360 becomes 0, 450 becomes 90 and
    // -1 becomes 359.
    const int normal = normalizedAngle(value);
    setCabinetAngle(normal);
    // Set here as well, because setCabinetAngle returns without doing anything while neither
    // section is flagged as shown.
    m_committedCabinetAngle = normal;
    emit signals_mappingPositionAngleValueChanged(double(normal));
}

void CabinetPropertyFrame::emitGroupAngle()
{
    if (m_groupAngleDiffers) {
        emit signal_groupAngleValueChanged(double(m_lastGroupAngleStep));
        return;
    }
    const int value = m_groupAngleBox->value();
    if (value > 0 && value < 360) {
        m_committedGroupAngle = value;
        emit signal_groupAngleValueChanged(double(value));
        return;
    }
    // The same correction as for the cabinets, so the signal carries 0 to 359 whenever the groups
    // share one angle.
    const int normal = normalizedAngle(value);
    setGroupAngle(normal);
    m_committedGroupAngle = normal;
    emit signal_groupAngleValueChanged(double(normal));
}

bool CabinetPropertyFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_advancedMappingLink) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_advancedMappingPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_advancedMappingPressed) {
            // Cleared before the signal, so the press is already used up if a receiver opens a
            // dialog and events arrive meanwhile.
            m_advancedMappingPressed = false;
            emit signals_advancedMapping();
        }
        // The event is handed on, so the link still gets its own mouse handling.
        return QFrame::eventFilter(watched, event);
    }
    // A filter runs before the watched object handles the event, so this is the value from before
    // any step. Only presses delivered to the box itself count, not those on a child of it.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_angleBox)
            m_angleAtPress = m_angleBox->value();
        else if (watched == m_groupAngleBox)
            m_groupAngleAtPress = m_groupAngleBox->value();
    } else if (event->type() == QEvent::KeyPress) {
        // Return commits the box's angle even when it is the one shown.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With 90 shown and committed, Return puts the impossible angle in its place, so the end
        // of the entry finds a difference and reports 90. That commits 90 again, and leaving the
        // box afterwards reports nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_angleBox)
                m_committedCabinetAngle = kNoCommittedAngle;
            else if (watched == m_groupAngleBox)
                m_committedGroupAngle = kNoCommittedAngle;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool CabinetPropertyFrame::isNoStep(const SpinBoxEx* box) const
{
    // Any box other than m_angleBox is taken for the group's, so a third angle box would need a
    // case of its own here.
    const int atPress = box == m_angleBox ? m_angleAtPress : m_groupAngleAtPress;
    return box->value() == atPress;
}

void CabinetPropertyFrame::on_positionAngleValueChanged(int step)
{
    // A step counts while the cabinet section is visible or the group section is flagged as shown;
    // otherwise it is dropped before anything is stored.
    if (!m_cabinetSection->isVisible() && !m_groupPropertyShown)
        return;
    // The box reports a step for every click, also one that only gave it the
    // focus: that would turn a selection whose angles differ by one degree.
    if (isNoStep(m_angleBox))
        return;
    // Has to come before emitCabinetAngle, which sends this value when the angles differ.
    m_lastCabinetAngleStep = step;
    // The step is added to the edit's own number, not to the box's: "350" and a step of 15 give
    // 365, shown as 5. A text such as "---" counts as 0, so a step of -1 turns it into 359.
    if (!m_angleEdit->text().isEmpty())
        m_angleEdit->setText(QString::number(normalizedAngle(decimalOf(m_angleEdit->text()) + step)));
    emitCabinetAngle();
}

void CabinetPropertyFrame::slot_groupAngleValueChanged(int step)
{
    if (isNoStep(m_groupAngleBox))
        return;
    // The order is the same as for the cabinets: store the step, bring the edit's text up to date,
    // then report.
    m_lastGroupAngleStep = step;
    if (!m_groupAngleEdit->text().isEmpty())
        m_groupAngleEdit->setText(QString::number(normalizedAngle(decimalOf(m_groupAngleEdit->text()) + step)));
    emitGroupAngle();
}

// Return and leaving the box both finish an entry; Return and then a click
// elsewhere is one entry, and its angle goes out once. Leaving the box
// without a change reports nothing.
void CabinetPropertyFrame::slot_cabinetAngleEditingFinished()
{
    // For differing angles the entry is left to the edit over the box, which reports through
    // signal_cabinetsEditValue.
    if (m_cabinetSection->isVisible() && !m_cabinetAngleDiffers && m_angleBox->value() != m_committedCabinetAngle)
        emitCabinetAngle();
}

void CabinetPropertyFrame::slot_editAngleValueChanged()
{
    if (!m_groupAngleDiffers && m_groupAngleBox->value() != m_committedGroupAngle)
        emitGroupAngle();
}

void CabinetPropertyFrame::slot_lineEditCabinetsAngleEditingFinished()
{
    // Goes out on every call, without comparison with an earlier value and without being brought
    // into 0 to 359.
    emit signal_cabinetsEditValue(decimalOf(m_angleEdit->text()));
}

void CabinetPropertyFrame::slot_lineEditGroupsAngleEditingFinished()
{
    emit signal_groupCabinetsEditValue(decimalOf(m_groupAngleEdit->text()));
}

// ---- mapping, name, colour ---------------------------------------------------------------------

void CabinetPropertyFrame::slot_xmapingEditFinished()
{
    // Cleared before the signal, so a receiver that asks isMappingPositionPending() gets false,
    // and a mapping setter it calls can raise the flag again and have it last.
    m_mappingPending = false;
    emit signal_xmapingPositionChanged(m_mappingXBox->value());
}

void CabinetPropertyFrame::slot_ymapingEditFinished()
{
    m_mappingPending = false;
    emit signal_ymapingPositionChanged(m_mappingYBox->value());
}

void CabinetPropertyFrame::slot_xmapingPositionChanged(int x)
{
    // x is passed on without being limited to the box's range, so the caller answers for it.
    m_mappingPending = false;
    emit signal_xmapingPositionChanged(x);
}

void CabinetPropertyFrame::slot_ymapingPositionChanged(int y)
{
    m_mappingPending = false;
    emit signal_ymapingPositionChanged(y);
}

void CabinetPropertyFrame::slot_CabineGroupNameChanged()
{
    // An empty name is not reported. The edit is not refilled either, so it stays empty until
    // setGroupName is called.
    const QString name = m_groupNameEdit->text();
    if (!name.isEmpty())
        emit signal_GroupNameChanged(name);
}

void CabinetPropertyFrame::slot_colorFilterChangeClicked()
{
    // The pane is the dialog's parent, so its QColorDialog rule styles it.
    QColorDialog dialog(m_groupColor, this);
    dialog.setWindowTitle(QString());
    // On cancel the stored colour and the button stay as they were, and nothing is emitted.
    if (ModalSeam::exec(&dialog) != QDialog::Accepted)
        return;
    // selectedColor is valid only once the dialog itself has been accepted with a colour; if it is
    // not, the colour currently marked in the dialog is used.
    const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
    if (!chosen.isValid())
        return;
    // The signal goes out before the colour is stored, so a directly connected receiver that asks
    // groupColor() still gets the former one. The lines after it also override a setGroupColor
    // called by such a receiver.
    emit signal_GroupLineColor(chosen);
    m_groupColor = chosen;
    // The button loses its border here and gets it back with the next setGroupColor.
    m_groupColourButton->setStyleSheet(QStringLiteral("QToolButton{background:") + fromColorToStr(chosen)
                                       + QStringLiteral(";border:none;}"));
}
