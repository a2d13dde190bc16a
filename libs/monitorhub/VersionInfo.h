#pragma once

#include "Dialog_Processing.h"
#include "StatusModelEnums.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class FirmwareVersionInfo;
class PushButtonEx;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;
class StatusModelController;

namespace monitorhub {

class CustomTableWidget;

// The version page of the monitoring hub: the firmware versions of the
// sending devices and of the receiving cards in two foldable tables, each
// with its own refresh button, and one button that refreshes both.
//
// It keeps copies of the entries it shows, so that it can draw them again
// whatever the controller has freed since. Every wait ends: with the
// controller's answer or, after the wait time-out, with a failure.
class VersionInfo : public QFrame
{
    Q_OBJECT
    // For the check that the dialog is the library's own class.
    Q_PROPERTY(QObject* processingDialog READ processingDialogObject CONSTANT)
    Q_PROPERTY(int waitTimeout READ waitTimeout WRITE setWaitTimeout)
public:
    VersionInfo(StatusModelController* controller, QWidget* parent = nullptr);
    ~VersionInfo() override;

    void updateLanguage();

    static constexpr int defaultWaitTimeoutMs = 60000;
    void setWaitTimeout(int milliseconds);
    int waitTimeout() const { return m_waitTimeoutMs; }
    bool isWaiting() const;

    CustomTableWidget* sendingTable() const { return m_sendingTable; }
    CustomTableWidget* receivingTable() const { return m_receivingTable; }
    QToolButton* sendingFoldButton() const { return m_sendingFoldButton; }
    QToolButton* receivingFoldButton() const { return m_receivingFoldButton; }
    QToolButton* sendingRefreshButton() const { return m_sendingRefreshButton; }
    QToolButton* receivingRefreshButton() const { return m_receivingRefreshButton; }
    PushButtonEx* refreshAllButton() const { return m_refreshAllButton; }
    QFrame* contentFrame() const { return m_contentFrame; }
    Dialog_Processing* processingDialog() const { return m_dialog; }
    QObject* processingDialogObject() const { return m_dialog.data(); }

signals:
    void signal_refreshNotifyResult(bool ok, QString message);
    void signal_notifyProcessToStatusBar(QString message);

public slots:
    void slot_refreshDeviceInfo();
    void slot_refreshReceiveCardInfo();
    void slot_refreshVersionInfo();
    void slot_versionInfoModelNotifyData(bool ok, enum_socket_cmd_Type type);
    void slot_deployedDeviceWidget();
    void slot_deployedRcvDeviceWidget();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_waitTimedOut();

private:
    void initUI();
    void readList();
    void fillTables();
    void fitHeaderTexts(CustomTableWidget* table, const QStringList& texts);
    void fitContentHeight();
    void startWait(enum_socket_cmd_Type type);
    void endWait();
    void fold(CustomTableWidget* table, QToolButton* button);
    QString successText(enum_socket_cmd_Type type) const;
    QString failureText(enum_socket_cmd_Type type) const;
    QStringList sendingHeaders() const;
    QStringList receivingHeaders() const;

    StatusModelController* m_controller = nullptr;
    CustomTableWidget* m_sendingTable = nullptr;
    CustomTableWidget* m_receivingTable = nullptr;
    QLabel* m_sendingHeading = nullptr;
    QLabel* m_receivingHeading = nullptr;
    QToolButton* m_sendingFoldButton = nullptr;
    QToolButton* m_receivingFoldButton = nullptr;
    QToolButton* m_sendingRefreshButton = nullptr;
    QToolButton* m_receivingRefreshButton = nullptr;
    PushButtonEx* m_refreshAllButton = nullptr;
    QFrame* m_contentFrame = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    // Owned by the top-level window, which may go first.
    QPointer<Dialog_Processing> m_dialog;
    QString m_styleText;
    std::vector<std::unique_ptr<FirmwareVersionInfo>> m_firmware;
    int m_refreshKind = 0;
    QTimer* m_waitTimer = nullptr;
    int m_waitTimeoutMs = defaultWaitTimeoutMs;
    int m_pendingType = -1;
};

} // namespace monitorhub
