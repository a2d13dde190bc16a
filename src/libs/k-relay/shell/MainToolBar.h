/*
 * Declares a row of buttons that speaks to its owner through signals without arguments. The owner
 * connects them to slots that do the work, and uses the getters and visibility setters to adapt
 * the row to the current device. Button texts pass through one shared caption list, and one helper
 * creates a button together with its signal.
 */
#pragma once

#include "k-relay_export.h"

#include <QFrame>
#include <QList>

class ComboBoxEx;
class KvToolButton;
class LabelEx;
class QPushButton;

namespace krelay {

// The row of picture buttons of the plug-in window: device commands while
// online, Save while offline, and the language selector.
class KRELAY_EXPORT MainToolBar : public QFrame
{
    Q_OBJECT

public:
    // MainWindow passes -1 for both sizes, then fixes the height at 70 pixels itself and leaves
    // the width to its layout.
    MainToolBar(int width, int height, QWidget* parent = nullptr);
    ~MainToolBar() override;

    void updateLanguage();
    void updateWidgetUI();
    void setMonitorThresholdVisible(bool visible);
    void setMirrorFlipVisible(bool visible);
    void setBackupRestoreVisible(bool visible);
    // Buttons whose dialogs this version does not offer: disabled, with the notice as tool tip.
    void setUnavailable(KvToolButton* button);
    ComboBoxEx* getLanguageComboBox() const { return m_pLanguageComboBox; }

    // The getters hand out the bar's own pointers, which are null until the buttons have been
    // created.
    KvToolButton* reconnectButton() const { return m_pReconnect; }
    KvToolButton* refreshButton() const { return m_pRefresh; }
    KvToolButton* factoryButton() const { return m_pFactory; }
    KvToolButton* solidifyButton() const { return m_pSolidify; }
    KvToolButton* saveButton() const { return m_pSave; }
    KvToolButton* firmwareButton() const { return m_pFirmware; }
    KvToolButton* selfTestButton() const { return m_pSelfTest; }
    KvToolButton* thresholdButton() const { return m_pThreshold; }
    KvToolButton* mirrorFlipButton() const { return m_pMirrorFlip; }
    KvToolButton* backupButton() const { return m_pBackup; }
    KvToolButton* restoreButton() const { return m_pRestore; }
    KvToolButton* fnKeyButton() const { return m_pFnKey; }
    KvToolButton* inputBackupButton() const { return m_pInputBackup; }
    // The Fn key and input backup buttons follow the current device's model.
    void setFnKeyVisible(bool visible);
    void setInputBackupVisible(bool visible);
    QPushButton* languageButton() const { return m_pLanguageButton; }

    // Static, so the notice can be had without a tool bar.
    static QString unavailableText();

signals:
    void signal_reconnectMainForm();
    void signal_refreshMainForm();
    // MainWindow answers this signal with the factory reset, after asking the operator.
    void signal_syncMainForm();
    void signal_solidfyMainForm();
    void signal_firmWareUpdate();
    void signal_selfTest();
    void signal_monitorThreshold();
    void signal_mirrorFlip();
    void signal_saveMainForm();
    void signal_backup();
    void signal_restore();
    void signal_fnConfiguration();
    void signal_inputHotBackUp();

public slots:
    void slot_btnLanguageSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int MaxCaptionWidth = 240;

    void fitCaptions();
    // The last argument is a pointer to one of this class's signals, so one helper can serve
    // buttons with different commands.
    KvToolButton* makeButton(const char* caption, const QString& picture, void (MainToolBar::*signal)());

    int m_iWidth;
    int m_iHeight;
    KvToolButton* m_pReconnect = nullptr;
    KvToolButton* m_pRefresh = nullptr;
    KvToolButton* m_pFactory = nullptr;
    KvToolButton* m_pSolidify = nullptr;
    KvToolButton* m_pSave = nullptr;
    KvToolButton* m_pFirmware = nullptr;
    KvToolButton* m_pSelfTest = nullptr;
    KvToolButton* m_pThreshold = nullptr;
    KvToolButton* m_pMirrorFlip = nullptr;
    KvToolButton* m_pBackup = nullptr;
    KvToolButton* m_pRestore = nullptr;
    KvToolButton* m_pFnKey = nullptr;
    KvToolButton* m_pInputBackup = nullptr;
    QPushButton* m_pLanguageButton = nullptr;
    ComboBoxEx* m_pLanguageComboBox = nullptr;
    LabelEx* m_pLanguageLabel = nullptr;
    QString m_strButtonStyle;
    // The pairs hold plain char pointers, not copies: a caption must outlive the bar, as a string
    // literal does.
    QList<QPair<KvToolButton*, const char*>> m_captions;
};

} // namespace krelay
