#include "MultiBatchWait.h"

#include <QObject>
#include <QTimer>

namespace {

MultiBatchWait::Handler& handler()
{
    static MultiBatchWait::Handler h;
    return h;
}

} // namespace

void MultiBatchWait::wait(int ms, QObject* context, std::function<void()> then)
{
    if (handler()) {
        handler()(ms, context, std::move(then));
        return;
    }
    QTimer::singleShot(rounds(ms) * RoundMs, context, std::move(then));
}

void MultiBatchWait::setHandler(Handler h)
{
    handler() = std::move(h);
}
