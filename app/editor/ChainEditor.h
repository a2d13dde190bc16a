#pragma once

#include "DeviceBaseInfo.h"
#include "EditorTypes.h"
#include "StructCabinet.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSet>

#include <functional>

class CabinetControl;
class ChainLineRecords;
class LineControl;
class QGraphicsItem;
class QGraphicsScene;
class ScreenDocument;
class WiringOperation;
struct LineOrder;

// The edits of a screen's port chains as undo steps of one wiring
// operation: linking and unlinking cabinets, connecting cabinets to ports
// along a wiring pattern, breaking lines and reversing lines and runs. It
// works on the document and the items it is given (cabinets in `scene`
// count as the screen's); taking a half line out of the scene is left to
// dropHalfLine.
class ChainEditor
{
public:
    // Port groups of a connect or reversal: (port key, cabinet items), kept
    // in the order the operation walks them.
    using PortGroups = QList<QPair<StructCabinet, QList<QGraphicsItem*>>>;
    // The cabinets, of those given, that can join the port between the
    // corners (the port load check).
    using LoadFilter
        = std::function<QList<QGraphicsItem*>(const StructCabinet&, QPointF, QPointF, const QList<QGraphicsItem*>&)>;
    // The scene's current port: its device record (with the current device
    // index) and its key.
    struct CurrentPort
    {
        DeviceBaseInfo device;
        StructCabinet key;
    };
    // Why a run of cabinets cannot be reversed.
    enum class Refusal { SingleCabinet, NotContiguous };

    ChainEditor(ScreenDocument& document, WiringOperation& wiring, ChainLineRecords& lines, const QGraphicsScene* scene,
                double bottomZ, std::function<void(LineControl*)> dropHalfLine);

    // The port key of a cabinet's own wiring (name, model, device, port).
    static StructCabinet portKeyOf(CabinetControl* cabinet);
    static bool samePort(const StructCabinet& a, const StructCabinet& b);
    static void sortByConnect(QList<QGraphicsItem*>& items);
    // The cabinets among the items, in their order; also the lines.
    static QList<QGraphicsItem*> cabinetsAmong(const QList<QGraphicsItem*>& items);
    static QList<LineControl*> linesAmong(const QList<QGraphicsItem*>& items);

    // Puts a cabinet on a port as an undo step: the given device record, or
    // the cabinet's own device moved to the key's port.
    void assignPort(CabinetControl* cabinet, const DeviceBaseInfo& device, signed char port);
    void assignPort(CabinetControl* cabinet, const StructCabinet& port);
    // The cabinets of the port's device frames that stand in the scene.
    QList<QGraphicsItem*> portCabinets(const StructCabinet& port) const;
    // The corners of the rectangle the port's cabinets cover, oriented for
    // the pattern `type` (PortLoad::cabinetsCorners).
    void portCorners(int type, const StructCabinet& port, QPointF& start, QPointF& end) const;

    // A line from first to second (none when first already leads on, or
    // with targetCheck second is wired); cabinets of devices that cannot
    // turn them are turned back to 0°. Both go to the bottom z value.
    bool link(CabinetControl* first, CabinetControl* second, bool targetCheck, bool keepNumbers);
    // A cabinet leaves its chain (its neighbours are joined), a line is
    // deleted; a half line goes to dropHalfLine.
    void unlink(QGraphicsItem* item, bool reversing, bool rewiring);

    // The port groups a connect wires: the cabinets just added on the
    // port of the last of them, else the selected ones (the unwired put on
    // the current port) by their ports, each wired port's chain taken apart.
    PortGroups collectPortGroups(const QList<QGraphicsItem*>& newItems, const QList<QGraphicsItem*>& selected,
                                 const CurrentPort& current);
    // Wires each group along the pattern, after the tail of its port's
    // chain, in map order (device, output port, port name).
    void connectGroups(LineOrder& order, LineConnectType type, PortGroups groups, const QList<QGraphicsItem*>& newItems,
                       const QList<QGraphicsItem*>& selected, const LoadFilter& filter);

    // A cabinet re-wired alone on a port of a device (model) that cannot
    // turn cabinets is turned back to 0° about its own rotation origin (item
    // coordinates), so that an undo turns it back in place.
    void turnBackUnlessRotatable(CabinetControl* cabinet, int model);

    // Breaks the lines of the selected cabinets (tail end first; sorted so
    // in place) or, with none, the selected line nearest a chain's head.
    // What is to be selected again, and whether anything was broken.
    struct Broken
    {
        QList<QGraphicsItem*> reselect;
        bool changed = false;
    };
    Broken breakSelection(QList<QGraphicsItem*>& cabinets, const QList<LineControl*>& lines,
                          const StructCabinet& currentKey);

    // Reversal of one line (Z, A, B, D -> Z, B, A, D); reversingLine is set
    // to it for the renumbering of its deletion.
    void reverseLine(LineControl* line, LineControl*& reversingLine);
    // Reverses the run of each port among the cabinets; a run that cannot
    // be reversed is told to refused.
    void reverseRuns(const QList<QGraphicsItem*>& cabinets, const std::function<void(Refusal)>& refused);

private:
    QList<CabinetControl*> cabinetsInScene() const;
    CabinetControl* portTail(const StructCabinet& port, const QSet<QGraphicsItem*>& skip) const;
    void linkPortChain(LineOrder& order, LineConnectType type, const QList<QGraphicsItem*>& newItems,
                       const QList<QGraphicsItem*>& accepted, const StructCabinet& portKey,
                       const QList<QGraphicsItem*>& selected);
    void reverseRun(const QList<QGraphicsItem*>& cabinets, const std::function<void(Refusal)>& refused);

    ScreenDocument& m_document;
    WiringOperation& m_wiring;
    ChainLineRecords& m_lines;
    const QGraphicsScene* m_scene;
    double m_bottomZ;
    std::function<void(LineControl*)> m_dropHalfLine;
};
