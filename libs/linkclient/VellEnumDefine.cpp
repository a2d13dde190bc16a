/*
 * Passes the optional parent to QObject and adds no state.
 */
#include "VellEnumDefine.h"

VellEnumDefine::VellEnumDefine(QObject *parent)
    : QObject(parent)
{
}

VellEnumDefine::~VellEnumDefine() = default;
