#pragma once

#include "CabinetWiring.h"
#include "EditorTypes.h"
#include "GroupGeometry.h"
#include "RecordIds.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <QVector>

class CabinetControl;
class CabinetInfo;
class DeviceBaseInfo;
class DeviceControl;
class GroupControl;
class LineControl;
class QGraphicsItem;
class QGraphicsScene;
class QUndoStack;
class SceneInfo;
class RotationCentreKeeper;
struct StructCabinet;
struct CabinetWiringState;
struct WiringChange;

// The document of one screen: its undo stack, the announcement that it
// changed, and the operations on its records that the undo commands use.
// Commands and helpers work on the document and never see the scene; the
// scene shows the document and turns input into commands.
//
// The document keeps the screen's identity (index, name, identifier and its
// SceneInfo record), the list of the cabinets placed on it in placing order,
// the counter of device-less chains, and names every cabinet record and
// group by an id. It owns every cabinet record: an item borrows the one it
// shows. Turning, moving and aligning, a cabinet's port and chain
// position, wiring a cabinet to a device and off it, a cabinet joining and
// leaving its device's frame, adding and cutting chain lines, joining and
// leaving a group, making and dissolving one, reversing a chain's lines,
// settling a wiring operation, placing and deleting cabinets and a device
// frame's edit mode are its own operations: it changes the records and says
// so by a signal, which the scene's items follow, and the commands of those
// steps hold ids, not items. A document no scene shows keeps records of its
// own, and links their chains itself, so that its chain queries answer
// without a scene. The chains' lines and numbering, a group's frame and
// centre and the device frames are still graphics items of the scene that
// shows them, which the document's queries read through the items that show
// its records.
// This header must not include ScreenScene.h: the commands include it, and
// the scene includes the commands.
class ScreenDocument : public QObject
{
    Q_OBJECT

public:
    // The undo stack is made here, with the limit the editor has always had.
    // A scene that shows the document follows its signals; a document no
    // scene shows keeps its records alone.
    explicit ScreenDocument(QObject* parent = nullptr);
    ~ScreenDocument() override;

    QUndoStack* undoStack() const { return m_undoStack; }
    // Drops every step, so that commands free what they hold while the items
    // they point at still exist.
    void clearUndo();

    // ---- identity ----
    unsigned char screenIndex() const { return m_screenIndex; }
    void setScreenIndex(unsigned char index) { m_screenIndex = index; }
    QString screenName() const { return m_screenName; }
    // Also the SceneInfo record's ScreenName.
    void setScreenName(const QString& name);
    QUuid uuid() const { return m_uuid; }
    void setUuid(const QUuid& uuid) { m_uuid = uuid; }
    // Owned; lives as long as the document.
    SceneInfo* sceneInfo() const { return m_sceneInfo; }

    // ---- the placed cabinets ----
    // Lists a cabinet item at the end of the placing order and takes over
    // the record it was made with, which the item borrows from then on;
    // false for no cabinet or one listed already.
    bool registerCabinet(QGraphicsItem* item);
    // Unlists a cabinet that is being destroyed, and frees its record. Its
    // item and cabinet pointer
    // values as listed, for the caller to drop from its own lists; false when
    // it was not listed.
    bool forgetCabinet(QObject* object, QGraphicsItem*& item, CabinetControl*& cabinet);
    // Unlists every cabinet (teardown): each forgets its slot here; the
    // records stay until the document goes, after the items.
    void forgetAllCabinets();
    // Every cabinet item placed that still exists (in the scene or held out
    // of it by an undo command), in placing order.
    QList<QGraphicsItem*> getCabinetItems() const;
    // The list behind it, with a null slot for each destroyed cabinet until
    // the list is compacted: for walks that skip nulls and must not copy.
    const QList<QGraphicsItem*>& placingSlots() const { return m_cabinetItems; }
    bool isPlaced(CabinetControl* cabinet) const;
    // The slot index of a cabinet of this document, else -1.
    int placingIndexOf(const CabinetControl* cabinet) const;
    // Any other item first in its own order, then the cabinets in placing
    // order.
    void sortInPlacingOrder(QList<QGraphicsItem*>& items) const;

