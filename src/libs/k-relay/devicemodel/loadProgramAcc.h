#pragma once

#include "k-relay_export.h"

#include "DeviceBaseInfo.h"
#include "KRelayTagApply.h"
#include "ST_OperationRes.h"

#include <QList>
#include <QObject>
#include <QString>

// The firmware loader as the device accessor uses it: it is told the tag and
// the devices, starts a load, can be stopped, reports progress and ends with
// signal_CompletedUpdate. This one records what it is asked and ends a load
// only when told to (completeUpdate) or stopped; the real loader replaces it.
class KRELAY_EXPORT loadProgramAcc : public QObject
{
    Q_OBJECT

public:
    explicit loadProgramAcc(QObject* parent = nullptr);
    ~loadProgramAcc() override;

    void setTagApply(enum_TagApply tag) { m_eTag = tag; m_listCalls << QStringLiteral("setTagApply"); }
    void setUpdataDevList(const QList<DeviceBaseInfo>& devices);
    // Starts a load of the package folder to the devices of the list.
    void updateFirmware(const QString& packageFolder);
    // Ends a running load as failed.
    void stop();
    void completeUpdate(bool success);

    bool isLoading() const { return m_bLoading; }
    enum_TagApply tag() const { return m_eTag; }
    QList<DeviceBaseInfo> devices() const { return m_listDevice; }
    QString packageFolder() const { return m_strFolder; }
    QStringList calls() const { return m_listCalls; }

signals:
    void signal_NotifyCompletedApply(ST_OperationRes result);
    void signal_CompletedUpdate(bool success);

private:
    enum_TagApply m_eTag = Tag_None;
    QList<DeviceBaseInfo> m_listDevice;
    QString m_strFolder;
    QStringList m_listCalls;
    bool m_bLoading = false;
};
