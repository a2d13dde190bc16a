#include "UpdateCommandFactory.h"

#include "DataCommand.h"
#include "HandshakeCommand.h"
#include "SendFileData_Command.h"
#include "SendFileLength_Command.h"
#include "SpecialPackCommand.h"

#include <QHash>

#include <functional>

namespace Kv {
namespace NLoad {

namespace {

using Maker = std::function<IupdatCommand*()>;

template <typename Command>
Maker maker()
{
    return [] { return new Command; };
}

const QHash<QString, Maker>& table()
{
    static const QHash<QString, Maker> commands{
        {QStringLiteral("StartSpecialPack"), maker<StartSpecialPack_Command>()},
        {QStringLiteral("SenderForeReset"), maker<SenderForeReset_Command>()},
        {QStringLiteral("SenderMCUHandshake"), maker<SenderMCUHandshake_Command>()},
        {QStringLiteral("SendFileData"), maker<SendFileData_Command>()},
        {QStringLiteral("EndSpecialPack"), maker<EndSpecialPack_Command>()},
        {QStringLiteral("SenderRestart"), maker<SenderRestart_Command>()},
        {QStringLiteral("SoftWareHandshake"), maker<SoftWareHandshake_Command>()},
        {QStringLiteral("SendFileLength"), maker<SendFileLength_Command>()},
        {QStringLiteral("SendFileCount"), maker<SendFileCount_Command>()},
        {QStringLiteral("SenderNoForeReset"), maker<SenderNoForeReset_Command>()},
        {QStringLiteral("SenderMCURestart"), maker<SenderMCURestart_Command>()},
        {QStringLiteral("NoForceSoftWareHandshake"), maker<NoForceSoftWareHandshake_Command>()},
        {QStringLiteral("SendSenderFileType"), maker<SendFileType_Command>()},
        {QStringLiteral("OverallVersionAndRemark"), maker<SendOverallVersionAndRemark_Command>()},
        {QStringLiteral("ScannerFPGASave"), maker<ScannerFPGASave_Command>()},
        {QStringLiteral("ScannerFPGARestart"), maker<ScannerFPGARestart_Command>()},
        {QStringLiteral("ScannerMCUSave"), maker<ScannerMCUSave_Command>()},
        {QStringLiteral("ScannerMCURestart"), maker<ScannerMCURestart_Command>()},
        {QStringLiteral("ScannerFontSave"), maker<ScannerFontSave_Command>()},
    };
    return commands;
}

} // namespace

IupdatCommand* UpdateCommandFactory::createCommand(const QString& cmdName, bool isCommonCmd)
{
    if (isCommonCmd)
        return new IsCommonCmd_Command;
    const auto it = table().constFind(cmdName);
    return it == table().constEnd() ? nullptr : (*it)();
}

} // namespace NLoad
} // namespace Kv
