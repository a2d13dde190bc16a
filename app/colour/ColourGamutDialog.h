/*
 * Lets an operator compare a screen's original gamut with a target one, edit both and pass the
 * result to the cards. Two RGBCIE objects hold the values being edited, and the tables and the
 * diagram show them. ColourGamutHardware does the card traffic: it starts a read, send or save and
 * reports the end later through a signal with a bool, which is why those results have slots of
 * their own here. Validity flags for cells and rows, the target lock and the change-block flags
 * are state of the whole window, kept beside the values.
 */
#pragma once

#include "EdgelessDialog.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// Declarations are enough, as the header uses these classes only through pointers, references and
// unique_ptr. Code that calls into one of them has to include that class's own header.
class AddColorRestoreInfo;
class AddColourGamutCustomDialog;
class CabinetInfo;
class CEIEGraphicsView;
class CheckBoxEx;
class ColorRestoreInfo;
class ColorTriangleObject;
class ColourGamutHardware;
class DeviceBaseInfo;
class Dialog_Processing;
class KvTableWidget;
class MultiFunctionButton;
class PortInfo;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class RGBCIE;

// The colour gamut window of one screen: the CIE diagram with the measured
// (original) and target gamuts, their tables, colour temperature controls,
// the target entries (PAL, NTSC, custom), expert files, and the send and
// solidify to the receiving cards. Opening only reads the card back and
// shows what it holds; the cards change only on an operator action.
class ColourGamutDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    static constexpr int MaxGamutEntries = 10;
    // The open, locked and invalid colours of a table cell.
    static const QColor OpenColor;
    static const QColor LockedColor;
    static const QColor InvalidColor;

    // The dialog reaches the cards through `hardware`, which it takes over
    // (a hardware object without a link reads and sends nothing).
    explicit ColourGamutDialog(ColourGamutHardware* hardware, QWidget* parent = nullptr);
    // Defined outside the header because the unique_ptr members point to ColorRestoreInfo and
    // RGBCIE, which are only declared here; an inline destructor would need their full
    // definitions.
    ~ColourGamutDialog() override;

    void setScreenName(const QString& name);
    QString screenName() const { return m_ScreenName; }
    void updateLanguage();
    bool isColorAdjustOpen() const { return m_IsColorAdjustOpen; }
    QList<DeviceBaseInfo*> deviceList() const { return m_DeviceList; }
    // Copies the list but not the devices, so the objects pointed to have to stay alive while the
    // window uses them. The list is stored here and nothing more: ColourGamutHardware works from
    // lists of its own, which change only through its setTargets(). The port and cabinet setters
    // below work the same way.
    void setDeviceList(const QList<DeviceBaseInfo*>& list) { m_DeviceList = list; }
    QList<PortInfo*> portList() const { return m_PortList; }
    void setPortList(const QList<PortInfo*>& list) { m_PortList = list; }
    QList<CabinetInfo*> cabinetList() const { return m_CabinetList; }
    void setCabinetList(const QList<CabinetInfo*>& list) { m_CabinetList = list; }
    QList<CabinetInfo*> screenCabinetList() const { return m_ScreenCabinetList; }
    // Separate from m_CabinetList: setting one leaves the other as it was, so a caller that
    // changes both has to make both calls.
    void setScreenCabinetList(const QList<CabinetInfo*>& list) { m_ScreenCabinetList = list; }
    void setScreenDeviceList(const QList<DeviceBaseInfo*>& list) { m_ScreenDeviceList = list; }
    // Static, so it has no access to the window's own lists; the caller decides whether
    // m_CabinetList, m_ScreenCabinetList or another list is searched.
    static CabinetInfo* firstOnlineCabinet(const QList<CabinetInfo*>& cabinets);
    bool containsGamutName(const QString& name) const;
    // The entries behind the choice buttons, the dialog's own.
    QList<AddColorRestoreInfo*> customGamuts() const { return m_CustomGamuts; }

    // Reads the first online cabinet of the screen back (nothing is sent).
    void refreshOnOpen();
    void loadDefaultColorRestoreInfo();
    // From "colourGamut.xml" for the screen; the built-in pair when none.
    void loadGamutList();
    bool saveGamutList();
    void updateCheckedGamutEntry();
    void addCustomButton(const QString& name);
    void removeCustomButton(QAbstractButton* button, int id);
    bool applyAndSend();

    // For tests, the gallery and the bench.
    const ColorRestoreInfo* defaultColorRestoreInfo() const { return m_DefaultColorRestoreInfo.get(); }
    // The record last read from a card or sent successfully; null before.
    const ColorRestoreInfo* lastCardRecord() const;
    // Lends the object that m_OriginalCIE owns. The caller must not delete it, and the pointer
    // ends with the dialog or as soon as the unique_ptr is given another object. The same goes for
    // targetCIE().
    RGBCIE* originalCIE() const { return m_OriginalCIE.get(); }
    RGBCIE* targetCIE() const { return m_TargetCIE.get(); }
    KvTableWidget* originalTable() const { return m_OriginalTableWidget; }
    KvTableWidget* targetTable() const { return m_TargetTableWidget; }
    CEIEGraphicsView* diagram() const { return m_CEIEGraphicsView; }
    QButtonGroup* gamutButtonGroup() const { return m_GamutBtnGroup; }
    QToolButton* addButton() const { return m_AddBtn; }
    QToolButton* enableButton() const { return m_EnableBtn; }
    QToolButton* notEnableButton() const { return m_NotEnableBtn; }
    QToolButton* switchButton() const { return m_ColorAdjustSwitchBtn; }
    QToolButton* importButton() const { return m_ImportBtn; }
    QToolButton* exportButton() const { return m_ExportBtn; }
    QToolButton* refreshButton() const { return m_RefreshBtn; }
    QPushButton* sendButton() const { return m_SendPushButton; }
    QPushButton* saveButton() const { return m_SavePushButton; }
    QCheckBox* drawColorTempCheckBox() const { return m_DrawColorTempCheckBox; }
    CheckBoxEx* targetColorTempCheckBox() const { return m_TargetEnableColorTCheckBox; }
    QSpinBox* targetColorTempSpinBox() const { return m_TargetEnableColorTSpinBox; }
    QSlider* targetColorTempSlider() const { return m_TargetEnableColorTSlider; }
    CheckBoxEx* originalColorTempCheckBox() const { return m_OriginalEnableColorTCheckBox; }
    QSpinBox* originalColorTempSpinBox() const { return m_OriginalEnableColorTSpinBox; }
    // The record the last send was asked for.
    const ColorRestoreInfo* workingRecord() const { return m_ColorRestoreInfo.get(); }
    AddColourGamutCustomDialog* addCustomDialog() const { return m_AddCustomDialog; }
    Dialog_Processing* processingDialog() const { return m_ProcessingDialog; }
    bool isTargetLocked() const { return m_IsTargetLocked; }
    bool isBusy() const;
    int currentGamutIndex() const { return m_CurrentGamutIndex; }
    // index must be 0 to 7, as it goes into the array unchecked; isOriginalCellValid() has the
    // same range. The row variant takes 0 to 3, since m_TargetRowValid has four elements.
    bool isTargetCellValid(int index) const { return m_TargetCellValid[index]; }
    bool isTargetRowValid(int index) const { return m_TargetRowValid[index]; }
    bool isOriginalCellValid(int index) const { return m_OriginalCellValid[index]; }
    // Number texts the tables take.
    static bool isNumberText(const QString& text);

