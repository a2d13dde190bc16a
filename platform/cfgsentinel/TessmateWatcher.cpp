#include "TessmateWatcher.h"

TessmateWatcher::TessmateWatcher(QObject* parent)
    : ConfigWatcher(parent)
{
}

TessmateWatcher::~TessmateWatcher() = default;
