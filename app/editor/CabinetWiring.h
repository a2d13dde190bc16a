#pragma once

#include <memory>

class CabinetInfo;
class DeviceBaseInfo;
struct StructCabinet;

// The record put on the port (the port record's device index, port name,
// device type, online state and port index) at the chain position.
void putCabinetOnPort(CabinetInfo* info, const StructCabinet& port, unsigned short connect);

// The wiring of one cabinet as its record holds it (device, port, chain
// position, receiving-card model, device offsets), kept by the commands that
// wire or unwire a cabinet so that their undo gives it back whole.
class CabinetWiring
{
public:
    CabinetWiring() = default;
    explicit CabinetWiring(const CabinetInfo* info);

    // Writes the kept wiring back; the chain position only when asked,
    // because a command that re-wires sets it itself.
    enum class ChainPosition { Keep, Restore };
    void restore(CabinetInfo* info, ChainPosition chain) const;

    unsigned short connect() const { return m_connect; }

private:
    std::shared_ptr<const DeviceBaseInfo> m_device;  // own copy
    signed char m_port = -1;
    unsigned short m_connect = 0xFFFF;
    int m_modelId = 65535;
    int m_offsetX = 0;
    int m_offsetY = 0;
};