signals:
    void signal_addCustomBtn(QString name);
    void signal_deleteCustomBtn(int index);
    void signal_notifyToStatusBar(QString text, bool success);
    // Carries a copy of the list with the same pointers in it. The entries stay the dialog's, so a
    // receiver may read them but must not delete them or use them after their removal.
    void signal_updatCustomBtn(QList<AddColorRestoreInfo*> entries);
    void signal_sendColorSwitch(bool on);

public slots:
    void slot_enableBtnClicked();
    void slot_notEnableBtnClicked();
    void slot_zoomInBtnClicked();
    void slot_zoomOutBtnClicked();
    void slot_importBtnClicked();
    void slot_exportBtnClicked();
    void slot_refreshBtnClicked();
    void slot_drawColorTempClicked();
    void slot_addBtnClicked();
    void slot_buttonToggled(int id);
    void slot_originalTableWidgetItemChanged(QTableWidgetItem* cell);
    void slot_originalTableWidgetItemDoubleClicked(QTableWidgetItem* cell);
    void slot_originalTableWidgetCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_targetTableWidgetItemChanged(QTableWidgetItem* cell);
    void slot_targetTableWidgetItemDoubleClicked(QTableWidgetItem* cell);
    void slot_targetTableWidgetCurrentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void slot_originalEnableColorTCheckBoxClicked();
    void slot_targetEnableColorTCheckBoxClicked();
    // Qt emits sliderReleased once at the end of a drag, whereas valueChanged comes for the steps
    // on the way while tracking is on. Reacting to the release avoids a recalculation for each
    // step.
    void slot_originalEnableColorTSliderReleased();
    void slot_originalEnableColorTSpinBoxEditFinished();
    void slot_targetEnableColorTSliderReleased();
    void slot_targetEnableColorTSpinBoxEditFinished();
    // Has the argument of ColourGamutHardware::readEnded. There, false covers both a switch and a
    // record that could not be read, and in either case the hardware keeps the record of the last
    // good read.
    void slot_readEnded(bool ok);
    void slot_completedSendSetColorRestoreInfo(bool ok);
    void slot_saveEnded(bool ok);
    void slot_sendPushButtonClicked();
    void slot_savePushButtonClicked();
    void slot_deleteCustomBtn();
    void slot_openColorAdjustBtnClicked();
    void slot_updateTargetValue(const ColorTriangleObject& triangle);
    void slot_mouseRelease();