    // ---- records ----
    // The key of a listed cabinet's record, else 0.
    CabinetId idOf(const CabinetControl* cabinet) const;
    // The record of a key, null once its cabinet is gone.
    CabinetInfo* cabinetRecord(CabinetId key) const;
    // The item that shows the record, null for a record no item shows.
    CabinetControl* cabinetItem(CabinetId key) const;
    // A copy of the record, kept by the document and shown by no item (a
    // document without a scene).
    CabinetId addCabinetRecord(const CabinetInfo& record);
    GroupId idOf(const GroupControl* group) const;
    GroupControl* groupItem(GroupId key) const;

    // The ids of the cabinets among the items, in their order.
    QVector<CabinetId> idsOf(const QList<QGraphicsItem*>& items) const;
    // The items that show the records, in their order, leaving out records
    // no item shows.
    QVector<CabinetControl*> cabinetItems(const QVector<CabinetId>& ids) const;
    QList<QGraphicsItem*> itemsOf(const QVector<CabinetId>& ids) const;

    // ---- wiring of one cabinet ----
    // The record's output port (-1: none) or chain position; the item is
    // drawn anew and the selection given up.
    void setCabinetPort(CabinetId cabinet, signed char port);
    void setCabinetConnect(CabinetId cabinet, unsigned short connect);

    // ---- wiring to a device ----
    // The record put on the port (the port record's device index, port
    // name, device type, online state and port index) at the chain position;
    // the item loses its drop mark.
    void putOnPort(CabinetId cabinet, const StructCabinet& port, unsigned short connect);
    // The record's wiring given back as kept.
    void restoreWiring(CabinetId cabinet, const CabinetWiring& wiring, CabinetWiring::ChainPosition chain);
    // The device type alone (the property form's one field), the device's
    // name stays.
    void setDeviceType(CabinetId cabinet, int type);
    // The cabinet's offsets within its device.
    void setDeviceOffsets(CabinetId cabinet, int x, int y);
    // The record takes a copy of the device record (none: keeps its own) and
    // the output port; dropped as putOnPort.
    void setCabinetDevice(CabinetId cabinet, const DeviceBaseInfo* device, signed char port, bool dropped);
    // The receiving card's model.
    void setCardModel(CabinetId cabinet, int model);
    // The record given a copy of the device (none: keeps its own), the
    // device index and port, and with withChain the chain position after
    // the port's last; restore instead gives back the old device index, port
    // and chain position (without withChain: unwired). The scene hears of it
    // (cabinetAssignedToPort).
    void assignToPort(CabinetId cabinet, const DeviceBaseInfo* device, bool withChain, bool restore,
                      qint8 oldDeviceIndex, qint8 port, quint16 oldConnect, qint8 deviceIndex);
    // The cabinet type's maker and name.
    void setCabinetType(CabinetId cabinet, const QString& factory, const QString& name);
    // The whole device record given back.
    void setDeviceRecord(CabinetId cabinet, const DeviceBaseInfo& device);
    // The chain position after the last one on a device's output port (0 for
    // none), counting the cabinets of the device's frame other than `except`
    // that stand in `scene` (null: the frame's own). A query.
    int nextChainPosition(const CabinetControl* except, qint8 deviceIndex, qint8 port, const QString& portName,
                          const QGraphicsScene* scene = nullptr) const;
    // The cabinet joins the frame of its record's device, or leaves it (the
    // record then forgets its receiving card's model). The scene's frames
    // follow; a document no scene shows has none.
    void joinDeviceFrame(CabinetId cabinet);
    void leaveDeviceFrame(CabinetId cabinet);
    bool inDeviceFrame(CabinetId cabinet) const;
    // Whether a chain line ends at the cabinet (read as linkedAfter).
    bool hasLines(CabinetId cabinet) const;

    // ---- device frames' edit mode ----
    // The frame of the first of the cabinets that has one enters or leaves
    // the edit mode.
    void setDeviceEditMode(const QVector<CabinetId>& cabinets, bool enter);

