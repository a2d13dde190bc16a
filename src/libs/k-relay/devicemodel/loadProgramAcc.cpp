#include "loadProgramAcc.h"

loadProgramAcc::loadProgramAcc(QObject* parent) : QObject(parent)
{
}

loadProgramAcc::~loadProgramAcc() = default;

void loadProgramAcc::setUpdataDevList(const QList<DeviceBaseInfo>& devices)
{
    m_listDevice = devices;
    m_listCalls << QStringLiteral("setUpdataDevList");
}

void loadProgramAcc::updateFirmware(const QString& packageFolder)
{
    m_strFolder = packageFolder;
    m_bLoading = true;
    m_listCalls << QStringLiteral("updateFirmware");
}

void loadProgramAcc::stop()
{
    m_listCalls << QStringLiteral("stop");
    if (m_bLoading)
        completeUpdate(false);
}

void loadProgramAcc::completeUpdate(bool success)
{
    if (!m_bLoading)
        return;
    m_bLoading = false;
    emit signal_CompletedUpdate(success);
}
