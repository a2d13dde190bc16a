#pragma once

#include <QUndoCommand>

class CabinetControl;
class ScreenDocument;

// Sets a cabinet's chain position (Connect).
class setConnectIDCommand : public QUndoCommand
{
public:
    setConnectIDCommand(ScreenDocument* document, CabinetControl* item, unsigned short newConnect,
                        QUndoCommand* parent = nullptr);
    ~setConnectIDCommand() override;

    void redo() override;
    void undo() override;

private:
    void apply(unsigned short connect);

    ScreenDocument* m_document = nullptr;
    CabinetControl* m_item = nullptr;
    unsigned short m_newConnect = 0xFFFF;
    unsigned short m_oldConnect = 0xFFFF;
};
