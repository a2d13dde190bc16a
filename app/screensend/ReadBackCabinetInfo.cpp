/*
 * Builds a flat record from one card's parameter set and gives indexed access to its description
 * words. The float accessors go through the word accessors, so one range check covers both views:
 * a bad index reads as zero and a write to it is dropped.
 */
#include "ReadBackCabinetInfo.h"

#include "ScanBoardMsg.h"

#include <cstring>

ReadBackCabinetInfo ReadBackCabinetInfo::fromScanBoardMsg(const ScanBoardMsg& msg)
{
    ReadBackCabinetInfo info;
    info.m_width = int(msg.loadWidth);
    info.m_height = int(msg.loadHeight);
    info.m_portIndex = msg.device.portIndex;
    info.m_senderIndex = msg.device.senderIndex;
    info.m_scannerIndex = msg.device.scannerIndex;
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
    info.m_modelId = int(msg.modelId & 0xFFFFu);
    info.m_reserved = 0;
    info.setDescriptionFloat(0, msg.basePointSpace);
    info.setDescriptionWord(1, msg.baseWordAt10);
    info.setDescriptionWord(2, msg.baseWordAt12);
    info.setDescriptionFloat(3, msg.baseWeight);
    info.setDescriptionFloat(4, msg.basePower);
    info.setDescriptionFloat(5, msg.baseValueAt26);
    return info;
}

quint32 ReadBackCabinetInfo::getDescriptionWord(int index) const
{
    if (index < 0 || index >= DescriptionWordCount)
        return 0;
    return m_descriptionWords[size_t(index)];
}

void ReadBackCabinetInfo::setDescriptionWord(int index, quint32 value)
{
    if (index < 0 || index >= DescriptionWordCount)
        return;
    m_descriptionWords[size_t(index)] = value;
}

float ReadBackCabinetInfo::getDescriptionFloat(int index) const
{
    const quint32 word = getDescriptionWord(index);
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

void ReadBackCabinetInfo::setDescriptionFloat(int index, float value)
{
    quint32 word = 0;
    // Copies the bits instead of converting the number, so 1.0f is stored as 0x3F800000 and
    // getDescriptionFloat gets exactly 1.0f back.
    std::memcpy(&word, &value, sizeof word);
    setDescriptionWord(index, word);
}
