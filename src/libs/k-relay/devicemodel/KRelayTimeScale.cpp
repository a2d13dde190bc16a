#include "KRelayTimeScale.h"

#include <QtGlobal>

#include <atomic>

namespace krelay {

namespace {
std::atomic<double> g_factor{1.0};
std::atomic<bool> g_modelled{true};
} // namespace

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

void KRelayTimeScale::setModelledWaits(bool on)
{
    g_modelled.store(on);
}

bool KRelayTimeScale::modelledWaits()
{
    return g_modelled.load();
}

int KRelayTimeScale::modelled(int ms)
{
    return g_modelled.load() ? scaled(ms) : 0;
}

} // namespace krelay
