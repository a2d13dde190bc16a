#pragma once

#include "fwloader_export.h"

#include <QObject>
#include <QString>

namespace Kv {
namespace NLoad {

// The tag texts of the requests a firmware command sends, one per kind of
// request; a reply is recognised by its tag. reconnecteDev_Tag travels on
// no request.
class FWLOADER_EXPORT PackageTagInfo : public QObject
{
    Q_OBJECT

public:
    PackageTagInfo() = default;

    const QString StartSpecialPack_Tag = QStringLiteral("StartSpecialPack_Tag");
    const QString EndSpecialPack_Tag = QStringLiteral("EndSpecialPack_Tag");
    const QString SenderRestart_Tag = QStringLiteral("SenderRestart_Tag");
    const QString SenderForeReset_Tag = QStringLiteral("SenderForeReset_Tag");
    const QString SenderMCURestart_Tag = QStringLiteral("SenderMCURestart_Tag");
    const QString SenderMCUHandshake_Tag = QStringLiteral("SenderMCUHandshake_Tag");
    const QString SenderNoForeReset_Tag = QStringLiteral("SenderNoForeReset_Tag");
    const QString SendFileData_Tag = QStringLiteral("SendFileData_Tag");
    const QString SendFileDataEnd_Tag = QStringLiteral("SendFileDataEnd_Tag");
    const QString SendFileCount_Tag = QStringLiteral("SendFileCount_Tag");
    const QString SendFileLength_Tag = QStringLiteral("SendFileLength_Tag");
    const QString SendFileLengthTemp_Tag = QStringLiteral("SendFileLengthTemp_Tag");
    const QString SendFileType_Tag = QStringLiteral("SendFileType_Tag");
    const QString OverallVersionAndRemark_Tag = QStringLiteral("OverallVersionAndRemark_Tag");
    const QString ScannerFPGASave_Tag = QStringLiteral("ScannerFPGASave_Tag");
    const QString ScannerFPGARestart_Tag = QStringLiteral("ScannerFPGARestart_Tag");
    const QString ScannerMCUSave_Tag = QStringLiteral("ScannerMCUSave_Tag");
    const QString ScannerMCURestart_Tag = QStringLiteral("ScannerMCURestart_Tag");
    const QString ScannerFontSave_Tag = QStringLiteral("ScannerFontSave_Tag");
    const QString IsCommonCmd_Tag = QStringLiteral("IsCommonCmd_Tag");
    const QString reconnecteDev_Tag = QStringLiteral("reconnecteDev_Tag");

    // A device that resets or restarts does not answer: a failed reply of
    // these counts as done.
    bool isResetTag(const QString& tag) const
    {
        return tag == SenderForeReset_Tag || tag == SenderNoForeReset_Tag || tag == SenderMCURestart_Tag
               || tag == SenderRestart_Tag;
    }
};

} // namespace NLoad
} // namespace Kv
