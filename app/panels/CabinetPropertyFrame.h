/*
 * Shows the values of the current selection in child boxes and turns what the user changes there
 * into signals. Setters write into the boxes, private slots read them and emit, and a few flags
 * decide how both behave. The shown flags must be set before the angle setters, which read them at
 * the moment of the call. The differ flags switch the angle signals from an absolute angle to a
 * step. The committed angles keep one finished entry from being reported twice. Several show and
 * hide setters work on the same widgets, so among those the last call decides what is visible.
 */
#pragma once

#include "EditorTypes.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointF>
#include <QString>

// Forward declarations are enough because the class holds and passes these types only by pointer.
// A source that calls into one of them must include its header itself.
class CabinetAdvanceInfoFrame;
class CabinetButton;
class CabinetInfo;
class ComboBoxEx;
class DeviceBaseInfo;
class DoubleSpinBoxEx;
class LabelEx;
class LineEditEx;
class PortInfo;
class PushButtonEx;
class QLabel;
class QToolButton;
class SpinBoxEx;

// The right-hand pane of the cabinets and groups of the current screen:
// the cabinet section, the group section, the test-display section and the
// receiving-card information. It keeps no screen data: the main window
// shows values through the setters (with the pane's signals blocked, so a
// shown value never comes back as an edit) and receives every edit as a
// signal. The only hardware write that starts here is the test pattern,
// through the device data adapter, to the targets of the current selection.
class CabinetPropertyFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CabinetPropertyFrame(QWidget* parent = nullptr);
    ~CabinetPropertyFrame() override;

    // ---- sections ----
    QWidget* getCabinetPropertyWidget() const { return m_cabinetSection; }
    QWidget* getGroupPropertyWidget() const { return m_groupSection; }
    QWidget* getTestDisplayWidget() const { return m_testDisplaySection; }
    // Replaces only the stored pointer: the former widget is neither hidden nor deleted, and the
    // control members still point where they did. From then on the fixed heights and the
    // visibility checks of the cabinet angle slots apply to the new widget.
    void setCabinetPropertyWidget(QWidget* widget) { m_cabinetSection = widget; }
    void setGroupPropertyWidget(QWidget* widget) { m_groupSection = widget; }
    void setTestDisplayWidget(QWidget* widget) { m_testDisplaySection = widget; }
    CabinetAdvanceInfoFrame* getCabinetAdvanceInfoFrame() const { return m_advanceInfoFrame; }

    // ---- test display and information ----
    void setTestDisplayEnabled(bool enabled) { m_testDisplayEnabled = enabled; }
    bool isTestDisplayEnabled() const { return m_testDisplayEnabled; }
    void hideBeacon();
    // The locate row again, for a design on connected devices.
    void showBeacon();
    void setBeaconEnabled(bool enabled);
    void setConnectInfo(int sendingCard, int port, int receivingCard);
    void setCabinetSpecInfo(int count, QString manufacturer, QString name, float weight, int power, int voltage,
                            unsigned int pixelWidth, unsigned int pixelHeight, float cabinetWidth,
                            float cabinetHeight, float pixelPitch);
    void setDeviceList(const QList<DeviceBaseInfo*>& devices);
    void setPortList(const QList<PortInfo*>& ports);
    void setCabinetList(const QList<CabinetInfo*>& cabinets);
    // The list is a copy, but its elements are the same objects the pane refers to, so a change
    // made through them is seen on both sides.
    QList<DeviceBaseInfo*> getDeviceList() const { return m_devices; }
    QList<PortInfo*> getPortList() const { return m_ports; }
    QList<CabinetInfo*> getCabinetList() const { return m_cabinets; }
    void retranslateUI();

    // The code the cards take for an entry of the test-pattern list (255 outside it).
    static int testPatternCode(int entry);
    // "s-p-r" of the 1-based numbers; empty when the receiving card is not connected.
    static QString connectionText(int sendingCard, int port, int receivingCard);
    // Decides from the receiving-card number alone. setDeviceText and setCommPortText use it to
    // choose between showing their text and blanking the label.
    static bool isConnected(int receivingCard);
    // The colour's text form, "#rrggbb" for an opaque colour.
    static QString fromColorToStr(const QColor& colour);
    // ((angle mod 360) + 360) mod 360.
    static int normalizedAngle(int angle);

    QString connectionToolTip() const;
    QString cabinetTypeToolTip() const;

    // ---- cabinet section ----
    void setManufacturerText(const QString& text);
    void setCabinetTypeText(const QString& text);
    void setDeviceText(const QString& text);
    void setCommPortText(const QString& text);
    QString getManufacturerText() const;
    QString getCabinetTypeText() const;
    QString getDeviceText() const;
    QString getCommPortText() const;
    QString getConnectText() const;
    void setCabinetPositionX(int x);
    void setCabinetPositionY(int y);
    int getCabinetPositionX() const;
    int getCabinetPositionY() const;
    // Switches four boxes at once, both positions and both rotation centres, against their
    // placeholders.
    void setCabinetPositionVisible(bool shown);
    // Also carries the state of the angle: disabling X marks the cabinets' angles as different,
    // and enabling it ends that. The Y setter touches its own box alone, so the two calls are not
    // interchangeable.
    void setCabinetPositionXEnabled(bool enabled);
    void setCabinetPositionYEnabled(bool enabled);
    void setCabinetAngleValueShown(bool shown);
    // Has no effect unless setGroupPropertyShown(true) or setCabinetPropertyShown(true) is in
    // force. setCabinetAngleBoxValue has no such condition.
    void setCabinetAngle(int angle);
    void setCabinetAngleBoxValue(double angle);
    void setCabinetAngleText(const QString& text);
    bool isCabinetAngleDiffer() const { return m_cabinetAngleDiffers; }
    void setCabinetRotationCenter(const QPointF& centre);
    // Shares its rows and the section height with setCabinetFreeRotationVisible, so the later call
    // wins. Only this one of the two enables or disables the angle box: after true it is read-only
    // until a call with false.
    void setCabinetRotationVisible(bool shown);
    void setCabinetFreeRotationVisible(bool shown);
    void setCabinetRotationCenterRowVisible(bool shown);
    void setCabinetRotatePointRowVisible(bool shown);
    void setMappingPositionX(const QString& text);
    void setMappingPositionY(const QString& text);
    // Takes effect at the next setMappingPositionX, which hands the range to the box. The value
    // shown now is not checked against it.
    void setMappingPositionXMinimum(int minimum) { m_mappingXMinimum = minimum; }
    void setMappingPositionYMinimum(int minimum) { m_mappingYMinimum = minimum; }
    int getMappingPositionXValue() const;
    int getMappingPositionYValue() const;
    // One flag serves both axes: either mapping setter raises it, and an edit reported for X or
    // for Y clears it for both.
    bool isMappingPositionPending() const { return m_mappingPending; }
    SpinBoxEx* getMappingPositionXSpinBox() const { return m_mappingXBox; }
    SpinBoxEx* getMappingPositionYSpinBox() const { return m_mappingYBox; }
    // The "高级" link of the mapping row: the source mapping of the drawer's device.
    QLabel* getAdvancedMappingLink() const { return m_advancedMappingLink; }
    void setCabinetPropertyShown(bool shown) { m_cabinetPropertyShown = shown; }
    bool isCabinetPropertyShown() const { return m_cabinetPropertyShown; }

    // ---- group section ----
    void setGroupColor(const QColor& colour);
    QColor groupColor() const { return m_groupColor; }
    // setCabinetAngleValueShown and setGroupAngleValueShown read this flag once and do not follow
    // a later change, so set it before calling them.
    void setGroupPropertyShown(bool shown) { m_groupPropertyShown = shown; }
    bool isGroupPropertyShown() const { return m_groupPropertyShown; }
    // The position boxes hold whole numbers, so the fraction is cut off towards zero: 12.9 is
    // shown as 12 and -3.7 as -3. The centre setters pass their fraction on to the box.
    void setGroupPositionX(double x);
    void setGroupPositionY(double y);
    void setGroupCenterX(double x);
    void setGroupCenterY(double y);
    void setGroupAngle(int angle);
    void setGroupName(const QString& name);
    void setGroupPositionXVisible(bool shown);
    void setGroupPositionYVisible(bool shown);
    void setGroupCenterXVisible(bool shown);
    void setGroupCenterYVisible(bool shown);
    // With true the rotation, centre and point rows appear and the section is tall; with false
    // they are hidden and it shrinks.
    void setMultipleGroupLayout(bool shown);
    // While this is true, a step in the group's angle box is reported as the step itself, and
    // finishing an entry in that box reports nothing.
    void setGroupAngleDiffer(bool differ);
    void setGroupAngleValueShown(bool shown);
    bool isGroupAngleDiffer() const { return m_groupAngleDiffers; }

    // ---- focus ----
    void focusCabinetPositionX();
    void focusCabinetPositionY();
    void focusCabinetCenterX();
    void focusCabinetCenterY();
    void focusGroupPositionX();
    void focusGroupPositionY();
    void focusGroupCenterX();
    void focusGroupCenterY();

    // For the main window's tests and the galleries: the controls by role.
    struct Controls
    {
        // The pointers are borrowed from the pane, so a holder must not delete them. They start as
        // null, so a control that was not filled in can be told from a real one.
        SpinBoxEx* positionX = nullptr;
        SpinBoxEx* positionY = nullptr;
        QLabel* positionXPlaceholder = nullptr;
        QLabel* positionYPlaceholder = nullptr;
        SpinBoxEx* angle = nullptr;
        QFrame* angleOverlay = nullptr;
        LineEditEx* angleEdit = nullptr;
        PushButtonEx* redirect = nullptr;
        DoubleSpinBoxEx* centreX = nullptr;
        DoubleSpinBoxEx* centreY = nullptr;
        QLabel* centreXPlaceholder = nullptr;
        QLabel* centreYPlaceholder = nullptr;
        QList<CabinetButton*> cabinetPoints;
        QLabel* connectionValue = nullptr;
        QLabel* connectionIcon = nullptr;
        QLabel* cabinetTypeIcon = nullptr;
        LineEditEx* groupName = nullptr;
        QToolButton* groupColour = nullptr;
        SpinBoxEx* groupX = nullptr;
        SpinBoxEx* groupY = nullptr;
        QLabel* groupXPlaceholder = nullptr;
        QLabel* groupYPlaceholder = nullptr;
        SpinBoxEx* groupAngle = nullptr;
        QFrame* groupAngleOverlay = nullptr;
        LineEditEx* groupAngleEdit = nullptr;
        DoubleSpinBoxEx* groupCentreX = nullptr;
        DoubleSpinBoxEx* groupCentreY = nullptr;
        QLabel* groupCentreXPlaceholder = nullptr;
        QLabel* groupCentreYPlaceholder = nullptr;
        QList<CabinetButton*> groupPoints;
        ComboBoxEx* testPatterns = nullptr;
        QToolButton* beacon = nullptr;
        QLabel* beaconCaption = nullptr;
    };
    // Returns a copy of the pointers: changing the struct leaves the pane alone, while acting on a
    // control acts on the pane.
    Controls controls() const;

