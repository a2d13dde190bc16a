#pragma once

#include <QString>

namespace Kv {
namespace NCDEFINE {
struct st_updataProcess;
}
} // namespace Kv

// The texts of the receiving-card firmware actions: the progress lines of
// the wait dialog (translated in the window's context) and the serial number.
namespace FirmwareTexts {

// "固件程序共<files>个文件，当前回读第<index + 1>个，回读进度：<percent>%",
// the percentage truncated.
QString readBackProgressText(const Kv::NCDEFINE::st_updataProcess& process);
// The same line for an upgrade ("升级").
QString upgradeProgressText(const Kv::NCDEFINE::st_updataProcess& process);
// The serial number as upper-case hexadecimal of its 32 bits; "----" when
// the read failed.
QString serialNumberText(bool ok, int serial);

} // namespace FirmwareTexts
