#ifndef PRESTOREPICTURESETTINGFRAME_H
#define PRESTOREPICTURESETTINGFRAME_H

#include "PrestoreDataControl.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QStringList>

#include <memory>

class BackInfo;
class CheckBoxEx;
class DeviceBaseInfo;
class LabelEx;
class LineEditEx;
class PortInfo;
class PrestorePicDataWidget;
class PushButtonEx;
class QButtonGroup;
class QComboBox;
class QLabel;
class QTimer;
class RadioButtonEx;
class ScreenDataInEditZone;
class SpinBoxEx;
class SystemConfig;
class ToolButtonCombine;

// What the panel needs of a wait dialog. The main window hands in its own;
// without one the panel shows a plain dialog of its own.
class PrestoreWaitDialog
{
public:
    virtual ~PrestoreWaitDialog();
    virtual void showWait(const QString& text) = 0;
    virtual void hideWait() = 0;
    virtual bool isWaitShown() const = 0;
};

// The main window's panel of the pictures the receiving cards keep: the
// picture and how it fills the screen or each cabinet, its preview on the
// LED screen, storing it in the cards, showing what they hold for ten
// seconds, and the start-up and no-signal settings. Saved settings change
// only when the hardware road reports success.
class PrestorePictureSettingFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int ViewSeconds = 10;

    explicit PrestorePictureSettingFrame(QWidget* parent = nullptr);
    ~PrestorePictureSettingFrame() override;

    void connectSignals();
    void updateLanguage();
    PrestorePicDataWidget* getPreviewWidget() const { return m_pDataWidget; }
    PrestoreDataControl* hardwareRoad() const { return m_pControl; }
    void setPreviewEnabled(bool enabled);
    bool checkScreenDataOrHide();
    void showDataWidget(bool bShow, bool bExtendedScreen);
    void setPictureFrameVisible(bool visible);
    void setFunctionFrameVisible(bool visible);
    void setBackupInfoList(QList<BackInfo*> pairs);
    void setBackupRecords(QList<BackInfo*> pairs) { setBackupInfoList(pairs); }
    void setWaitDialog(std::unique_ptr<PrestoreWaitDialog> dialog);
    PrestoreWaitDialog* waitDialog() const { return m_pWaitDialog.get(); }

    // Answers of the main window, called while the request signal is emitted.
    void setPortInfoModel(QList<PortInfo*> ports) { m_ports = ports; }
    void setDeviceInfoModel(QList<DeviceBaseInfo*> devices) { m_devices = devices; }
    void setCommPortInfoModel(QStringList ports) { m_commPorts = ports; }
    void setScreenDataModel(ScreenDataInEditZone* screen) { m_pScreen = screen; }
    void setMaxScanCardAreaValue(int area) { m_maxCardArea = area; }
    void setOffScreenCardCount(int count) { m_offScreenCards = count; }

    // Tests shorten the countdown's second.
    void setCountdownIntervalMs(int ms);

    // For tests and the gallery.
    struct Widgets
    {
        ToolButtonCombine* header = nullptr;
        QFrame* pictureFrame = nullptr;
        QFrame* functionFrame = nullptr;
        LineEditEx* pathEdit = nullptr;
        PushButtonEx* browseButton = nullptr;
        QComboBox* scopeBox = nullptr;
        CheckBoxEx* previewBox = nullptr;
        RadioButtonEx* tile = nullptr;
        RadioButtonEx* stretch = nullptr;
        RadioButtonEx* centre = nullptr;
        PushButtonEx* applyPicture = nullptr;
        PushButtonEx* viewButton = nullptr;
        CheckBoxEx* startupBox = nullptr;
        SpinBoxEx* timeBox = nullptr;
        RadioButtonEx* offline[3] = {nullptr, nullptr, nullptr};
        RadioButtonEx* noDvi[3] = {nullptr, nullptr, nullptr};
        PushButtonEx* applySettings = nullptr;
    };
    const Widgets& widgets() const { return m_w; }
    // Lays the rows out for the panel's width (side by side, or stacked when
    // a translation makes a row wider than the panel).
    void reflow();

