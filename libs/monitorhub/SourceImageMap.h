#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

namespace monitorhub {

// The input-source picture table of the device pictures: source type code to
// its name and its normal, no-signal, signal, red and hover pictures.
QMap<int, QStringList> initSourceImageMap();

} // namespace monitorhub