    // ---- moving ----
    // How a move reaches the items: each device frame and the cabinets'
    // announcements held for the whole step, or each cabinet on its own (a
    // step of an alignment, whose parent holds the frames).
    enum class MoveBatch { WholeStep, PerCabinet };
    // The cabinets moved by offset (back by it when isUndo), each group whose
    // cabinets all move as a whole, a group moved in part by the drag from
    // start to end. capture, when given, keeps each cabinet in no group just
    // before it moves.
    void moveCabinets(const QVector<CabinetId>& cabinets, const QPointF& offset, const QPointF& start,
                      const QPointF& end, bool isUndo, RotationCentreKeeper* capture, MoveBatch batch);
    // The cabinets put back as the keeper holds them, as one step.
    void putBackCabinets(const QVector<CabinetId>& cabinets, const RotationCentreKeeper& keeper);
    // Whether the keeper alone gives every one of the cabinets back.
    bool restoresExactly(const RotationCentreKeeper& keeper, const QVector<CabinetId>& cabinets) const;
    // The frames of the cabinets' devices held while a step of several
    // moves runs, and their lines fitted to their places after it.
    void holdDeviceFrames(const QVector<CabinetId>& cabinets, bool hold);
    void fitLines(const QVector<CabinetId>& cabinets);
    // The groups of the cabinets, each once.
    QVector<GroupGeometry> groupGeometry(const QVector<CabinetId>& cabinets) const;
    void placeGroupGeometry(const QVector<GroupGeometry>& groups);