signals:
    void signals_mappingPositionXValueChanged(int x);
    void signals_mappingPositionYValueChanged(int y);
    // Carries one of two kinds of value: an angle from 0 to 359 while the cabinets share one, or
    // the last step, such as 1 or -1, while isCabinetAngleDiffer() is true. A receiver has to ask
    // for that flag to know whether to set the angle or to turn by it.
    void signals_mappingPositionAngleValueChanged(double angle);
    void signals_resetCabinetPosition();
    void signal_groupPositionXValueChanged(int x);
    void signal_groupPositionYValueChanged(int y);
    // Follows the rule of the cabinet angle signal, with isGroupAngleDiffer() choosing between
    // angle and step.
    void signal_groupAngleValueChanged(double angle);
    void signal_groupCenterPositionXValueChanged(double x);
    void signal_groupCenterPositionYValueChanged(double y);
    void signal_groupRotatePoint(enumRotatePoint point);
    // Sends the number typed over the angle box as it stands: 400 goes out as 400, not as 40, and
    // a text that is no whole number goes out as 0. Bringing it into range is left to the
    // receiver.
    void signal_cabinetsEditValue(int angle);
    void signal_groupCabinetsEditValue(int angle);
    // slot_colorFilterChangeClicked sends this only for a valid colour from an accepted dialog.
    // setGroupColor repaints the button without it.
    void signal_GroupLineColor(QColor colour);
    void signal_GroupNameChanged(QString name);
    void signal_cabinetCenterPositionXValueChanged(double x);
    void signal_cabinetCenterPositionYValueChanged(double y);
    void signal_cabinetRotationCenterPointChanged(enumRotatePoint point);
    void signal_cabinetRedirect();
    // A finished entry and slot_xmapingPositionChanged both end here, with the pending flag
    // already cleared.
    void signal_xmapingPositionChanged(int x);
    void signal_ymapingPositionChanged(int y);
    // Needs a press and then a release on the link, both seen by eventFilter.
    void signals_advancedMapping();
    void signal_readFirmWareInfo();
    void signal_readScannerFirmware();
    void signal_readFlashInfo();
    void signal_writeScannerFirmware();
    void signal_cabinetAdvanceHeight(int height);
    void signal_BeaconBtnClicked();

