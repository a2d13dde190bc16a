#include "RigLogEntry.h"

QString RigLogEntry::toString() const
{
    QString s = QStringLiteral("[%1] %2 -> ").arg(atMs).arg(request.toString());
    if (replies.isEmpty())
        s += QStringLiteral("(no reply)");
    else
        s += replies.first().toString();
    if (replies.size() > 1)
        s += QStringLiteral(" x%1").arg(replies.size());
    if (cancelled)
        s += QStringLiteral(" cancelled");
    if (!faults.isEmpty())
        s += QStringLiteral(" faults: %1").arg(faults.join(QStringLiteral(", ")));
    if (replyAtMs != atMs)
        s += QStringLiteral(" due %1").arg(replyAtMs);
    return s;
}
