/*
 * Assigns one record to another by copying its eight IsSupportChannel_ values one by one.
 */
#include "ChannelSwitchEffect.h"

ChannelSwitchEffect::ChannelSwitchEffect() = default;

ChannelSwitchEffect& ChannelSwitchEffect::operator=(const ChannelSwitchEffect& other)
{
    if (this == &other)
        return *this;
    // A field left out of this list compiles without complaint, and the target then keeps its old
    // value after assignment.
    IsSupportChannel_Off = other.IsSupportChannel_Off;
    IsSupportChannel_Cut = other.IsSupportChannel_Cut;
    IsSupportChannel_Fade = other.IsSupportChannel_Fade;
    IsSupportChannel_Popup = other.IsSupportChannel_Popup;
    IsSupportChannel_CenterMin = other.IsSupportChannel_CenterMin;
    IsSupportChannel_CenterMax = other.IsSupportChannel_CenterMax;
    IsSupportChannel_LeftMin = other.IsSupportChannel_LeftMin;
    IsSupportChannel_LeftMax = other.IsSupportChannel_LeftMax;
    return *this;
}
