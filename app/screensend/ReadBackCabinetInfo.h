#pragma once

#include <QtGlobal>

#include <array>

class ScanBoardMsg;

// One receiving card as read back: the size of its area, where it sits
// (output port, sending card, position on the port), its model and the six
// cabinet description words of its parameter set, kept as stored.
class ReadBackCabinetInfo
{
public:
    static constexpr int DescriptionWordCount = 6;

    ReadBackCabinetInfo() = default;
    ReadBackCabinetInfo(const ReadBackCabinetInfo&) = default;
    ReadBackCabinetInfo& operator=(const ReadBackCabinetInfo&) = default;
    ~ReadBackCabinetInfo() = default;

    // The record of one card's parameter set.
    static ReadBackCabinetInfo fromScanBoardMsg(const ScanBoardMsg& msg);

    int getWidth() const { return m_width; }
    void setWidth(int value) { m_width = value; }
    int getHeight() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    int getPortIndex() const { return m_portIndex; }
    void setPortIndex(int value) { m_portIndex = value; }
    int getSenderIndex() const { return m_senderIndex; }
    void setSenderIndex(int value) { m_senderIndex = value; }
    int getScannerIndex() const { return m_scannerIndex; }
    void setScannerIndex(int value) { m_scannerIndex = value; }
    int getModelId() const { return m_modelId; }
    void setModelId(int value) { m_modelId = value; }
    int getReserved() const { return m_reserved; }
    void setReserved(int value) { m_reserved = value; }
    // The raw description words (integer or floating-point bits); 0 out of range.
    quint32 getDescriptionWord(int index) const;
    void setDescriptionWord(int index, quint32 value);
    float getDescriptionFloat(int index) const;
    void setDescriptionFloat(int index, float value);

private:
    int m_width = 0;
    int m_height = 0;
    int m_portIndex = 0;
    int m_senderIndex = 0;
    int m_scannerIndex = 0;
    int m_modelId = 0;
    int m_reserved = 0;
    std::array<quint32, DescriptionWordCount> m_descriptionWords {};
};
