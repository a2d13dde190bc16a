// Register images of the LED driver chips, as a receiving card hands them
// back: the first byte picks the chip type (values past the enumeration
// included), the rest is the image. What parses is built again, and every
// gain byte goes through the chip's step table.
#include "FuzzSupport.h"

#include "ChipRegistorConfigBase.h"
#include "GainCaculatorAccessor.h"
#include "VellEnumDefine.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::InputCursor input(data, size);
    const auto type = static_cast<VellEnumDefine::ChipType>(input.byte());
    const int gain = input.byte();
    std::unique_ptr<ChipRegistorConfigBase> config(GainCaculatorAccessor::CreateRegistorConfig(type));
    config->registerData = input.rest();
    if (config->parseRegisterData())
        config->buildRegisterData();
    int step = 0;
    float current = 0;
    config->gainToCurrent(gain, step, current);
    config->gainToCurrent(config->redGain, step, current);
    config->defaultStep();
    return 0;
}
