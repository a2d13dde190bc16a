#include "CabinetTypeDescription.h"

CabinetTypeDescription::CabinetTypeDescription(QObject* parent)
    : QObject(parent)
{
    // The readers of a type file know its description by this root.
    setObjectName(QStringLiteral("ParseHalv"));
}

CabinetTypeDescription::~CabinetTypeDescription() = default;
