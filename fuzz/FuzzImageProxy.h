#pragma once

#include "fixtures/StubProxy.h"

#include <QByteArray>

// A server proxy whose card is a byte image: a register read at address A
// answers the image's bytes from A - base on (zeros past its end), a write
// is answered as done and changes nothing. Completions are emitted at once
// on the caller's thread, so only receivers that connect queued can use it;
// the request is deleted right after its completion.
class FuzzImageProxy : public StubProxy
{
    Q_OBJECT

public:
    FuzzImageProxy(quint32 base, const QByteArray& image);

    // Read lengths above this are answered short, as a card would fail them.
    static constexpr int MaxReadLength = 1 << 20;

    bool SendRequestReadData(PackageRequestReadData* package) override;
    bool SendRequestWriteData(PackageRequestWriteData* package) override;

    int requestCount() const { return m_requests; }

private:
    quint32 m_base;
    QByteArray m_image;
    int m_requests = 0;
};

struct HardwareOperResultEventArgs;

// The end of a software-space read chain: its callback only notes that it came.
struct ChainEnd
{
    bool done = false;

    static void record(void*, HardwareOperResultEventArgs*, void* context)
    {
        static_cast<ChainEnd*>(context)->done = true;
    }
};
