#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class CabinetInfo;

// A receiving card as the cabinet pane names its connection: the
// communication port, then the sending card, the output and the place on
// the chain, counted from 1 ("COM3 1-1-2").
HWBRIDGE_EXPORT QString cardName(const QString& port, int sendingCard, int output, int place);
// The card behind a cabinet; empty for a cabinet without a device.
HWBRIDGE_EXPORT QString cardName(const CabinetInfo* cabinet);
// Appends the names of the cards behind the wired cabinets of a device, in
// their order, each card once.
HWBRIDGE_EXPORT void appendCardNames(QStringList& names, const QList<CabinetInfo*>& cabinets);
