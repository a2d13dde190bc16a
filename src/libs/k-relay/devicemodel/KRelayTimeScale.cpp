#include "KRelayTimeScale.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<double> g_factor{1.0};
}

double KRelayTimeScale::factor()
{
    return g_factor.load();
}

void KRelayTimeScale::setFactor(double factor)
{
    g_factor.store(factor > 0.0 ? factor : 1.0);
}

int KRelayTimeScale::scaled(int ms)
{
    if (ms <= 0)
        return ms;
    return qMax(1, int(ms * g_factor.load()));
}
