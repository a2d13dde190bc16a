#pragma once

#include "EdgelessDialog.h"

#include "DeviceBaseInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class CabinetAdjustKeeper;
class CabinetInfo;
class ComboBoxEx;
class Dialog_Processing;
class IPaxServerBaseProxy;
class LineEditEx;
class PushButtonEx;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ScreenDataInEditZone;
class SeamDataControl;

// Writes a seam file's corrected rectangles onto the receiving cards once
// more, at 1.0 (restore: a card sets the factor it is sent, so that takes
// the file's correction away) or at the file's factor (repeal), then saves
// the cards to flash. Restore and repeal alternate.
// When the file's sending devices are not the screen's, each file device is
// given one of the screen's devices first.
//
// A file is checked whole before anything is offered: every factor must
// give a coefficient of 1..65535 both ways, and every cabinet must be one of
// the screen's (by its wiring) with its rectangles inside it; a cabinet of a
// device still to be matched is checked once it is, before anything is
// written. The screen records are copied when the file is read, so a later
// send of the main window may free its own.
class SeamAdjustRestoreDialog : public TessmateSpace::EdgelessDialog
{
    Q_OBJECT

public:
    // Whatever the returned token holds (the monitor pause) lasts for one
    // restore or repeal, flash save included.
    using PauseFactory = std::function<std::shared_ptr<void>()>;

    explicit SeamAdjustRestoreDialog(QWidget* parent = nullptr);
    ~SeamAdjustRestoreDialog() override;

    void setCabinetListSource(QList<ScreenDataInEditZone*>* source);
    void setScreenNameMap(const QMap<QString, QString>& names);
    void setPauseFactory(PauseFactory factory);
    // Null: the process's server link.
    void setServerProxy(IPaxServerBaseProxy* proxy);
    void setButtonsEnabled(bool enabled);

    // For tests and the gallery.
    int restoreState() const { return m_restoreState; }
    bool isMatchAreaShown() const;
    bool isBusy() const { return m_control != nullptr; }
    QString seamFilePath() const { return m_seamFilePath; }
    QList<CabinetAdjustKeeper*> keepers() const { return m_keepers; }
    QList<ComboBoxEx*> deviceCombos() const { return m_deviceCombos; }
    QList<LineEditEx*> deviceEdits() const { return m_deviceEdits; }
    PushButtonEx* restoreButton() const { return m_restoreButton; }
    PushButtonEx* repealButton() const { return m_repealButton; }
    PushButtonEx* browseButton() const { return m_browseButton; }
    LineEditEx* filePathEdit() const { return m_filePathEdit; }
    LineEditEx* screenNameEdit() const { return m_screenNameEdit; }
    Dialog_Processing* processingDialog() const { return m_processingDialog; }
    QLabel* hintLabel() const { return m_hintLabel; }
    // Reads a file as the browse button does after its file chooser.
    bool loadFile(const QString& path);
    void retranslateUi();

    static QString deviceLabel(const DeviceBaseInfo& device);

public slots:
    void slot_BrowseClicked();
    void slot_RecoverClicked();
    void slot_RepealClicked();
    void slot_currentIndexChanged(int index);
    void slot_reloadFinished(QObject* control, bool ok);
    void slot_restoreFinished(QObject* control, bool ok);
    void slot_backOutRestoreFinished(QObject* control, bool ok);
    void slot_restoreSaveToFlashFinished(QObject* control, bool ok);
    void slot_repealSaveToFlashFinished(QObject* control, bool ok);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Operation;

    void buildUi();
    void freeKeepers();
    bool loadSeamFile(QString& error);
    // mapped: the keepers carry the devices chosen for them, and every
    // cabinet must be the screen's.
    bool checkKeepers(QString& error, bool mapped) const;
    bool checkMappedKeepers();
    const CabinetInfo* screenCabinet(const CabinetInfo* cabinet) const;
    bool matchDevices();
    void clearMatchRows();
    void showMatchArea(bool shown);
    void applyMapping();
    bool allDevicesMatched() const;
    void startOperation(bool backOut);
    void endOperation();
    void finishWrites(bool backOut, bool ok);
    void finishFlash(bool backOut, bool ok);
    void setLooks(bool restoreIsNext);
    void message(const QString& text);

    LineEditEx* m_filePathEdit = nullptr;
    PushButtonEx* m_browseButton = nullptr;
    LineEditEx* m_screenNameEdit = nullptr;
    QFrame* m_matchFrame = nullptr;
    QVBoxLayout* m_matchContentLayout = nullptr;
    PushButtonEx* m_restoreButton = nullptr;
    PushButtonEx* m_repealButton = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileCaption = nullptr;
    QLabel* m_screenCaption = nullptr;
    QLabel* m_fileDevicesCaption = nullptr;
    QLabel* m_onlineDevicesCaption = nullptr;
    QList<ScreenDataInEditZone*>* m_cabinetListSource = nullptr;
    QMap<QString, QString> m_screenNameMap;
    QString m_seamFilePath;
    QList<CabinetAdjustKeeper*> m_keepers;
    // Each keeper's device as the file named it; the mapping starts from these.
    QList<DeviceBaseInfo> m_originalDevices;
    QList<DeviceBaseInfo> m_fileDevices;
    // Copies of the file's screen: its identity and its distinct devices.
    QUuid m_screenId;
    QList<DeviceBaseInfo> m_screenDevices;
    std::vector<std::unique_ptr<CabinetInfo>> m_screenCabinets;
    QList<ComboBoxEx*> m_deviceCombos;
    QList<QHBoxLayout*> m_deviceRows;
    QList<LineEditEx*> m_deviceEdits;
    // Per file device the chosen screen device, -1 none.
    QList<int> m_mapping;
    Dialog_Processing* m_processingDialog = nullptr;
    int m_restoreState = 1;
    QString m_buttonStyleSheet;
    PauseFactory m_pauseFactory;
    IPaxServerBaseProxy* m_proxy = nullptr;
    SeamDataControl* m_control = nullptr;
    std::unique_ptr<Operation> m_operation;
};