    // ---- making and dissolving groups ----
    // What the records of a group's members carry of it, and its frame.
    struct GroupFields
    {
        int number = 0;
        QString name;
        QColor colour;
        // What a cabinet in no group carries.
        QColor base;
        double angle = 0.0;
        QRectF frame;
    };
    // The key of a group item, named before it shows (a group being made);
    // the same key once the screen lists it.
    GroupId nameGroup(GroupControl* group);
    // A group no item shows (a document without a scene).
    GroupId addGroupRecord();
    // Making a group: the members' records join it (number, name, base
    // colour, angle); the scene's item takes their items in, is fitted
    // about them, puts its centre into their records and shows. Undone: the
    // records leave it, the item lets the members go and leaves the screen.
    void makeGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields);
    void unmakeGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields);
    // Dissolving a group: the records leave it, the item lets its members go,
    // takes the base colour and no name and leaves the screen. Undone: the
    // records join it again and the item takes back its fields, members and
    // frame and shows.
    void dissolveGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields);
    void restoreGroup(GroupId group, const QVector<CabinetId>& members, const GroupFields& fields);
    // A step that goes while its group is out of the screen frees the item.
    void dropGroup(GroupId group);

    // ---- group membership ----
    // The cabinets' records join the group (its number, name, colour, angle
    // and centre) and the group's item takes their items in; leaving, the
    // records belong to no group and the items go out of the group's.
    void joinGroup(const QVector<CabinetId>& cabinets, GroupId group);
    void leaveGroup(const QVector<CabinetId>& cabinets, GroupId group);
    // One cabinet out of its group and back, the group refitted about its
    // other members; number, name and colour are those the group had.
    void takeOutOfGroup(CabinetId cabinet, GroupId group);
    void putBackIntoGroup(CabinetId cabinet, GroupId group, int number, const QString& name, const QColor& colour);

    // ---- turning ----
    // The cabinet's record turned to angle about centre (scene coordinates);
    // the item that shows it turns about origin (its own coordinates).
    // refitsGroup off where the enclosing step refits the group once for all.
    void turnCabinet(CabinetId key, double angle, const QPointF& centre, const QPointF& origin, bool refitsGroup);
    // A rotation centre put on a point: its handle follows, and the cabinet
    // or group keeps its turn about the new place. Reported always, the
    // handle makes a move also when it stands there already.
    void placeRotationCentre(CabinetId cabinet, const QPointF& point, bool always);
    void placeGroupRotationCentre(GroupId group, const QPointF& point, bool always);
    // The group turned to groupAngle about centre; each member's record
    // turns by cabinetTurn. `targets` holds the member angles this direction
    // gave before, taken again bit for bit; `sources` gets the angles the
    // members leave.
    void turnGroup(GroupId key, double groupAngle, const QPointF& centre, double cabinetTurn,
                   QHash<CabinetId, double>& targets, QHash<CabinetId, double>& sources);
    // Each group's frame measured anew about its members.
    void refitGroups(const QList<GroupId>& groups);
    QRectF groupFrame(GroupId key) const;
    // The group's frame put back as it was.
    void placeGroupFrame(GroupId key, const QRectF& frame);

    // ---- groups ----
    // The groups of the screen, in the order they came; the scene that
    // shows them owns them.
    const QList<GroupControl*>& groups() const { return m_groups; }
    QList<GroupControl*> getGroups() const { return m_groups; }
    void addGroup(GroupControl* group);
    void removeGroup(GroupControl* group) { m_groups.removeOne(group); }
    void forgetAllGroups() { m_groups.clear(); }
    // The group holding a cabinet item, else null.
    GroupControl* getGroupOfItem(QGraphicsItem* item) const;
    // Appends the item's group unless it is listed already.
    void collectGroupOfItem(QGraphicsItem* item, QList<GroupControl*>& groups) const;
    // Group numbers are shared by every screen of the process and only grow
    // (loading raises them to the largest number loaded), so a new group's
    // number is above every number made or loaded before in this run.
    // Whether a new number can still be given (logged when not).
    static bool groupNumberAvailable();
    // The next number whose name "Group<n>" no group of this screen carries.
    unsigned int takeGroupNumber();
    static void noteLoadedGroupNumber(unsigned int number);
    // The cabinets of the records by their group number, leaving out those
    // in no group (0), each list in the given order.
    static QMap<unsigned int, QList<QGraphicsItem*>> cabinetsByGroupNumber(const QList<CabinetControl*>& cabinets);

    // ---- device frames ----
    // The frames of the devices that drive the screen's cabinets, in the
    // order they came; the scene that shows them owns them.
    const QList<DeviceControl*>& deviceFrames() const { return m_deviceFrames; }
    bool hasDeviceFrame(DeviceControl* frame) const { return m_deviceFrames.contains(frame); }
    void addDeviceFrame(DeviceControl* frame);
    void removeDeviceFrame(DeviceControl* frame) { m_deviceFrames.removeOne(frame); }
    void forgetAllDeviceFrames() { m_deviceFrames.clear(); }
    // The frame of a device (same communication port and device index).
    DeviceControl* findDeviceFrame(const DeviceBaseInfo* device) const;

    // ---- records of the rest ----
    // The pseudo-port counter of device-less chains.
    int getChainCounter() const { return m_chainCounter; }
    void setChainCounter(int counter) { m_chainCounter = counter; }
    void stepChainCounter(int step) { m_chainCounter += step; }

    // ---- cabinets in and out of the screen ----
    // Where the record's cabinet stands: its item's place, else the record's.
    QPointF cabinetPosition(CabinetId cabinet) const;
    // A new cabinet placed at `at`; undone, it leaves the screen and stands
    // at `back` again. Either way the view is reset (resetView). False for a
    // record that is gone.
    bool placeCabinet(CabinetId cabinet, const QPointF& at);
    bool unplaceCabinet(CabinetId cabinet, const QPointF& back);
    // What deleting a cabinet keeps of its record for the undo, as it stood
    // once unturned.
    struct RemovedCabinet
    {
        int modelId = 65535;
        int offsetX = 0;
        int offsetY = 0;
        QPointF rotationCentre;
        // In a device frame and on no line: the undo puts it in the frame.
        bool rejoins = false;
    };
    // A cabinet deleted: its item unturned and out of the screen (the scene
    // keeps it, its place and its turn's origin for the undo), the record
    // without device offsets. Undone, the record's fields back, `deviceType`
    // the device's type alone, and the item in the screen, turned again.
    bool removeCabinet(CabinetId cabinet, RemovedCabinet& kept);
    bool restoreCabinet(CabinetId cabinet, const RemovedCabinet& kept, int deviceType);
    // The record's item put into the screen as it stands (a loaded one).
    void showCabinet(CabinetId cabinet);
    // Whether a step holds the cabinet out of the screen.
    bool isHeldOut(CabinetId cabinet) const { return m_records.value(cabinet).heldOut; }
    // A step that goes while its cabinet is out of the screen frees it.
    void dropCabinet(CabinetId cabinet);

    // ---- what a step asks of the view ----
    // The selection given up, the screen drawn anew, or both.
    void clearSelection() { emit selectionClearRequested(); }
    void redraw() { emit redrawRequested(); }
    void resetView() { emit viewResetRequested(); }
    // A step of many record changes opens and closes: the device frames
    // recompute once, after it (nestable).
    void beginEdit() { emit editBegan(); }
    void endEdit() { emit editEnded(); }

    // ---- chain lines ----
    // A name for the line of a step that adds or cuts one.
    LineId newLineId() { return ++m_lastLineKey; }
    // The line from start to end: the chain numbered anew (unless
    // keepNumbers) and the two linked, the view reset. Unlinking is its
    // undo, which gives the ends the chain positions they had.
    void linkCabinets(LineId line, CabinetId start, CabinetId end, bool keepNumbers);
    void unlinkCabinets(LineId line, CabinetId start, CabinetId end, bool keepNumbers, quint16 startConnect,
                        quint16 endConnect);
    // The line from start to end cut, the cabinets that were below it
    // (`below`) renumbered; and put back, with their numbers.
    void cutLine(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below, bool reversing,
                 bool rewiring, bool lineItself);
    void restoreLine(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below, bool reversing,
                     bool rewiring, bool lineItself);
    // The line taken out as it stands and put back, numbers untouched.
    void takeOutLine(LineId line, CabinetId start, CabinetId end);
    void putBackLine(LineId line, CabinetId start, CabinetId end);
    // A step that goes while its line is out of the screen lets it go; a
    // reversal step lets go of what the scene keeps under its name.
    void dropLine(LineId line);
    // A step of a reversal: the line the scene named `line` gets the ends
    // first and second (0: that end stays); undone, its old ends back and
    // every cabinet side the step set the line it had before.
    void setLineEnds(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first, CabinetId second);
    void restoreLineEnds(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first, CabinetId second);
    // A step of a reversal: the cabinet lets go of its incoming and/or
    // outgoing line; undone, those sides alone get them back.
    void clearCabinetLines(LineId step, CabinetId cabinet, bool incoming, bool outgoing);
    void restoreCabinetLines(LineId step, CabinetId cabinet, bool incoming, bool outgoing);
    // The cabinets below one along its chain, nearest first; the cabinet its
    // outgoing line leads to (0: none). The line items answer for a record
    // an item shows, the document's own links for one no item shows.
    QVector<CabinetId> cabinetsBelow(CabinetId cabinet) const;
    CabinetId linkedAfter(CabinetId cabinet) const;
    // The wiring of every cabinet record: the placed ones in placing order,
    // then those no item shows.
    QVector<CabinetWiringState> takeWiringSnapshot() const;
    // The same of the records other than the given ones: what an undo or
    // redo that settles those itself needs to keep of the rest.
    QVector<CabinetWiringState> takeWiringSnapshotBesides(const QVector<CabinetWiringState>& settled) const;
    // The records of one operation put into their states before (undoing)
    // or after it, every other record that differs from the change's
    // scratch snapshot back into that, and the pseudo-port counter. A
    // record whose frame is another leaves it (deviceFrameQuit) and joins
    // its own; the scene hears of the records settled (wiringSettled).
    void settleWiring(WiringChange& change, bool undoing);

