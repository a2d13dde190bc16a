/*
 * Stores the three values as given, without checking errorType's range.
 */
#include "DataSendRes.h"

DataSendRes::DataSendRes(int errorType, const QString& portName, bool sendFlag)
    : errorType(errorType), portName(portName), sendFlag(sendFlag)
{
}