public slots:
    // Passes x on as given and does not read the box, unlike slot_xmapingEditFinished, which
    // reports the box's value.
    void slot_xmapingPositionChanged(int x);
    void slot_ymapingPositionChanged(int y);

private slots:
    // Test display and the information sub-frame.
    void on_testDisplayCurrentIndeClicked(int entry);
    void slot_BeaconToolButtonClicked();
    void slot_readFirmWareInfo();
    void slot_readScannerFirmware();
    void slot_readFlashInfo();
    void slot_sendScannerFirmware();
    void slot_cabinetAdvanceHeight(int height);

    // Cabinet section.
    void on_mappingPositionXValueChanged(int x);
    void on_positionYValueChanged(int y);
    // The argument is the change, not the new angle; the angle itself is read from the box
    // afterwards.
    void on_positionAngleValueChanged(int step);
    // Takes the box's value, not a step, and emits none of the pane's signals; it only rewrites a
    // finished value outside 1 to 359.
    void slot_positionAngleLimitValueChanged(int angle);
    void slot_cabinetAngleEditingFinished();
    void slot_lineEditCabinetsAngleEditingFinished();
    void slot_cabinetResetAngleClick();
    void slot_cabinetCenterPositionXValueChanged(double x);
    void slot_cabinetCenterPositionYValueChanged(double y);
    void slot_cabinetTopLeftClick();
    void slot_cabinetTopClick();
    void slot_cabinetTopRightClick();
    void slot_cabinetLeftClick();
    void slot_cabinetCenterClick();
    void slot_cabinetRightClick();
    void slot_cabinetLeftBottomClick();
    void slot_cabinetBottomClick();
    void slot_cabinetRightBottomClick();
    void slot_xmapingEditFinished();
    void slot_ymapingEditFinished();

    // Group section.
    void slot_groupPositionXValueChanged(int x);
    void slot_groupPositionYValueChanged(int y);
    void slot_groupAngleValueChanged(int step);
    void slot_groupAngleLimitValueChanged(int angle);
    // The group's counterpart of slot_cabinetAngleEditingFinished, without its condition that the
    // section is visible.
    void slot_editAngleValueChanged();
    void slot_lineEditGroupsAngleEditingFinished();
    void slot_groupCenterPositionXValueChanged(double x);
    void slot_groupCenterPositionYValueChanged(double y);
    void slot_leftupClick();
    void slot_upClick();
    void slot_rightupClick();
    void slot_leftClick();
    void slot_centerClick();
    void slot_rightClick();
    void slot_leftdownClick();
    void slot_downClick();
    void slot_rightdownClick();
    void slot_CabineGroupNameChanged();
    void slot_colorFilterChangeClicked();

