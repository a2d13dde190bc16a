#pragma once

#include "DataListGet.h"
#include "DeviceSourceParam.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QStringList>

class AdvancedSettingsDialog;
class CheckBoxEx;
class DeviceBaseInfo;
class DeviceCapability;
class DevicePropertyData;
class LineEditEx;
class PushButtonEx;
class QComboBox;
class QLabel;

// The source selection pane of a sending device: automatic input switching,
// the video source, the audio source, and a button that opens the advanced
// input settings. Each choice of the user is written to the target device
// at once while sending is enabled; showing a record never writes.
class SelectSourceFrame : public QFrame
{
    Q_OBJECT

public:
    explicit SelectSourceFrame(QWidget* parent = nullptr);
    ~SelectSourceFrame() override;

    void retranslateUI();
    void setVideoSourceList(const QStringList& list);
    void setAudioSourceList(const QStringList& list);
    void setDeviceCapability(DeviceCapability* capability);
    // Kept as a guarded pointer: the adapter replaces its records on every refresh.
    void setVideoSourceParam(DevicePropertyData* record);
    void setCurrentDevice(DeviceBaseInfo* device) { m_targetDevice = device; }
    DeviceBaseInfo* getCurrentDevice() const { return m_targetDevice; }
    void setSendEnabled(bool enabled);
    bool isSendEnabled() const { return m_sendEnabled; }

    int currentVideoSourceCode() const { return m_currentCode; }
    QString currentVideoSourceName() const { return m_currentName; }
    int manualFlag() const { return m_manual; }
    AdvancedSettingsDialog* advancedDialog() const { return m_dialog; }
    CheckBoxEx* autoSwitchBox() const { return m_autoBox; }
    QComboBox* videoBox() const { return m_videoBox; }
    QComboBox* audioBox() const { return m_audioBox; }
    LineEditEx* currentSourceField() const { return m_currentSourceField; }
    QLabel* videoCaption() const { return m_videoCaption; }
    QLabel* audioCaption() const { return m_audioCaption; }
    PushButtonEx* advancedButton() const { return m_advancedButton; }

signals:
    void signal_setCurrentVideoSource(enumVideoSource source);
    void signal_videoSourceIndexChanged(int index);
    void signal_audioSourceIndexChanged(int index);

public slots:
    void on_autoChangedStateChanged(int state);
    void on_videoSourceCurrentTextChanged(const QString& text);
    void on_audioSourceCurrentTextChanged(const QString& text);
    void on_sourceAdvanced();

private:
    void updateSwitchMode(bool manual, bool noWrite);
    void updateManualFlag();
    // Whether a write may go out now: sending enabled, a target, not showing a record.
    bool mayWrite() const;
    void writeSourceType();
    void writeAudioMode(int code);

    CheckBoxEx* m_autoBox = nullptr;
    QLabel* m_videoCaption = nullptr;
    QLabel* m_audioCaption = nullptr;
    QLabel* m_separator = nullptr;
    QComboBox* m_videoBox = nullptr;
    LineEditEx* m_currentSourceField = nullptr;
    QComboBox* m_audioBox = nullptr;
    PushButtonEx* m_advancedButton = nullptr;

    DataListGet m_lists;
    DeviceSourceParam m_sourceSection;
    QPointer<DevicePropertyData> m_record;
    DeviceCapability* m_capability = nullptr;
    int m_currentCode = 0;
    QString m_currentName;
    int m_manual = 1;
    bool m_videoRefillGuard = false;
    bool m_audioRefillGuard = false;
    bool m_showingRecord = false;
    AdvancedSettingsDialog* m_dialog = nullptr;
    bool m_sendEnabled = false;
    DeviceBaseInfo* m_targetDevice = nullptr;
    QString m_styleSheet;
};
