// EDID analysis of a sending card: the stored EDID is read into the
// parameter set (timing and refresh rate), then a timing taken from the
// input is put back into it. The first six bytes give that timing (width,
// height, refresh rate), the rest is the EDID as the card returned it.
#include "FuzzSupport.h"

#include "SendCardAccessor.h"
#include "SenderDataInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const int width = input.word();
    const int height = input.word();
    const int rate = input.word();
    SendCardAccessor accessor;
    accessor.setStoredEDID(input.rest());
    accessor.AnalysisNewValue();

    SenderDataInfo info = accessor.SendCardDataInfo();
    info.activeWidth = width;
    info.activeHeight = height;
    info.refreshRate = rate / 16.0;
    accessor.setSendCardDataInfo(info);
    accessor.ReplaceNewValue();
    QByteArray block;
    accessor.From4KInfoToBytes(&block);
    return 0;
}
