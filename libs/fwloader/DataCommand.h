#pragma once

#include "fwloader_export.h"

#include "IupdatCommand.h"

namespace Kv {
namespace NLoad {

// The commands that send their configuration's data bytes in one write to
// its Address. They differ only in the tag of the request, and the tag
// decides what a failed reply means (IupdatCommand): a reset or restart
// that gets no answer counts as done, the microcontroller handshake is sent
// again up to ExecuteTimes, every other failure fails the step.
class FWLOADER_EXPORT DataCommand : public IupdatCommand
{
    Q_OBJECT

public:
    void execute(const UpdateStep& step) override;

protected:
    // The tag is one of PackageTagInfo's texts.
    explicit DataCommand(const QString& tag) : m_tag(tag) {}
    const QString& tag() const { return m_tag; }

private:
    QString m_tag;
};

#define KV_NLOAD_DATA_COMMAND(name, tagField)                                                                          \
    class FWLOADER_EXPORT name : public DataCommand                                                                    \
    {                                                                                                                  \
    public:                                                                                                            \
        name() : DataCommand(PackageTagInfo().tagField) {}                                                             \
    };

KV_NLOAD_DATA_COMMAND(IsCommonCmd_Command, IsCommonCmd_Tag)
KV_NLOAD_DATA_COMMAND(SenderForeReset_Command, SenderForeReset_Tag)
KV_NLOAD_DATA_COMMAND(SenderRestart_Command, SenderRestart_Tag)
KV_NLOAD_DATA_COMMAND(SenderMCURestart_Command, SenderMCURestart_Tag)
KV_NLOAD_DATA_COMMAND(SenderMCUHandshake_Command, SenderMCUHandshake_Tag)
KV_NLOAD_DATA_COMMAND(SendFileType_Command, SendFileType_Tag)
KV_NLOAD_DATA_COMMAND(SendOverallVersionAndRemark_Command, OverallVersionAndRemark_Tag)
KV_NLOAD_DATA_COMMAND(ScannerFPGASave_Command, ScannerFPGASave_Tag)
KV_NLOAD_DATA_COMMAND(ScannerFPGARestart_Command, ScannerFPGARestart_Tag)
KV_NLOAD_DATA_COMMAND(ScannerMCUSave_Command, ScannerMCUSave_Tag)
KV_NLOAD_DATA_COMMAND(ScannerMCURestart_Command, ScannerMCURestart_Tag)
KV_NLOAD_DATA_COMMAND(ScannerFontSave_Command, ScannerFontSave_Tag)

#undef KV_NLOAD_DATA_COMMAND

// The reset that runs only after the last file; for the files before, the
// step ends after WaitTime without sending anything.
class FWLOADER_EXPORT SenderNoForeReset_Command : public DataCommand
{
    Q_OBJECT

public:
    SenderNoForeReset_Command() : DataCommand(PackageTagInfo().SenderNoForeReset_Tag) {}
    void execute(const UpdateStep& step) override;
};

// The file count and the file's number from 1, each as a 16-bit
// little-endian value while they stay below 256: four bytes.
class FWLOADER_EXPORT SendFileCount_Command : public DataCommand
{
    Q_OBJECT

public:
    SendFileCount_Command() : DataCommand(PackageTagInfo().SendFileCount_Tag) {}
    void execute(const UpdateStep& step) override;
    static QByteArray countBytes(int fileCount, int currentFileIndex);
};

} // namespace NLoad
} // namespace Kv
