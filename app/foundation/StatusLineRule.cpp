/*
 * Sets both flags anew for each message shown, so nothing carries over from the previous one.
 */
#include "StatusLineRule.h"

void StatusLineRule::shown(Kind kind, bool error, bool empty)
{
    m_held = !empty && kind == Kind::Result;
    m_keep = !empty && kind == Kind::Periodic && error;
}

bool StatusLineRule::operatorActed()
{
    const bool held = m_held;
    m_held = false;
    return held;
}