private:
    // One state for each of OpenColor, LockedColor and InvalidColor. setCell() takes exactly one,
    // so a cell cannot be marked locked and invalid at once.
    enum CellState { Open, Locked, Invalid };

    void initUI();
    QFrame* initToolBar();
    QFrame* initDiagramArea();
    QFrame* initTableArea();
    void initTableWidget(KvTableWidget* table);
    static void fitTable(QTableWidget* table);
    void showSwitchState();
    bool startRefresh();
    void finishLoad();
    // The gamut is const: data goes from the values to the cells here and never back. Table and
    // gamut are both passed in, so one routine can serve the original and the target side.
    void fillTable(QTableWidget* table, const RGBCIE* gamut);
    void fillOriginalTable(bool updateDiagram);
    void fillTargetTable(bool updateDiagram);
    void updateDiagramTriangles();
    void applyTargetGamutMode(int type);
    void enterCustomTargetMode();
    void applyOriginalLocking();
    void applyTargetLocking(bool editable);
    // Static, so it works on the cell it is given and cannot reach the validity arrays of the
    // window. Marking a cell and recording its validity are therefore two separate steps.
    static void setCell(QTableWidgetItem* cell, CellState state);
    static void setCellEnabled(bool open, QTableWidgetItem* cell);
    static void lockForColorTemperature(QTableWidget* table, bool primaryXyOpen);
    static void lockForMixedWhite(QTableWidget* table);
    void deriveLuminancesFromWhite(RGBCIE* gamut, bool checkTarget);
    void mixWhiteFromPrimaries(RGBCIE* gamut, bool checkTarget);
    void recheckTarget();
    void checkTargetPrimariesInside();
    void checkTargetLuminances();
    void updateColorTControls(bool original);
    void applyColorTemperature(int kelvin, bool original);
    void repaintInvalidCells();
    bool editTargetCell(QTableWidgetItem* cell);
    void editOriginalCell(QTableWidgetItem* cell);
    void hideProcessing();
    // Index 0 is the one target that does not count as standard; 1 or 2 gives true, as does any
    // other nonzero value. The index starts at 0, so the answer is false until another entry is
    // chosen.
    bool standardTarget() const { return m_CurrentGamutIndex != 0; }
    MultiFunctionButton* makeGamutButton(const QString& name);

    // Widget pointers start as null and the accessors above return them as they are, so a getter
    // gives null until its widget has been built. They are raw because Qt deletes child widgets
    // together with their parent.
    QToolButton* m_CloseBtn = nullptr;
    QToolButton* m_ImportBtn = nullptr;
    QToolButton* m_ExportBtn = nullptr;
    QToolButton* m_RefreshBtn = nullptr;
    QToolButton* m_EnableBtn = nullptr;
    QToolButton* m_NotEnableBtn = nullptr;
    QToolButton* m_ZoomInBtn = nullptr;
    QToolButton* m_ZoomOutBtn = nullptr;
    QFrame* m_ToolFrame = nullptr;
    QFrame* m_ContentFrame = nullptr;
    QFrame* m_DiagramFrame = nullptr;
    QFrame* m_ContentRightFrame = nullptr;
    QCheckBox* m_DrawColorTempCheckBox = nullptr;
    CEIEGraphicsView* m_CEIEGraphicsView = nullptr;
    QLabel* m_OriginalLabel = nullptr;
    KvTableWidget* m_OriginalTableWidget = nullptr;
    CheckBoxEx* m_OriginalEnableColorTCheckBox = nullptr;
    QSlider* m_OriginalEnableColorTSlider = nullptr;
    QSpinBox* m_OriginalEnableColorTSpinBox = nullptr;
    QLabel* m_TargetLabel = nullptr;
    KvTableWidget* m_TargetTableWidget = nullptr;
    CheckBoxEx* m_TargetEnableColorTCheckBox = nullptr;
    QSlider* m_TargetEnableColorTSlider = nullptr;
    QSpinBox* m_TargetEnableColorTSpinBox = nullptr;
    int m_LastTargetColorT = 0;
    QStringList m_ColumnHeaders;
    QStringList m_RowHeaders;
    QToolButton* m_AddBtn = nullptr;
    MultiFunctionButton* m_PalBtn = nullptr;
    MultiFunctionButton* m_NtscBtn = nullptr;
    QHBoxLayout* m_GamutBtnLayout = nullptr;
    QButtonGroup* m_GamutBtnGroup = nullptr;
    QPushButton* m_SendPushButton = nullptr;
    QPushButton* m_SavePushButton = nullptr;
    QPushButton* m_CancelPushButton = nullptr;
    AddColourGamutCustomDialog* m_AddCustomDialog = nullptr;
    // QTableWidget emits itemChanged for cells set by code as well as for cells edited by the
    // operator, so the handlers need a way to tell them apart. Both flags start as true, which
    // counts the tables as blocked until code opens them.
    bool m_IsTargetTableChangeBlocked = true;
    bool m_IsOriginalTableChangeBlocked = true;
    // Keyed by the button's address. An entry has to go when its button is deleted, or the key
    // would point to nothing and a later button at the same address could find the old name.
    QMap<QAbstractButton*, QString> m_GamutBtnNames;
    // The cards: reads, sends and saves, with the record last read or sent.
    ColourGamutHardware* m_Hardware = nullptr;
    // Copies of the edited gamuts go into it at each send.
    std::unique_ptr<ColorRestoreInfo> m_ColorRestoreInfo;
    // Held apart from m_ColorRestoreInfo, so that copying edited gamuts into the working record
    // leaves the default values as they are.
    std::unique_ptr<ColorRestoreInfo> m_DefaultColorRestoreInfo;
    // These three arrays have no initialiser here, unlike the other plain members, so an element
    // has a meaning only after it has been written.
    bool m_OriginalCellValid[8];
    bool m_TargetCellValid[8];
    bool m_TargetRowValid[4];
    std::unique_ptr<RGBCIE> m_OriginalCIE;
    std::unique_ptr<RGBCIE> m_TargetCIE;
    int m_CurrentGamutIndex = 0;
    Dialog_Processing* m_ProcessingDialog = nullptr;
    // QList does not delete what its pointers refer to. Taking an entry out needs a delete of its
    // own after the last use, and a copy of the list handed out earlier still holds the old
    // pointer.
    QList<AddColorRestoreInfo*> m_CustomGamuts;
    QToolButton* m_ColorAdjustSwitchBtn = nullptr;
    bool m_IsColorAdjustOpen = false;
    bool m_IsNotEnableChecked = false;
    bool m_IsEnableChecked = false;
    bool m_IsTargetLocked = false;
    QString m_StyleSheet;
    QList<DeviceBaseInfo*> m_DeviceList;
    QList<PortInfo*> m_PortList;
    QList<CabinetInfo*> m_CabinetList;
    QList<CabinetInfo*> m_ScreenCabinetList;
    QString m_ScreenName;
    QList<DeviceBaseInfo*> m_ScreenDeviceList;
};
