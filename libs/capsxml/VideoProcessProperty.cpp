/*
 * Copies the channel processing flags by hand, because QObject has no assignment to inherit. A
 * field left out here would keep its old value in the target unnoticed.
 */
#include "VideoProcessProperty.h"

VideoProcessProperty::VideoProcessProperty() = default;

VideoProcessProperty& VideoProcessProperty::operator=(const VideoProcessProperty& other)
{
    if (this == &other)
        return *this;
    AChannel = other.AChannel;
    ApplyMainSetToAllInput = other.ApplyMainSetToAllInput;
    BChannel = other.BChannel;
    ABLayout = other.ABLayout;
    ABSwap = other.ABSwap;
    ChannelBOpacity = other.ChannelBOpacity;
    Mosaic = other.Mosaic;
    ChannelSwitchEffect = other.ChannelSwitchEffect;
    AverageMosaic = other.AverageMosaic;
    return *this;
}