signals:
    void signal_isShowPrestorePictureFrame(bool show);
    void signal_prestorePic(QString text, bool isFailed);
    void signal_getPortInfoModel();
    void signal_getDeviceInfoModel();
    void signal_getCommPortInfoModel();
    void signal_getMaxScanCardAreaValue();
    void signal_getScreenDataModel();
    // The receiving cards behind the current screen's output ports that the
    // screen does not hold (answered with setOffScreenCardCount).
    void signal_getOffScreenCardCount();
    // The store and the settings with their save run inside the window's
    // monitoring pause: true when the wait dialog opens, false when it closes.
    void signal_monitorPause(bool hold);

public slots:
    void slot_pictureSettingClicked();
    void slot_browseBtnClicked();
    void slot_setEffectCurrentIndexChanged(int index);
    void slot_previewClicked();
    void slot_tileRadioClicked();
    void slot_stretchRadioClicked();
    void slot_centerRadioClicked();
    void slot_pictureSaveToHWBtnClicked();
    void slot_viewPictureBtnClicked();
    void slot_timeOut();
    void slot_sendBtnClicked();
    void slot_bootScreenEnabled();
    void slot_screenTimeValueChanged(int value);
    void slot_blackScreenOfflineClicked();
    void slot_lastScreenOfflineClicked();
    void slot_prestoreScreenOfflineClicked();
    void slot_blackScreenNoDVIClicked();
    void slot_lastScreenNoDVIClicked();
    void slot_prestoreScreenNoDVIClicked();
    void slot_prestorePic(QString str, bool isFailed);
    void slot_saveEffectParams();
    void slot_saveFunParams();
    void slot_closeLoadDialog();
    void slot_openLoadDialog(QString str);
    void slot_hideDataWidget();
    void slot_settingSaveToHW();
    void slot_isHideDataWidget(bool bShow, bool bExtendedScreen);
    void slot_restoreTestBtnText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeader();
    void buildPictureFrame();
    void buildFunctionFrame();
    void applyTexts();
    bool checkScreenData();
    bool checkPicture();
    void showPreview();
    void hidePreview();
    void effectClicked(int effect);
    void setEffectControlsEnabled(bool enabled);
    void checkEffectButton(int effect);
    void openWait(const QString& text);
    void setHardwareButtonsEnabled(bool enabled);
    void endView();
    void saveSettings();
    void showInformation(const QString& text, const QString& button);

    SystemConfig* m_pSystemConfig = nullptr;
    PrestoreDataControl* m_pControl = nullptr;
    PrestorePicDataWidget* m_pDataWidget = nullptr;
    std::unique_ptr<PrestoreWaitDialog> m_pWaitDialog;
    QTimer* m_pTimer = nullptr;
    Widgets m_w;
    QButtonGroup* m_offlineGroup = nullptr;
    QButtonGroup* m_noDviGroup = nullptr;
    QLabel* m_unitLabel = nullptr;
    LabelEx* m_captions[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    LabelEx* m_functionTitle = nullptr;
    // The rows that stack their parts one under another when a translation
    // makes them wider than the panel, and the frame each lies in.
    QList<QPair<QBoxLayout*, QFrame*>> m_flowRows;
    int m_countdown = ViewSeconds;
    bool m_viewOff = true;
    bool m_framesHidden = false;
    int m_pictureTime = 0;
    int m_effectScope = 0;
    int m_screenEffect = 0;
    int m_cabinetEffect = 0;
    int m_offlineDisplay = 0;
    int m_noDviDisplay = 0;
    bool m_shown[2][3] = {{false, false, false}, {false, false, false}};
    QList<PortInfo*> m_ports;
    QList<DeviceBaseInfo*> m_devices;
    QStringList m_commPorts;
    ScreenDataInEditZone* m_pScreen = nullptr;
    int m_maxCardArea = 0;
    int m_offScreenCards = 0;
    QString m_styleSheet;
    bool m_pauseHeld = false;
    // The last picture that loaded, so that a preview decodes it once.
    QString m_picturePath;
    QDateTime m_pictureStamp;
    qint64 m_pictureBytes = -1;
    QImage m_picture;
};

#endif