protected:
    // Notes the angle boxes' value at a mouse press, so that a click that
    // leaves the value as it was is not taken for a step.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initCabinetPropertyWidget();
    void initGroupPropertyWidget();
    void initTestDisplayWidget();
    void initCabinetAdvanceInfoFrame();
    // One 3 x 3 block of rotation-point buttons, row by row.
    QLayout* buildRotatePointBlock(QWidget* parent, QList<CabinetButton*>* buttons);
    void retranslateCaptions();
    void fitCaptionColumns();
    void applyConnectionState();
    // Leaves the committed angle equal to the reported one, except while the angles differ, when
    // only the step goes out and the committed angle stays as it was.
    void emitCabinetAngle();
    void emitGroupAngle();
    // Whether a mouse step of box left its value unchanged.
    bool isNoStep(const SpinBoxEx* box) const;
    void sendTestPattern(int code);
    void clearRecordLists();

    // State of the test display and the information texts.
    bool m_testDisplayEnabled = false;
    QList<DeviceBaseInfo*> m_devices;
    QList<PortInfo*> m_ports;
    QList<CabinetInfo*> m_cabinets;
    int m_sendingCard = -1;
    int m_port = -1;
    int m_receivingCard = -1;
    // Kept apart from the label, which is blank without a connected receiving card, so that the
    // text is not lost meanwhile.
    QString m_deviceText;
    QString m_commPortText;
    int m_specCount = 0;
    QString m_specManufacturer;
    QString m_specName;
    float m_specWeight = 0.0f;
    int m_specPower = 0;
    int m_specVoltage = 0;
    unsigned int m_specPixelWidth = 0;
    unsigned int m_specPixelHeight = 0;
    float m_specCabinetWidth = 0.0f;
    float m_specCabinetHeight = 0.0f;
    float m_specPixelPitch = 0.0f;
    QString m_globalStyle;

    // Editing state.
    bool m_cabinetAngleDiffers = false;
    bool m_groupAngleDiffers = false;
    // Must be stored before emitCabinetAngle runs, because that sends it in place of the box's
    // value while the angles differ.
    int m_lastCabinetAngleStep = 0;
    int m_lastGroupAngleStep = 0;
    bool m_groupPropertyShown = false;
    bool m_cabinetPropertyShown = false;
    bool m_mappingPending = false;
    // Lower end of the range that setMappingPositionX gives its box; the upper end is the fixed
    // 30000.
    int m_mappingXMinimum = 0;
    int m_mappingYMinimum = 0;
    // Also the colour the dialog starts from. Until another is set it is the grey #646464.
    QColor m_groupColor{100, 100, 100};
    // isNoStep compares the box with this: 90 at the press and still 90 when the step arrives
    // means that nothing was turned.
    int m_angleAtPress = 0;
    int m_groupAngleAtPress = 0;
    // The angle the box last showed or reported; leaving the box on it
    // reports nothing again. Out of any box's range before the first and
    // after Return.
    int m_committedCabinetAngle = kNoCommittedAngle;
    int m_committedGroupAngle = kNoCommittedAngle;
    // May stand below the members that use it, because default member initialisers are compiled
    // with the whole class known. It must stay outside the values either box can hold, or Return
    // on that value would report nothing.
    static constexpr int kNoCommittedAngle = -100000;

    // Layout constants.
    int m_captionWidth = 100;
    int m_groupCaptionWidth = 90;
    int m_rowHeight = 20;
    int m_boxWidth = 70;
    int m_letterWidth = 10;
    // The rotation setters fix the section at heights of their own (270, 350 or 416), so changing
    // this number does not change what they set.
    int m_cabinetSectionHeight = 330;
    int m_groupSectionHeight = 280;
    int m_testDisplayHeight = 89;
    int m_testCaptionWidth = 100;
    QSize m_testListSize{66, 32};
    int m_beaconSize = 30;

    // Sections.
    QWidget* m_cabinetSection = nullptr;
    QWidget* m_groupSection = nullptr;
    QWidget* m_testDisplaySection = nullptr;
    CabinetAdvanceInfoFrame* m_advanceInfoFrame = nullptr;

    // Cabinet section controls.
    LabelEx* m_manufacturerCaption = nullptr;
    QLabel* m_manufacturerValue = nullptr;
    LabelEx* m_typeCaption = nullptr;
    LabelEx* m_typeValue = nullptr;
    QLabel* m_specIcon = nullptr;
    LabelEx* m_deviceCaption = nullptr;
    QLabel* m_deviceValue = nullptr;
    LabelEx* m_commPortCaption = nullptr;
    LabelEx* m_commPortValue = nullptr;
    LabelEx* m_connectionCaption = nullptr;
    QLabel* m_connectionValue = nullptr;
    QLabel* m_connectionIcon = nullptr;
    LabelEx* m_mappingCaption = nullptr;
    QLabel* m_mappingXLetter = nullptr;
    SpinBoxEx* m_mappingXBox = nullptr;
    QLabel* m_mappingYLetter = nullptr;
    SpinBoxEx* m_mappingYBox = nullptr;
    QLabel* m_advancedMappingLink = nullptr;
    // True between a press and the release on the link; a release that finds it false sends
    // nothing.
    bool m_advancedMappingPressed = false;
    LabelEx* m_positionCaption = nullptr;
    QLabel* m_positionXLetter = nullptr;
    SpinBoxEx* m_positionXBox = nullptr;
    // Takes the place of the X box after setCabinetPositionVisible(false). The hidden box keeps
    // its value, and getCabinetPositionX still returns it.
    QLabel* m_positionXPlaceholder = nullptr;
    QLabel* m_positionYLetter = nullptr;
    SpinBoxEx* m_positionYBox = nullptr;
    QLabel* m_positionYPlaceholder = nullptr;
    LabelEx* m_rotationCaption = nullptr;
    SpinBoxEx* m_angleBox = nullptr;
    // Shown and hidden together with the edit, and only while the group section counts as shown
    // and the box's own number is off.
    QFrame* m_angleOverlay = nullptr;
    LineEditEx* m_angleEdit = nullptr;
    QLabel* m_degreeSign = nullptr;
    PushButtonEx* m_redirectButton = nullptr;
    LabelEx* m_centreCaption = nullptr;
    QLabel* m_centreXLetter = nullptr;
    DoubleSpinBoxEx* m_centreXBox = nullptr;
    QLabel* m_centreXPlaceholder = nullptr;
    QLabel* m_centreYLetter = nullptr;
    DoubleSpinBoxEx* m_centreYBox = nullptr;
    QLabel* m_centreYPlaceholder = nullptr;
    LabelEx* m_pointCaption = nullptr;
    QList<CabinetButton*> m_cabinetPoints;

    // Group section controls.
    LabelEx* m_groupNameCaption = nullptr;
    LineEditEx* m_groupNameEdit = nullptr;
    LabelEx* m_groupColourCaption = nullptr;
    QToolButton* m_groupColourButton = nullptr;
    LabelEx* m_groupPositionCaption = nullptr;
    QLabel* m_groupXLetter = nullptr;
    SpinBoxEx* m_groupXBox = nullptr;
    QLabel* m_groupXPlaceholder = nullptr;
    QLabel* m_groupYLetter = nullptr;
    SpinBoxEx* m_groupYBox = nullptr;
    QLabel* m_groupYPlaceholder = nullptr;
    LabelEx* m_groupRotationCaption = nullptr;
    SpinBoxEx* m_groupAngleBox = nullptr;
    // setMultipleGroupLayout(true) shows this together with the box, so setGroupAngleDiffer or
    // setGroupAngleValueShown has to follow to settle whether it stays.
    QFrame* m_groupAngleOverlay = nullptr;
    LineEditEx* m_groupAngleEdit = nullptr;
    QLabel* m_groupDegreeSign = nullptr;
    LabelEx* m_groupCentreCaption = nullptr;
    QLabel* m_groupCentreXLetter = nullptr;
    DoubleSpinBoxEx* m_groupCentreXBox = nullptr;
    QLabel* m_groupCentreXPlaceholder = nullptr;
    QLabel* m_groupCentreYLetter = nullptr;
    DoubleSpinBoxEx* m_groupCentreYBox = nullptr;
    QLabel* m_groupCentreYPlaceholder = nullptr;
    LabelEx* m_groupPointCaption = nullptr;
    QList<CabinetButton*> m_groupPoints;

    // Test-display section controls.
    QLabel* m_topRule = nullptr;
    QLabel* m_bottomRule = nullptr;
    LabelEx* m_testCaption = nullptr;
    ComboBoxEx* m_testPatternBox = nullptr;
    QLabel* m_beaconCaption = nullptr;
    QToolButton* m_beaconButton = nullptr;
};
