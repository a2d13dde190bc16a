/*
 * Creates the one settings record on first request; after a release the next request starts again
 * from the defaults.
 */
#include "MultiBatchPreviewSettings.h"

MultiBatchPreviewSettings* MultiBatchPreviewSettings::s_instance = nullptr;

MultiBatchPreviewSettings* MultiBatchPreviewSettings::getInstance()
{
    if (!s_instance)
        s_instance = new MultiBatchPreviewSettings;
    return s_instance;
}

void MultiBatchPreviewSettings::releaseInstance()
{
    delete s_instance;
    s_instance = nullptr;
}
