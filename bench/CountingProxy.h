/*
 * Each send override passes its package to the base class first and hands the result to one
 * private helper, which adds accepted packages to a running total and to a per-tag map. A mutex
 * guards the map, while the total is atomic and can be read without it.
 */
#pragma once

// The real client proxy, counting the requests it accepts (by tag too):
// the benchmarks' pacing floor is the number of requests times the tick.

#include "PackageBase.h"
#include "PackageRequestReadData.h"
#include "PackageRequestReadFile.h"
#include "PackageRequestReadMemData.h"
#include "PackageRequestWriteData.h"
#include "PackageRequestWriteFile.h"
#include "PackageRequestWriteMemData.h"
#include "PaxServerMessageProxy.h"

#include <QMap>
#include <QMutex>
#include <QStringList>

#include <atomic>

class CountingProxy : public PaxServerMessageProxy
{
public:
    std::atomic<int> requests{0};

    // "tag x count, ..." of the requests since the last reset.
    QString byTag()
    {
        QMutexLocker lock(&m_mutex);
        QStringList parts;
        // QMap iterates in key order, so the empty tag comes first: "a" accepted twice and an
        // untagged request once give "(no tag) x1, a x2".
        for (auto it = m_tags.cbegin(); it != m_tags.cend(); ++it)
            parts << QStringLiteral("%1 x%2").arg(it.key().isEmpty() ? QStringLiteral("(no tag)") : it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }
    void reset()
    {
        QMutexLocker lock(&m_mutex);
        m_tags.clear();
        requests = 0;
    }

    bool SendRequestReadData(PackageRequestReadData* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestReadData(p));
    }
    bool SendRequestReadFile(PackageRequestReadFile* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestReadFile(p));
    }
    bool SendRequestReadMemData(PackageRequestReadMemData* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestReadMemData(p));
    }
    bool SendRequestWriteData(PackageRequestWriteData* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestWriteData(p));
    }
    bool SendRequestWriteFile(PackageRequestWriteFile* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestWriteFile(p));
    }
    bool SendRequestWriteMemData(PackageRequestWriteMemData* p) override
    {
        return counted(p, PaxServerMessageProxy::SendRequestWriteMemData(p));
    }

private:
    // The base class call is an argument, so it has returned before this body runs and the lock is
    // not held while sending. A refused package changes neither count.
    bool counted(PackageBase* package, bool accepted)
    {
        if (accepted) {
            ++requests;
            QMutexLocker lock(&m_mutex);
            // A tag not yet in the map starts at 0, so its first request makes it 1.
            ++m_tags[package->getTag()];
        }
        return accepted;
    }

    // Not recursive: code holding it must not call byTag() or reset().
    QMutex m_mutex;
    QMap<QString, int> m_tags;
};

