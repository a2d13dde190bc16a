#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "ST_OperationRes.h"
#include "VideoSourceInput.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QStringList>

class DeviceCapability;
class LabelEx;
class QGridLayout;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace krelay {

class DeviceSendCardAssociateBase;
class DeviceSendCardParas;
class PipParas;
class SourceTypeDisplay;
class UDiskParas;
class controlParas;
class inputParas;
class outputParas;

// The "控制" page of the lower pane: the main and second picture's source
// buttons, blank / freeze / normal and the test screen, and the USB playback
// row. Every click goes into the current device's record and is queued for
// the device at once; there is no Apply.
class KRELAY_EXPORT BrowseInfoConrtolWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BrowseInfoConrtolWidget(QWidget* parent);
    ~BrowseInfoConrtolWidget() override;

    void updateLanguage();
    void updateWidgetUI();
    void refreshPlayControl();
    void updateFixedSize();
    void fitTitles();

    // For the pane's owner and tests.
    QList<SourceTypeDisplay*> mainButtons() const { return m_listMainSource; }
    QList<SourceTypeDisplay*> backButtons() const { return m_listBackSource; }
    QList<SourceTypeDisplay*> shownMainButtons() const { return m_listShownMain; }
    QList<SourceTypeDisplay*> shownBackButtons() const { return m_listShownBack; }
    QFrame* mainSourceFrame() const { return m_pMainSourceFrame; }
    QFrame* backSourceFrame() const { return m_pBackSourceFrame; }
    QFrame* playFrame() const { return m_pPlayFrame; }
    LabelEx* secondScreenLabel() const { return m_pSecondStateLabel; }
    LabelEx* pictureControlTitle() const { return m_pControlTitle; }
    QToolButton* blankButton() const { return m_pBlankBtn; }
    QToolButton* freezeButton() const { return m_pFreezeBtn; }
    QToolButton* normalButton() const { return m_pNormalBtn; }
    QToolButton* testScreenButton() const { return m_pTestBtn; }
    QToolButton* playButton() const { return m_pPlayBtn; }
    QToolButton* stopButton() const { return m_pStopBtn; }
    QToolButton* fastForwardButton() const { return m_pFastForwardBtn; }
    QToolButton* rewindButton() const { return m_pRewindBtn; }
    QToolButton* previousButton() const { return m_pPreviousBtn; }
    QToolButton* nextButton() const { return m_pNextBtn; }
    QToolButton* loopButton() const { return m_pLoopBtn; }
    QToolButton* frontUsbButton() const { return m_pFrontUsbBtn; }
    QToolButton* backUsbButton() const { return m_pBackUsbBtn; }
    int fastForwardSpeed() const { return m_iFastForwardSpeed; }
    int rewindSpeed() const { return m_iRewindSpeed; }
    // The picture-control button style and the USB styles.
    QString usbNormalStyle() const { return m_strUsbNormal; }
    QString usbSelectedStyle() const { return m_strUsbSelected; }

signals:
    void signals_testScreen();

public slots:
    void slotCurrentDeviceChange(krelay::DeviceSendCardAssociateBase* handle);
    void slot_mainScreenSourceClicked();
    void slot_backScreenSourceClicked();
    void slot_blank();
    void slot_lock();
    void slot_normal();
    void slot_testScreen();
    void slot_playStartOrPauseBtnClicked();
    void slot_playStopBtnClicked();
    void slot_fastForwardBtnClicked();
    void slot_rewindBtnClicked();
    void slot_previousPieceBtnClicked();
    void slot_nextPieceBtnClicked();
    void slot_loopTypeBtnClicked();
    void slot_previousUSBBtnClicked();
    void slot_nextUSBBtnClicked();
    void slot_ParasChanged(void* sender);
    void slot_operationResult(krelay::ST_OperationRes result);

private:
    void initLayout();
    void buildSourceRow(bool main);
    static QSize sourceFrameSize(const QList<SourceTypeDisplay*>& buttons, int titleWidth);
    void updateScreenSources();
    void updateMainScreenSources();
    void updateBackScreenSources();
    void refreshSourceState();
    void refreshBackSourceState();
    void fillRow(bool main);
    QMap<int, VideoSourceInput> mainSources() const;
    QMap<int, VideoSourceInput> backSources() const;
    void setDisplayMode(int mode);
    void playOperation(int operation);
    void resetSpeedUnlessFastPlay();
    int showPlaySpeed(int speed, const QString& text, QToolButton* button);
    void resetPlaySpeed();
    void restyleSpeedButton(QToolButton* button);
    void updateSecondScreenLabel();
    void unbind();
    QToolButton* playbackButton(const QString& icon, const QString& tip);

