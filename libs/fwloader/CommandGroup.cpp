#include "CommandGroup.h"

#include "CommandConfig.h"

namespace Kv {
namespace NLoad {

CommandGroup::CommandGroup(const QString& name) : QObject()
{
    setObjectName(name);
}

CommandGroup::~CommandGroup()
{
    clearCommands();
}

void CommandGroup::appendCommand(CommandConfig* command)
{
    if (!command)
        return;
    command->setParent(this);
    m_commands.append(command);
}

void CommandGroup::appendCommandCopy(const CommandConfig& command)
{
    appendCommand(new CommandConfig(command));
}

void CommandGroup::clearCommands()
{
    const QList<CommandConfig*> commands = m_commands;
    m_commands.clear();
    qDeleteAll(commands);
}

void CommandGroup::copyCommandsFrom(const CommandGroup& other)
{
    if (&other == this)
        return;
    // Copied first: the other group may hold commands of this one.
    QList<CommandConfig*> copies;
    copies.reserve(other.m_commands.size());
    for (const CommandConfig* command : other.m_commands)
        copies.append(new CommandConfig(*command));
    clearCommands();
    for (CommandConfig* copy : copies)
        appendCommand(copy);
}

bool CommandGroup::moveCommandLast(const QString& name)
{
    for (int i = 0; i < m_commands.size(); ++i) {
        if (m_commands.at(i)->CmdName() == name) {
            m_commands.append(m_commands.takeAt(i));
            return true;
        }
    }
    return false;
}

} // namespace NLoad
} // namespace Kv
