#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

#include <memory>

class DeviceBaseInfo;
class QUndoCommand;
class QUndoStack;
class ScreenDocument;
struct WiringChange;

// One wiring operation of a scene: nested begin()/end() pairs make one undo
// step, opened only when something is pushed or changed, so that a refused
// operation leaves the undo stack as it was. While it runs it also keeps
// what the operation may ask for again: the device-support answers and the
// offsets of device frames it dropped.
class WiringOperation
{
public:
    explicit WiringOperation(ScreenDocument* document);
    ~WiringOperation();
    WiringOperation(const WiringOperation&) = delete;
    WiringOperation& operator=(const WiringOperation&) = delete;

    void begin();
    // An end without its begin does nothing.
    void end();
    // Pushes a step of the operation (opening its undo step first); outside
    // an operation a plain push.
    void push(QUndoCommand* command);
    bool isRunning() const { return m_depth > 0; }

    // A chain broken and joined again empties its device frame for a
    // moment; the frame made anew keeps the device's offset. Kept only
    // while an operation runs.
    void keepDroppedFrameOffset(const DeviceBaseInfo* device, const QPoint& offset);
    QPoint droppedFrameOffset(const DeviceBaseInfo* device, const QPoint& otherwise) const;

    // Device-support answers, cached while an operation runs.
    bool deviceSupportsRotation(int modelId);
    bool sendcardSupportsCoaxial(int modelId);

private:
    void record(WiringChange& change) const;
    QUndoStack* undoStack() const;

    ScreenDocument* m_document = nullptr;
    int m_depth = 0;
    bool m_macroOpen = false;
    std::shared_ptr<WiringChange> m_change;
    QHash<QString, QPoint> m_droppedFrameOffsets;
    QHash<int, bool> m_rotationSupport;
    QHash<int, bool> m_coaxialSupport;
};
