#pragma once

#include <QUndoCommand>

#include <memory>

class ScreenDocument;
struct WiringChange;

// First and last step of a wiring operation's undo step. Between them run
// the operation's own commands; around them these two put every cabinet the
// operation changed into its exact state before (undo) or after (redo), and
// every other cabinet back to what it was before the steps ran.
class WiringStateCommand : public QUndoCommand
{
public:
    enum class Role { Open, Close };

    WiringStateCommand(ScreenDocument* document, std::shared_ptr<WiringChange> change, Role role,
                       QUndoCommand* parent = nullptr);
    ~WiringStateCommand() override;

    void redo() override;
    void undo() override;

private:
    ScreenDocument* m_document = nullptr;
    std::shared_ptr<WiringChange> m_change;
    Role m_role = Role::Open;
    bool m_pushed = false;  // the first redo is the push itself
};
