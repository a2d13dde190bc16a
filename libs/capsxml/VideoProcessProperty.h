/*
 * Holds yes-or-no entries about channel processing; none carries a level or a mode. They start
 * false, and the meta-object gives access to them under the same names. No entry implies another,
 * so ABSwap can be true while BChannel is false.
 */
#pragma once

#include "capsxml_export.h"

#include <QObject>

// Channel processing functions of a video processor.
class CAPSXML_EXPORT VideoProcessProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AChannel MEMBER AChannel)
    Q_PROPERTY(bool ApplyMainSetToAllInput MEMBER ApplyMainSetToAllInput)
    Q_PROPERTY(bool BChannel MEMBER BChannel)
    Q_PROPERTY(bool ABLayout MEMBER ABLayout)
    Q_PROPERTY(bool ABSwap MEMBER ABSwap)
    Q_PROPERTY(bool ChannelBOpacity MEMBER ChannelBOpacity)
    Q_PROPERTY(bool Mosaic MEMBER Mosaic)
    Q_PROPERTY(bool ChannelSwitchEffect MEMBER ChannelSwitchEffect)
    Q_PROPERTY(bool AverageMosaic MEMBER AverageMosaic)

public:
    VideoProcessProperty();
    VideoProcessProperty& operator=(const VideoProcessProperty& other);

    bool AChannel = false;
    bool ApplyMainSetToAllInput = false;
    bool BChannel = false;
    bool ABLayout = false;
    bool ABSwap = false;
    // A bool in spite of its name: it cannot hold a degree of opacity.
    bool ChannelBOpacity = false;
    bool Mosaic = false;
    bool ChannelSwitchEffect = false;
    bool AverageMosaic = false;
};
