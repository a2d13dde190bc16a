#pragma once

#include "fwloader_export.h"

#include "IupdatCommand.h"

namespace Kv {
namespace NLoad {

// Opens or closes the server's special packet mode with the step's
// SpecialPackID and TimeOut, waits WaitTime, then reports the server's
// answer (code 9 for the start, 10 for the end). A request the proxy does
// not take at all fails the step with Load_RequestFailed.
class FWLOADER_EXPORT SpecialPackCommand : public IupdatCommand
{
    Q_OBJECT

public:
    void execute(const UpdateStep& step) override;

protected:
    SpecialPackCommand(const QString& tag, Kv::NCDEFINE::en_load_Error_type code) : m_tag(tag), m_code(code) {}

private:
    QString m_tag;
    Kv::NCDEFINE::en_load_Error_type m_code;
};

class FWLOADER_EXPORT StartSpecialPack_Command : public SpecialPackCommand
{
public:
    StartSpecialPack_Command()
        : SpecialPackCommand(PackageTagInfo().StartSpecialPack_Tag, Kv::NCDEFINE::Load_SpecialStart)
    {
    }
};

class FWLOADER_EXPORT EndSpecialPack_Command : public SpecialPackCommand
{
public:
    EndSpecialPack_Command() : SpecialPackCommand(PackageTagInfo().EndSpecialPack_Tag, Kv::NCDEFINE::Load_SpecialEnd) {}
};

} // namespace NLoad
} // namespace Kv