signals:
    // Every step done, undone or redone on the undo stack, with the stack's
    // new index.
    void changed(int index);
    // What a step asks of the view (see clearSelection and the others).
    void selectionClearRequested();
    void redrawRequested();
    void viewResetRequested();
    void editBegan();
    void editEnded();
    // What the scene's items follow: a record turned (the item turns about
    // origin), a rotation centre put on a point (its handle goes there), a
    // group about to turn its members' records (its item turns, the members'
    // handles go to its centre), a group whose members' records turned (their
    // items follow), groups whose frames are to be measured anew.
    void cabinetTurned(CabinetId key, double angle, const QPointF& origin, bool refitsGroup);
    void rotationCentrePlaced(CabinetId cabinet, GroupId group, const QPointF& point, bool always);
    void groupTurning(GroupId key, double groupAngle, const QPointF& centre);
    // angles: each member's new angle, none when the members kept theirs.
    void groupTurned(GroupId key, const QVector<CabinetId>& members, const QVector<double>& angles);
    void groupsRefitted(const QList<GroupId>& groups);
    void groupFramePlaced(GroupId key, const QRectF& frame);
    void cabinetWiringChanged(CabinetId cabinet);
    // A record wired to or off a device: its item is drawn anew (dropped:
    // without its drop mark), the selection stays.
    void cabinetRewired(CabinetId cabinet, bool dropped);
    void deviceFrameJoined(CabinetId cabinet);
    // Cabinets in and out of the screen (see placeCabinet and the others):
    // a deleted one is unturned before it goes, and turned again once back
    // in its frame.
    void cabinetPlaced(CabinetId cabinet, const QPointF& at);
    void cabinetUnplaced(CabinetId cabinet, const QPointF& back);
    void cabinetUnturning(CabinetId cabinet);
    void cabinetRemoved(CabinetId cabinet);
    void cabinetReturning(CabinetId cabinet);
    void cabinetShown(CabinetId cabinet);
    void cabinetReturned(CabinetId cabinet);
    void cabinetDropped(CabinetId cabinet);
    // The item leaves the frame holding it as it stands (the frame may go);
    // the record is untouched.
    void deviceFrameQuit(CabinetId cabinet);
    // Records whose wiring a settling wrote; their items are drawn anew.
    void wiringSettled(const QVector<CabinetId>& cabinets);
    void cabinetAssignedToPort(CabinetId cabinet);
    // The chain lines for the scene's line items to follow (see
    // linkCabinets and the others).
    void cabinetsLinked(LineId line, CabinetId start, CabinetId end, bool keepNumbers);
    void cabinetsUnlinked(LineId line, CabinetId start, CabinetId end, bool keepNumbers, quint16 startConnect,
                          quint16 endConnect);
    void lineCut(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below, bool reversing,
                 bool rewiring, bool lineItself);
    void lineRestored(LineId line, CabinetId start, CabinetId end, const QVector<CabinetId>& below, bool reversing,
                      bool rewiring, bool lineItself);
    void lineTakenOut(LineId line, CabinetId start, CabinetId end);
    void linePutBack(LineId line, CabinetId start, CabinetId end);
    void lineDropped(LineId line);
    void lineEndsSet(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first, CabinetId second);
    void lineEndsRestored(LineId line, CabinetId oldStart, CabinetId oldEnd, CabinetId first, CabinetId second);
    void cabinetLinesCleared(LineId step, CabinetId cabinet, bool incoming, bool outgoing);
    void cabinetLinesRestored(LineId step, CabinetId cabinet, bool incoming, bool outgoing);
    void deviceFrameLeft(CabinetId cabinet);
    void deviceEditModeSet(const QVector<CabinetId>& cabinets, bool enter);
    // Membership for the items to follow: the group's item takes the
    // cabinets in or lets them go (a single cabinet: also its rotation
    // centre and the group's frame).
    void cabinetsJoinedGroup(const QVector<CabinetId>& cabinets, GroupId group);
    void cabinetsLeftGroup(const QVector<CabinetId>& cabinets, GroupId group);
    void groupMade(GroupId group, const QVector<CabinetId>& members);
    void groupUnmade(GroupId group, const QVector<CabinetId>& members);
    void groupDissolved(GroupId group, const QVector<CabinetId>& members, const ScreenDocument::GroupFields& fields);
    void groupRestored(GroupId group, const QVector<CabinetId>& members, const ScreenDocument::GroupFields& fields);
    void cabinetTakenOutOfGroup(CabinetId cabinet, GroupId group);
    void cabinetPutBackIntoGroup(CabinetId cabinet, GroupId group);
    // Moves for the items to follow (see moveCabinets and the others).
    void cabinetsMoved(const QVector<CabinetId>& cabinets, const QPointF& offset, const QPointF& start,
                       const QPointF& end, bool isUndo, RotationCentreKeeper* capture, MoveBatch batch);
    void cabinetsPutBack(const QVector<CabinetId>& cabinets, const RotationCentreKeeper& keeper);
    void deviceFramesHeld(const QVector<CabinetId>& cabinets, bool hold);
    void linesFitted(const QVector<CabinetId>& cabinets);
    void groupGeometryPlaced(const QVector<GroupGeometry>& groups);

