/*
 * Copies the audio flags from another record; the source stays unchanged and the target's QObject
 * state is not replaced.
 */
#include "audioInputProperty.h"

audioInputProperty::audioInputProperty() = default;

audioInputProperty& audioInputProperty::operator=(const audioInputProperty& other)
{
    if (this == &other)
        return *this;
    AudioInput = other.AudioInput;
    HDMIAudio = other.HDMIAudio;
    OutlineAudio = other.OutlineAudio;
    EnableDisable = other.EnableDisable;
    Volume = other.Volume;
    return *this;
}
