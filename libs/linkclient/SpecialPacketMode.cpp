#include "SpecialPacketMode.h"

#include "IPaxServerBaseProxy.h"
#include "SpecialPackageRequest.h"

#include <climits>

SpecialPacketAnswer SpecialPacketMode::start(IPaxServerBaseProxy* proxy) const
{
    return ask(proxy, Change::Start);
}

SpecialPacketAnswer SpecialPacketMode::end(IPaxServerBaseProxy* proxy) const
{
    return ask(proxy, Change::End);
}

SpecialPacketAnswer SpecialPacketMode::ask(IPaxServerBaseProxy* proxy, Change change) const
{
    SpecialPacketAnswer answer;
    if (!proxy)
        return answer;
    SpecialPackageRequest request(m_id, m_timeOut);
    // The proxy's own result says false also for an answer other than 1; only
    // an untouched answer tells that nothing reached the server.
    constexpr int Untouched = INT_MIN;
    int code = Untouched;
    if (change == Change::Start)
        proxy->SendStartRequestSpecialPacke(&request, &code);
    else
        proxy->SendEndRequestSpecialPacke(&request, &code);
    answer.reached = code != Untouched;
    answer.code = answer.reached ? code : 0;
    return answer;
}