private:
    // A wiring field of a record changed, and said so.
    template<typename Change>
    void changeWiring(CabinetId cabinet, Change change);
    // One record put into a kept state; false for a record that is gone.
    bool applyWiring(const CabinetWiringState& state);
    // The chain link from start to end made or cut between two records no
    // item shows (the scene's line items hold those of the records they
    // show).
    void linkOwnRecords(CabinetId start, CabinetId end, bool link);
    // A key this document gave whose item, if it had one, still exists.
    bool knowsGroup(GroupId group) const;
    // The members' records join (number, name, colour, angle) or leave
    // (the base colour) a group.
    void writeMembership(const QVector<CabinetId>& members, const GroupFields& fields, bool joins,
                         const QColor& colour);

    QUndoStack* m_undoStack = nullptr;

    unsigned char m_screenIndex = 0;
    QString m_screenName;
    QUuid m_uuid;
    SceneInfo* m_sceneInfo = nullptr;
    int m_chainCounter = -1;
    QList<GroupControl*> m_groups;
    QList<DeviceControl*> m_deviceFrames;

    // In placing order. A destroyed cabinet leaves a null slot (cheap even
    // when thousands go at once) until the list is compacted.
    QList<QGraphicsItem*> m_cabinetItems;
    // Where each placed cabinet stands in m_cabinetItems, with its pointer
    // taken while it was alive: a cabinet that is being destroyed is never
    // cast again.
    struct CabinetSlot
    {
        int index = -1;
        CabinetControl* cabinet = nullptr;
        CabinetId key = 0;
    };
    QHash<QObject*, CabinetSlot> m_cabinetSlots;
    int m_freeCabinetSlots = 0;
    // Every record by its key: those of listed cabinets (their items borrow
    // them) and those no item shows.
    struct CabinetEntry
    {
        CabinetInfo* record = nullptr;
        CabinetControl* item = nullptr;
        // A step holds the cabinet out of the screen.
        bool heldOut = false;
        // Freed here: false only for an item another document listed first.
        bool owned = false;
        // The chain's neighbours of a record no item shows (0: none).
        CabinetId before = 0;
        CabinetId after = 0;
    };
    QHash<CabinetId, CabinetEntry> m_records;
    // The records no item shows, in the order added.
    QVector<CabinetId> m_ownRecords;
    // Records of cabinets unlisted at teardown, freed with the document,
    // after the items that borrow them.
    QVector<CabinetInfo*> m_releasedRecords;
    // What a reversal step changed of the links of records no item shows,
    // under the step's name, for its undo: the old start's and the first's
    // next, the old end's and the second's previous.
    struct KeptLinks
    {
        CabinetId startAfter = 0;
        CabinetId endBefore = 0;
        CabinetId firstAfter = 0;
        CabinetId secondBefore = 0;
    };
    QHash<LineId, KeptLinks> m_keptLinks;
    CabinetId m_lastCabinetKey = 0;
    QHash<const GroupControl*, GroupId> m_groupKeys;
    QHash<GroupId, GroupControl*> m_groupsByKey;
    GroupId m_lastGroupKey = 0;
    LineId m_lastLineKey = 0;
    // Names this document in its cabinets' copies of their slots.
    const quint64 m_serial;
};
