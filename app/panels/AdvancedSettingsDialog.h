#pragma once

#include "DataListGet.h"
#include "DeviceSourceParam.h"
#include "SourceFormatParam.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceBaseInfo;
class DeviceCapability;
class DevicePropertyData;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QLabel;
class RadioButtonEx;
class SpinBoxEx;
class Ui_AdvancedSettingsDialog;

// The modal dialog "advanced" in which the user sets the input timing (EDID)
// of a sending device's video source: source type, arrangement of a
// dual-link source, current source, resolution (from the list, or typed in
// custom mode), refresh rate and colour depth. On OK with writing enabled it
// writes the settings to the target device through the device data adapter;
// a write that cannot be made keeps the dialog open with a message.
class AdvancedSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AdvancedSettingsDialog(QWidget* parent = nullptr);
    ~AdvancedSettingsDialog() override;

    void setSourceTypeList(const QStringList& list);
    void setCurrentSourceList(const QStringList& list);
    void setResolutionList(const QStringList& list);
    void setRefreshRateList(const QStringList& list);
    void setDataBitList(const QStringList& list);
    void setArrangementList(const QStringList& list);

    void setDeviceCapability(DeviceCapability* capability);
    // Kept as a guarded pointer: the adapter may replace its records while
    // the dialog lives.
    void setDevicePropertyData(DevicePropertyData* record);
    void setWriteEnabled(bool enabled) { m_writeEnabled = enabled; }
    bool isWriteEnabled() const { return m_writeEnabled; }
    void setCurrentDevice(DeviceBaseInfo* device) { m_targetDevice = device; }
    DeviceBaseInfo* getCurrentDevice() const { return m_targetDevice; }
    QString getCurrentSourceText() const { return m_currentSourceText; }
    void setCurrentSourceText(const QString& text) { m_currentSourceText = text; }
    void setDataBitEditable(bool editable);
    void retranslateTexts();

    // The EDID settings OK writes: for the dual-link source the total size of
    // the arrangement and one rectangle per tile, laid out as the
    // arrangement's columns and rows; for any other source the tile alone.
    static SourceFormatParam edidSettingsFor(int sourceCode, int arrangementCode, int refreshRate, int colourDepth,
                                             int tileWidth, int tileHeight);
    // Columns and rows of an arrangement code; false for a code without a layout.
    static bool arrangementGrid(int arrangementCode, int* columns, int* rows);

    QComboBox* sourceTypeCombo() const { return m_sourceTypeCombo; }
    QComboBox* arrangementCombo() const { return m_arrangementCombo; }
    QComboBox* currentSourceCombo() const { return m_currentSourceCombo; }
    QComboBox* resolutionCombo() const { return m_resolutionCombo; }
    QComboBox* refreshRateCombo() const { return m_refreshRateCombo; }
    QComboBox* dataBitCombo() const { return m_dataBitCombo; }
    LineEditEx* sourceTypeEdit() const { return m_sourceTypeEdit; }
    SpinBoxEx* widthBox() const { return m_widthBox; }
    SpinBoxEx* heightBox() const { return m_heightBox; }
    RadioButtonEx* normalRadio() const { return m_normalRadio; }
    RadioButtonEx* customRadio() const { return m_customRadio; }
    PushButtonEx* okButton() const { return m_okButton; }
    QLabel* sourceTypeCaption() const { return m_sourceTypeCaption; }
    QLabel* currentSourceCaption() const { return m_currentSourceCaption; }
    QLabel* arrangementCaption() const { return m_arrangementCaption; }
    Ui_AdvancedSettingsDialog* form() const { return m_ui; }

signals:
    void signal_sourceTypeIndexChanged(int index);
    void signal_arrangementIndexChanged(int index);
    void signal_currentSourceIndexChanged(int index);
    void signal_resolutionCurrentChanged(int index);
    void signal_refreshRateCurrentIndexChanged(int index);
    void signal_adeepCurrentIndexChanged(int index);

public slots:
    void accept() override;
    void on_radioButtonNormalChecked();
    void on_radioButtonCustomChecked();
    void on_notifyVisivbleControl(bool visible);
    void on_notifyVisivbleCurrentSource(bool visible);
    void on_notifyEnableDataBit(bool enabled);
    void on_sourceTypeCurrentIndexChanged(int index);
    void on_sourceTypeCurrentTextChanged(const QString& text);
    void on_arrangementCurrentIndexChanged(int index);
    void on_currentSourceIndexChanged(int index);
    void on_CurrentSouceCurrentTextChanged(const QString& text);
    void on_resolutionCurrentChanged(int index);
    void on_refreshRateCurrentIndexChanged(int index);
    void on_adeepCurrentIndexChanged(int index);

private:
    void initUi();
    QComboBox* makeCombo(QWidget* frame);
    QLabel* makeCaption(QWidget* frame);
    void styleComboScrollBars(QComboBox* combo);
    void fillSourceTypeCombo(const QStringList& list);
    void refreshLists();
    void updateSourceTypeControls();
    void showSourceSettings(int sourceCode);
    // Width and height of the resolution text "WxH"; false when it is not one.
    bool resolutionOfText(const QString& text, int* width, int* height) const;
    // Whether the settings were handed to the target device.
    bool writeSettings();

    Ui_AdvancedSettingsDialog* m_ui = nullptr;
    RadioButtonEx* m_normalRadio = nullptr;
    RadioButtonEx* m_customRadio = nullptr;
    QLabel* m_sourceTypeCaption = nullptr;
    QLabel* m_arrangementCaption = nullptr;
    QLabel* m_resolutionCaption = nullptr;
    QLabel* m_timesLabel = nullptr;
    QLabel* m_refreshRateCaption = nullptr;
    QLabel* m_dataBitCaption = nullptr;
    QLabel* m_currentSourceCaption = nullptr;
    QComboBox* m_sourceTypeCombo = nullptr;
    QComboBox* m_arrangementCombo = nullptr;
    QComboBox* m_resolutionCombo = nullptr;
    QComboBox* m_refreshRateCombo = nullptr;
    QComboBox* m_dataBitCombo = nullptr;
    LineEditEx* m_sourceTypeEdit = nullptr;
    QComboBox* m_currentSourceCombo = nullptr;
    SpinBoxEx* m_widthBox = nullptr;
    SpinBoxEx* m_heightBox = nullptr;
    PushButtonEx* m_okButton = nullptr;
    PushButtonEx* m_cancelButton = nullptr;
    bool m_normalMode = false;
    bool m_customMode = false;
    DataListGet m_lists;
    DeviceSourceParam m_sourceSection;
    DeviceCapability* m_capability = nullptr;
    QPointer<DevicePropertyData> m_record;
    QString m_currentSourceText;
    bool m_refillGuard = false;
    bool m_writeEnabled = false;
    QString m_separator = QStringLiteral("x");
    DeviceBaseInfo* m_targetDevice = nullptr;
    QString m_styleSheet;
};