    // The records of the current device (owned by its aggregate).
    UDiskParas* m_pUDiskParas = nullptr;
    QVBoxLayout* m_pMainFrameLayout = nullptr;
    LabelEx* m_pMainTitle = nullptr;
    QVBoxLayout* m_pBackFrameLayout = nullptr;
    LabelEx* m_pBackTitle = nullptr;
    QToolButton* m_pBlankBtn = nullptr;
    QToolButton* m_pFreezeBtn = nullptr;
    QToolButton* m_pNormalBtn = nullptr;
    QToolButton* m_pTestBtn = nullptr;
    QHBoxLayout* m_pControlRow = nullptr;
    controlParas* m_pControlParas = nullptr;
    DeviceCapability* m_pCapability = nullptr;
    QFrame* m_pBackSourceFrame = nullptr;
    QFrame* m_pMainSourceFrame = nullptr;
    QList<SourceTypeDisplay*> m_listMainSource;
    QList<SourceTypeDisplay*> m_listBackSource;
    LabelEx* m_pSecondStateLabel = nullptr;
    outputParas* m_pOutputParas = nullptr;
    QPointer<PipParas> m_pPipParas;
    QHBoxLayout* m_pMainRowBox = nullptr;
    QHBoxLayout* m_pBackRowBox = nullptr;
    QVBoxLayout* m_pMainTitleBox = nullptr;
    QVBoxLayout* m_pBackTitleBox = nullptr;
    QGridLayout* m_pMainGrid = nullptr;
    QGridLayout* m_pBackGrid = nullptr;
    QHBoxLayout* m_pBackRow = nullptr;
    QString m_strEnabledSourceStyle;
    QString m_strDisabledSourceStyle;
    QList<SourceTypeDisplay*> m_listShownMain;
    QList<SourceTypeDisplay*> m_listShownBack;
    LabelEx* m_pControlTitle = nullptr;
    QFrame* m_pPlayFrame = nullptr;
    LabelEx* m_pPlayTitle = nullptr;
    QToolButton* m_pPlayBtn = nullptr;
    QToolButton* m_pStopBtn = nullptr;
    QToolButton* m_pFastForwardBtn = nullptr;
    QToolButton* m_pRewindBtn = nullptr;
    QToolButton* m_pPreviousBtn = nullptr;
    QToolButton* m_pNextBtn = nullptr;
    QToolButton* m_pLoopBtn = nullptr;
    QToolButton* m_pFrontUsbBtn = nullptr;
    QToolButton* m_pBackUsbBtn = nullptr;
    QString m_strPlayingIcon;
    QString m_strPausedIcon;
    QString m_strSingleLoopIcon;
    QString m_strListLoopIcon;
    int m_iFastForwardSpeed = 1;
    int m_iRewindSpeed = 1;
    QString m_strUsbNormal;
    QString m_strUsbSelected;
    inputParas* m_pInputParas = nullptr;
    QString m_strGlobalStyle;
    // The device the rows were built for: known by identity and model, not
    // by the record's address, which a new device may reuse.
    DeviceSendCardParas* m_pDevice = nullptr;
    // A source switch in flight: its device and the source the record held
    // before, shown again when the switch fails.
    QPointer<DeviceSendCardParas> m_pSwitchDevice;
    int m_iMainBefore = -1;
    int m_iBackBefore = -1;
    DeviceBaseInfo m_rowsDevice;
    const DeviceCapability* m_pRowsCapability = nullptr;
    bool m_bRowsBuilt = false;
    QSize m_mainTitleSize{80, 25};
    QSize m_backTitleSize{80, 25};
    QSize m_controlTitleSize{80, 25};
    QSize m_controlButtonSize{60, 25};
    QSize m_playTitleSize{80, 25};
    QSize m_playButtonSize{60, 25};
    QSize m_stateLabelSize{200, 25};
};

} // namespace krelay
