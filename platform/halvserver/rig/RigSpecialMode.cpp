#include "RigSpecialMode.h"

int RigSpecialMode::start(qint64 clientId, int modeId, int modeTimeout)
{
    if (open && !(client == clientId && id == modeId))
        return 0;
    open = true;
    client = clientId;
    id = modeId;
    timeout = modeTimeout;
    return 1;
}

int RigSpecialMode::end(qint64 clientId, int modeId)
{
    Q_UNUSED(clientId)
    if (open && id != modeId)
        return 0;
    open = false;
    client = 0;
    id = 0;
    timeout = 0;
    return 1;
}

QString RigSpecialMode::toString() const
{
    if (!open)
        return QStringLiteral("closed");
    return QStringLiteral("open id=%1 client=%2 timeout=%3").arg(id).arg(client).arg(timeout);
}

void RigSpecialMode::decodeParameter(int parameter, int* modeId, int* modeTimeout)
{
    *modeId = (parameter >> 16) & 0xFF;
    *modeTimeout = parameter & 0xFFFF;
}
