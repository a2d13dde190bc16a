#pragma once

#include "fwloader_export.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Kv {
namespace NLoad {

class CommandConfig;

// An ordered list of commands that the holder owns. The commands are also
// child objects of the holder, so that the object tree the serialiser writes
// matches the list; the list stays their owner.
class FWLOADER_EXPORT CommandGroup : public QObject
{
    Q_OBJECT

public:
    ~CommandGroup() override;

    const QList<CommandConfig*>& commands() const { return m_commands; }
    // Takes ownership; null is ignored.
    void appendCommand(CommandConfig* command);
    void appendCommandCopy(const CommandConfig& command);
    void clearCommands();
    // Deep copies of the other group's commands, in order, replace these.
    void copyCommandsFrom(const CommandGroup& other);
    // Moves the first command named `name` to the end of the list; false
    // when there is none.
    bool moveCommandLast(const QString& name);

protected:
    explicit CommandGroup(const QString& name);

private:
    QList<CommandConfig*> m_commands;
};

} // namespace NLoad
} // namespace Kv
