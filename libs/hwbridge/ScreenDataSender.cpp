/*
 * Turns the cabinet layout of one screen into labelled steps of register packages for a sending
 * card and sends them step by step. setScreenData copies the cabinets into a draft sender, checks
 * them, computes the region and load area of each port, builds the packages and takes the draft's
 * state over only if all of that worked. start may then be called once: it sends a step, waits
 * until its packages are answered and goes on to the next. The first failed step ends the send.
 * The result goes to the callback once, and only a successful send updates the cabinets that later
 * change detection compares with.
 */
#include "ScreenDataSender.h"

#include "CabinetInfo.h"
#include "ChangeCabinetManager.h"
#include "CommonFunction.h"
#include "DeviceBaseInfo.h"
#include "HardwareOperResultEventArgs.h"
#include "HwBridgeLog.h"

#include "IPaxServerBaseProxy.h"
#include "PackageBase.h"
#include "PackageRequestWriteData.h"
#include "RequestLane.h"
#include "TGProtocolParser.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

// The labels are both the keys of m_steps and the tag of a step's last package. Their leading
// characters set the order when sorted, so renaming one can move its step: port data has to reach
// the card before the card counts, and the rotation recalculation comes after the rotation switch.
const QString ScreenDataSender::LabelDviInfo = QStringLiteral("1writeDVIInfo");
const QString ScreenDataSender::LabelPortData = QStringLiteral("2writesenderPortData");
const QString ScreenDataSender::LabelCardCount = QStringLiteral("3writeNumberOfCardOrScanBoardInPort");
#ifdef TESSMATE_MAIN_BUILD
// Sorts ahead of "1writeDVIInfo", because the character '1' comes before 'w', which puts the
// rotate flag in front of the steps it is sent with.
const QString ScreenDataSender::LabelRotateCmdFlag = QStringLiteral("11WriteRotateCmdFlag");
#else
const QString ScreenDataSender::LabelRotateCmdFlag = QStringLiteral("41WriteRotateCmdFlag");
#endif
const QString ScreenDataSender::LabelPortRotateEnable = QStringLiteral("4writePortRotateEnable");
const QString ScreenDataSender::LabelZoneCount = QStringLiteral("5writeEthernetPortPortZoneCount");
const QString ScreenDataSender::LabelDistribute = QStringLiteral("6writeEthernetPortDistribute");
const QString ScreenDataSender::LabelScannerBoardRotate = QStringLiteral("7writeEthernetPortScannerBoardRotate");
const QString ScreenDataSender::LabelRotateEnable = QStringLiteral("8writeRotateEnable");
const QString ScreenDataSender::LabelRotateCalculate = QStringLiteral("9writeRotateCalculate");
const QString ScreenDataSender::LabelComplexScreenFlag = QStringLiteral("WriteComplexScreenFlag");
const QString ScreenDataSender::LabelScannerBoardLoad = QStringLiteral("writeEthernetPortScannerBoardLoad");
const QString ScreenDataSender::LabelScanBoardSize = QStringLiteral("writeScanBoardSize");

namespace {

// A write zone, counted from its start, stays within this many bytes.
constexpr int ZoneByteLimit = 256;
// Largest value of an unsigned 16-bit field. Values are tested against it in 64 bits before they
// are cast to unsigned short, since the cast alone would wrap: 65536 would go out as 0.
constexpr qint64 FieldLimit = 65535;
// Lower bound, in both directions, for the picture size that computePortLayout derives from the
// load areas on a device that supports rotation.
constexpr int MinimumLoad = 128;
// Width and height sent for a place in a zone that has no cabinet.
constexpr int EmptyEntrySize = 128;

// Takes qint64 so that sums and differences reach the test unwrapped and a negative value is still
// seen as negative.
bool fitsField(qint64 value)
{
    return value >= 0 && value <= FieldLimit;
}

// Both NaN and the infinities fail. They have to be kept out before any conversion to an integer,
// because converting them is undefined behaviour.
bool isFiniteValue(double value)
{
    return std::isfinite(value);
}

// The angle field holds hundredths of a degree in 16 signed bits: turn the
// angle into (-180, 180] first so that no angle wraps.
float fieldAngle(double degrees)
{
    // fmod keeps the sign of its argument, so the result lies in (-360, 360) and a single
    // correction is enough. For example 270 becomes -90, -180 becomes 180, and 540 becomes 180
    // after fmod and stays there.
    double a = std::fmod(degrees, 360.0);
    if (a > 180.0)
        a -= 360.0;
    else if (a <= -180.0)
        a += 360.0;
    return static_cast<float>(a);
}

// Returns the cabinets in ascending order of their place in the chain, without null entries; a
// null chain gives an empty list. The pointers are borrowed from the chain.
QList<CabinetInfo*> cabinetsOf(const QMap<ushort, CabinetInfo*>* chain)
{
    QList<CabinetInfo*> list;
    if (chain) {
        for (CabinetInfo* cabinet : *chain) {
            if (cabinet)
                list.append(cabinet);
        }
    }
    return list;
}

} // namespace

ScreenDataSender::ScreenDataSender(IPaxServerBaseProxy* proxy) : QObject(nullptr), m_proxy(proxy) {}

ScreenDataSender::~ScreenDataSender()
{
    // Also frees packages of steps that were never sent, as happens after a failure or when start
    // was not called.
    clearData();
}

bool ScreenDataSender::setScreenData(DeviceBaseInfo* device, int dviX, int dviY, QList<CabinetInfo*>* cabinets,
                                     bool rotationSupported, bool detectChanges)
{
    // An empty cabinet list is accepted here; only a missing list is refused.
    if (!device || !cabinets) {
        qCWarning(lcHwBridge) << "ScreenDataSender: screen data needs a device and a cabinet list";
        return false;
    }
    // Replacing the steps during or after a send would mix the state of two layouts, so a new
    // layout needs a new sender.
    if (m_started) {
        qCWarning(lcHwBridge) << "ScreenDataSender: a sender is used for one send; it was started already";
        return false;
    }
    // Prepared aside, so that a layout the card cannot hold leaves this
    // sender as it was.
    ScreenDataSender draft(m_proxy);
    if (!draft.prepare(device, dviX, dviY, *cabinets, rotationSupported, detectChanges))
        return false;
    // The state is swapped, so whatever an earlier setScreenData left in this sender is freed by
    // the draft's destructor on return.
    takeStateFrom(draft);
    return true;
}

// Fills an empty sender. On false it may stop halfway with part of the data built; that is
// acceptable only because it runs on the draft, which is then thrown away.
bool ScreenDataSender::prepare(DeviceBaseInfo* device, int dviX, int dviY, const QList<CabinetInfo*>& cabinets,
                               bool rotationSupported, bool detectChanges)
{
    m_rotationSupported = rotationSupported;
    m_device = device;
    m_dviX = dviX;
    m_dviY = dviY;
    // Must pass before the layout is computed: the later code converts positions to integers and
    // uses port numbers without testing them for NaN, null or range again.
    if (!validLayout(cabinets, dviX, dviY))
        return false;
    // Two copies are kept because computePortLayout moves the rotation centres of m_cabinets and
    // sets their port positions. m_reference keeps the values as the caller gave them, and these
    // are what the next comparison needs.
    for (const CabinetInfo* cabinet : cabinets) {
        m_cabinets.append(new CabinetInfo(*cabinet));
        m_reference.append(new CabinetInfo(*cabinet));
    }
    if (!(detectChanges ? buildChangedSteps() : buildFullSteps())) {
        qCWarning(lcHwBridge) << "ScreenDataSender: the screen of device" << device->getCommPortName()
                              << device->getDeviceID()
                              << "does not fit the card's registers; nothing prepared";
        return false;
    }
    // Set even when change detection found nothing and no step exists; start then reports success
    // at once.
    m_prepared = true;
    return true;
}

// Checks the input values by themselves. Whether regions and load areas made from them fit is
// decided later in computePortLayout.
bool ScreenDataSender::validLayout(const QList<CabinetInfo*>& cabinets, int dviX, int dviY) const
{
    if (!fitsField(dviX) || !fitsField(dviY)) {
        qCWarning(lcHwBridge) << "ScreenDataSender: DVI start" << dviX << dviY << "is outside 0..65535";
        return false;
    }
    for (const CabinetInfo* cabinet : cabinets) {
        if (!cabinet) {
            qCWarning(lcHwBridge) << "ScreenDataSender: the cabinet list holds a null cabinet";
            return false;
        }
        // Read as unsigned, so that the single comparison with PortCount bounds it on both sides.
        const int port = static_cast<unsigned char>(cabinet->getUnPortID());
        if (port >= PortCount) {
            qCWarning(lcHwBridge) << "ScreenDataSender: cabinet" << cabinet->getUnConnectID() << "is wired to port"
                                  << port
                                  << "; the card has ports 0 to" << PortCount - 1;
            return false;
        }
        const QPointF centre = cabinet->getRotationCenter();
        if (!isFiniteValue(cabinet->getPosX()) || !isFiniteValue(cabinet->getPosY()) || !isFiniteValue(cabinet->getRotationAngle())
            || !isFiniteValue(centre.x()) || !isFiniteValue(centre.y()) || !fitsField(cabinet->getWidth())
            || !fitsField(cabinet->getHeight())) {
            qCWarning(lcHwBridge) << "ScreenDataSender: cabinet" << cabinet->getUnConnectID() << "of port" << port
                                  << "has a position, angle, centre or size the card cannot hold";
            return false;
        }
    }
    return true;
}

// Builds the steps for writing the whole screen. The && chains stop at the first step that cannot
// be built, and the false result makes prepare give up the whole layout.
bool ScreenDataSender::buildFullSteps()
{
    // This call also fills m_rotatedPorts, which the choice of rotation steps and the position
    // source in addDistributeStep depend on.
    m_portGroups = CommonFunction::getCabinetGroupByPort(m_cabinets, m_rotatedPorts);
    // Rotated cabinets alone are not enough: on a device without rotation support they are written
    // as an ordinary layout.
    const bool rotate = !m_rotatedPorts.isEmpty() && m_rotationSupported;
    if (!computePortLayout())
        return false;
    // For a full write all cabinets count as changed, so the zones and the per-port steps cover
    // each port in use.
    m_changedPortGroups = CommonFunction::getCabinetGroupByPort(m_cabinets);

    Zones narrow;
    // 4 is the number of bytes one cabinet takes in the distribute table, 32 the number in the
    // rotation table. The gap rule in buildZones works in bytes, so each table needs its own
    // zones.
    buildZones(4, &narrow);
    bool ok = addDviSteps() && addPortDataStep(rotate) && addCardCountStep() && addDistributeStep(narrow);
    if (ok && rotate) {
        Zones wide;
        buildZones(32, &wide);
        ok = addPortRotateEnableStep() && addZoneCountStep() && addScannerBoardRotateStep(wide)
             && addRotateEnableStep(true) && addRotateCalculateStep();
    } else if (ok && m_rotationSupported) {
        // A rotation-capable device without rotated cabinets has rotation off.
        ok = addRotateEnableStep(false);
    }
    return ok;
}

// Builds only the steps that the kind of change calls for, compared with the cabinets last stored
// for this device. It shares computePortLayout and the add functions with buildFullSteps.
bool ScreenDataSender::buildChangedSteps()
{
    m_portGroups = CommonFunction::getCabinetGroupByPort(m_cabinets, m_rotatedPorts);
    ChangeCabinetManager* manager = ChangeCabinetManager::getInstance();
    QList<CabinetInfo*> changed;
    // Has to run before computePortLayout, which shifts the rotation centres; after that an
    // unchanged cabinet could look different from the stored one.
    const int type = manager->checkCabinetChange(m_device, m_cabinets, changed);
    const bool rotate = !m_rotatedPorts.isEmpty() && m_rotationSupported;
    // Refers to the stored cabinets, not the new ones. It tells whether the port rotation settings
    // were needed by the previous layout already.
    const bool wasRotated = manager->hasRotatedCabinet(m_device);
    clearSteps();
    // Nothing differs, so the step list stays empty. This counts as success, not as an error.
    if (changed.isEmpty())
        return true;
    m_changedPortGroups = CommonFunction::getCabinetGroupByPort(changed);
    // The layout is computed for all ports, not just the changed ones, because the common origin
    // and the picture size depend on the whole screen.
    if (!computePortLayout())
        return false;

    Zones narrow;
    Zones wide;
    buildZones(4, &narrow);
    buildZones(32, &wide);
    bool ok = true;
#ifdef TESSMATE_MAIN_BUILD
    // In this build the kind of change does not matter: once something changed, the same sequence
    // as in a full write is built, with the rotate flag added. The zones still cover the changed
    // cabinets and the gaps bridged between them.
    Q_UNUSED(type)
    Q_UNUSED(wasRotated)
    ok = addRotateCmdFlagStep() && addDviSteps() && addPortDataStep(rotate) && addCardCountStep()
         && addDistributeStep(narrow);
    if (ok && rotate) {
        ok = addPortRotateEnableStep() && addZoneCountStep() && addScannerBoardRotateStep(wide)
             && addRotateEnableStep(true) && addRotateCalculateStep();
    } else if (ok && m_rotationSupported) {
        ok = addRotateEnableStep(false);
    }
    return ok;
#else
    // Each case leaves out what the change cannot affect. A pure move, for instance, keeps the
    // number of cards per port, so it writes no card counts.
    switch (type) {
    case ChangeCabinetManager::CabinetChange_Added:
    case ChangeCabinetManager::CabinetChange_Removed:
    case ChangeCabinetManager::CabinetChange_Rewired:
        // A rewiring (or a resized cabinet) changes the port regions, the
        // card counts and the load layout as much as an added cabinet does.
        ok = addDviSteps() && addPortDataStep(rotate) && addCardCountStep() && addDistributeStep(narrow);
        if (ok && rotate)
            ok = addPortRotateEnableStep() && addZoneCountStep() && addScannerBoardRotateStep(wide);
        break;
    case ChangeCabinetManager::CabinetChange_Moved:
        ok = addDviSteps() && addPortDataStep(rotate) && addDistributeStep(narrow);
        // Port rotation and zone counts are written for a move only if the previous layout had no
        // rotated cabinet; otherwise they were set by an earlier send.
        if (ok && rotate && !wasRotated)
            ok = addPortRotateEnableStep() && addZoneCountStep();
        if (ok && rotate)
            ok = addScannerBoardRotateStep(wide);
        break;
    case ChangeCabinetManager::CabinetChange_Rotated:
        // The first rotation on a device switches its ports from plain regions to load areas, so
        // port data, port rotation and zone counts are needed as well. If cabinets were rotated
        // before, positions and angles are enough.
        if (!wasRotated)
            ok = addPortDataStep(rotate) && addPortRotateEnableStep() && addZoneCountStep();
        ok = ok && addDistributeStep(narrow) && addScannerBoardRotateStep(wide);
        break;
    default:
        break;
    }
    // The recalculation is added together with the global switch, since it has to work on the
    // tables that this send has just changed.
    if (ok && rotate && type != ChangeCabinetManager::CabinetChange_None)
        ok = addRotateEnableStep(true) && addRotateCalculateStep();
    if (ok && !rotate && m_rotationSupported)
        ok = addRotateEnableStep(false);
    return ok;
#endif
}

// Computes, per port, the offset from the screen's origin, the region size and the load area, in
// which the cabinets are packed into rows whatever their place on the screen. It also rewrites
// m_cabinets through the port groups. It must run once per set of copies, as a second run would
// shift the rotation centres again.
bool ScreenDataSender::computePortLayout()
{
    QPointF origin;
    QSize size;
    CommonFunction::getZoneNormal(&m_cabinets, origin, size);
    m_dviWidth = size.width();
    m_dviHeight = size.height();
    qint64 maxW = MinimumLoad;
    qint64 maxH = MinimumLoad;

    for (auto it = m_portGroups.cbegin(); it != m_portGroups.cend(); ++it) {
        const uchar port = it.key();
        QList<CabinetInfo*> cabinets = cabinetsOf(it.value());
        QPointF portOrigin;
        QSize portSize;
        CommonFunction::getZoneNormal(&cabinets, portOrigin, portSize);
        const QPointF offset = portOrigin - origin;
        // The maps own their values, and insert would overwrite an earlier pointer without freeing
        // it.
        delete m_portOffsets.value(port, nullptr);
        m_portOffsets.insert(port, new QPointF(offset));
        delete m_portSizes.value(port, nullptr);
        m_portSizes.insert(port, new QSize(portSize));
        // Truncated exactly as in addPortDataStep, so that what is tested here is what is written
        // there. An offset of -0.5 becomes 0 and passes, -1 is refused.
        if (!fitsField(qint64(std::trunc(offset.x()))) || !fitsField(qint64(std::trunc(offset.y())))
            || !fitsField(portSize.width()) || !fitsField(portSize.height())) {
            qCWarning(lcHwBridge) << "ScreenDataSender: the region of port" << int(port) << "lies outside 0..65535";
            return false;
        }

        qint64 x = 0;
        qint64 y = 0;
        qint64 rowWidth = 0;
        qint64 rowHeight = 0;
        qint64 widest = 0;
        QMap<ushort, QPoint> positions;
        for (auto c = it.value()->cbegin(); c != it.value()->cend(); ++c) {
            CabinetInfo* cabinet = c.value();
            if (!cabinet)
                continue;
            // Positions become relative to the port's region: with the port's origin at (100, 50),
            // a cabinet at (356, 50) gets position (256, 0).
            cabinet->setPositionX(cabinet->getPosX() - portOrigin.x());
            cabinet->setPositionY(cabinet->getPosY() - portOrigin.y());
            if (m_rotationSupported) {
                const QPointF centre = cabinet->getRotationCenter();
                // The centre is moved into the port's region and then by the DVI start. With port
                // origin (100, 50) and DVI start (10, 0), a centre at (420, 114) becomes (330,
                // 64).
                cabinet->setRotationCenter(static_cast<float>(centre.x() - portOrigin.x() + m_dviX),
                                           static_cast<float>(centre.y() - portOrigin.y() + m_dviY));
            }
            const qint64 w = cabinet->getWidth();
            QPoint at;
            // Packs cabinets side by side until the row would reach the limit. If the limit were
            // 1000, three cabinets of 400 x 300 would go to (0, 0), (400, 0) and (0, 300), as 800
            // + 400 is not below 1000. The load area is then 800 x 600.
            if (rowWidth + w < m_loadRowWidthLimit) {
                at = QPoint(int(x), int(y));
            } else {
                y += rowHeight;
                // y is 64 bits wide and may exceed an int in a long chain. Capping it at one past
                // the limit keeps the conversion defined, and the test of y below still refuses
                // the layout.
                at = QPoint(0, int(std::min<qint64>(y, FieldLimit + 1)));
                widest = std::max(widest, rowWidth);
                rowHeight = 0;
                rowWidth = 0;
                x = 0;
            }
            if (!fitsField(y) || !fitsField(cabinet->getPositionX()) || !fitsField(cabinet->getPositionY())) {
                qCWarning(lcHwBridge) << "ScreenDataSender: cabinet" << c.key() << "of port" << int(port)
                                      << "lies outside 0..65535 of its port's region or load area";
                return false;
            }
            positions.insert(c.key(), at);
            // After a row break x and rowWidth were set to 0, so these lines count the cabinet as
            // the first of its new row.
            x += w;
            rowHeight = std::max<qint64>(rowHeight, cabinet->getHeight());
            rowWidth += w;
            widest = std::max(widest, rowWidth);
        }
        const qint64 loadHeight = y + rowHeight;
        if (!fitsField(widest) || !fitsField(loadHeight)) {
            qCWarning(lcHwBridge) << "ScreenDataSender: the load area of port" << int(port) << "exceeds 65535 pixels";
            return false;
        }
        m_portLoadPositions.insert(port, positions);
        delete m_portLoadSizes.value(port, nullptr);
        m_portLoadSizes.insert(port, new QSize(int(widest), int(loadHeight)));
        maxW = std::max(maxW, widest);
        maxH = std::max(maxH, loadHeight);
    }
    // With rotation support the picture is sized to hold the largest load area in each direction,
    // not the screen. Load areas of 800 x 600 and 400 x 700 give a picture of 800 x 700.
    if (m_rotationSupported) {
        m_dviWidth = int(maxW);
        m_dviHeight = int(maxH);
    }
    if (!fitsField(m_dviWidth) || !fitsField(m_dviHeight)) {
        qCWarning(lcHwBridge) << "ScreenDataSender: the picture of" << m_dviWidth << "x" << m_dviHeight
                              << "exceeds 65535 pixels";
        return false;
    }
    return true;
}

// Joins changed cabinets of a port into runs that can be written with one package each. A run is
// stored under the place of its first cabinet. With changes at places 2 and 5 in a chain of six
// and 4 bytes per entry, one zone under key 2 holds places 2, 3, 4 and 5.
void ScreenDataSender::buildZones(int entrySize, Zones* zones) const
{
    for (auto it = m_changedPortGroups.cbegin(); it != m_changedPortGroups.cend(); ++it) {
        // Bridged places are filled from the complete chain, so a port missing there has nothing
        // to write.
        const QMap<ushort, CabinetInfo*>* all = m_portGroups.value(it.key(), nullptr);
        if (!all || !it.value())
            continue;
        const int n = all->size();
        QMap<ushort, QList<CabinetInfo*>> portZones;
        bool open = false;
        int start = 0;
        QList<CabinetInfo*> entries;
        for (int i = 0; i < n; ++i) {
            const auto place = static_cast<ushort>(i);
            if (CabinetInfo* changed = it.value()->value(place, nullptr)) {
                if (!open) {
                    open = true;
                    start = i;
                    entries.clear();
                }
                entries.append(changed);
            } else if (open) {
                // Unchanged cabinets bridge a gap while the zone stays small.
                if ((i - start) * entrySize <= ZoneByteLimit) {
                    // May append null if the chain has no cabinet at this place. The entry must
                    // stay, because an entry's index gives its place in the table; the step
                    // builders write default values for it.
                    entries.append(all->value(place, nullptr));
                } else {
                    portZones.insert(static_cast<ushort>(start), entries);
                    open = false;
                }
            }
        }
        // A run that reaches the end of the chain is still open here and would be lost without
        // this.
        if (open)
            portZones.insert(static_cast<ushort>(start), entries);
        if (!portZones.isEmpty())
            zones->insert(it.key(), portZones);
    }
}

// Counts the grid cells that the port's cabinets cover in the load area. It needs the load
// positions from computePortLayout; an unknown port counts 0.
quint32 ScreenDataSender::zoneCount(uchar port) const
{
    const QMap<ushort, CabinetInfo*>* chain = m_portGroups.value(port, nullptr);
    if (!chain)
        return 0;
    const QMap<ushort, QPoint> positions = m_portLoadPositions.value(port);
    const quint32 cell = quint32(m_zoneCellSize);
    const quint32 half = cell / 2;
    quint32 sum = 0;
    for (int i = 0; i < chain->size(); ++i) {
        const CabinetInfo* cabinet = chain->value(static_cast<ushort>(i), nullptr);
        if (!cabinet)
            continue;
        const quint32 x = quint32(positions.value(static_cast<ushort>(i), QPoint(0, 0)).x());
        // Adds the part of x beyond a multiple of 16 to the width. With cells of 128, a cabinet
        // 200 wide and 130 high at x = 40 gives 200 + 8 = 208: one full column and a rest of 80,
        // which is above half a cell and adds two. Three columns by two rows make 6 cells.
        const quint32 s = (cabinet->getWidth() + x % 16) & 0xFFFF;
        quint32 columns = s / cell;
        const quint32 rest = s % cell;
        if (rest >= 1 && rest <= half)
            columns += 1;
        else if (rest > half)
            columns += 2;
        const quint32 rows = cabinet->getHeight() / cell + (cabinet->getHeight() % cell ? 1 : 0);
        sum += columns * rows;
    }
    return sum;
}

// Takes ownership of the packages. If one is null, the others are released and the step fails as a
// whole. An empty list succeeds without queueing anything, so a queued step has at least one
// package, which sendNextStep relies on.
bool ScreenDataSender::addStep(const QString& label, const QList<PackageBase*>& packages)
{
    if (packages.contains(nullptr)) {
        qCWarning(lcHwBridge) << "ScreenDataSender: a package of step" << label << "could not be built";
        for (PackageBase* package : packages)
            PackageBase::clear(package);
        return false;
    }
    if (packages.isEmpty())
        return true;
    // take returns null for a label not yet in the map. An earlier step of the same label is
    // replaced together with its packages.
    if (QList<PackageBase*>* earlier = m_steps.take(label)) {
        for (PackageBase* package : *earlier)
            PackageBase::clear(package);
        delete earlier;
    }
    m_steps.insert(label, new QList<PackageBase*>(packages));
    return true;
}

// The casts cannot cut anything off: validLayout has checked the DVI start and computePortLayout
// the width and height.
bool ScreenDataSender::addDviSteps()
{
    const QString port = m_device->getCommPortName();
    const auto device = static_cast<unsigned char>(m_device->getDeviceID());
    const auto width = static_cast<unsigned short>(m_dviWidth);
    const auto height = static_cast<unsigned short>(m_dviHeight);
    return addStep(LabelDviInfo,
                   {TGProtocolParser::writeDVIWidth(port, device, m_timeout, QStringLiteral("writeDVIWidth"), false,
                                                    width),
                    TGProtocolParser::writeDVIHeight(port, device, m_timeout, QStringLiteral("writeDVIHeight"), false,
                                                     height),
                    TGProtocolParser::writeDVIInfo(port, device, m_timeout, LabelDviInfo, false, width, height,
                                                   static_cast<unsigned short>(m_dviX),
                                                   static_cast<unsigned short>(m_dviY))});
}

// Writes offset and size for the changed ports only. With rotation the size is that of the load
// area, otherwise that of the port's region.
bool ScreenDataSender::addPortDataStep(bool rotate)
{
    const QString portName = m_device->getCommPortName();
    const auto device = static_cast<unsigned char>(m_device->getDeviceID());
    QList<PackageBase*> packages;
    for (auto it = m_portOffsets.cbegin(); it != m_portOffsets.cend(); ++it) {
        if (!m_changedPortGroups.contains(it.key()))
            continue;
        const QSize* size = rotate ? m_portLoadSizes.value(it.key(), nullptr) : m_portSizes.value(it.key(), nullptr);
        TGProtocolParser::PortInfo info;
        info.enabled = true;
        info.x = static_cast<unsigned short>(std::trunc(it.value()->x()));
        info.y = static_cast<unsigned short>(std::trunc(it.value()->y()));
        info.width = size ? static_cast<unsigned short>(size->width()) : 0;
        info.height = size ? static_cast<unsigned short>(size->height()) : 0;
        packages.append(
            TGProtocolParser::writesenderPortData(portName, device, m_timeout, QString(), false, it.key(), info));
    }
    if (rotate) {
        // Unlike the packages above, this one takes the offsets and load sizes of all ports at
        // once, so it is added a single time after the loop.
        packages.append(TGProtocolParser::writesenderPortOffsetDataForRotate(portName, device, m_timeout, QString(),
                                                                             false, m_portOffsets, m_portLoadSizes));
    }
    return addStep(LabelPortData, packages);
}

bool ScreenDataSender::addCardCountStep()
{
    const QString portName = m_device->getCommPortName();
    const auto device = static_cast<unsigned char>(m_device->getDeviceID());
    QList<PackageBase*> packages;
    for (auto it = m_portGroups.cbegin(); it != m_portGroups.cend(); ++it) {
        if (!m_changedPortGroups.contains(it.key()))
            continue;
        // The count is that of the whole chain, even if just one of its cabinets changed.
        packages.append(TGProtocolParser::writeNumberOfCardOrScanBoardInPort(
            portName, device, m_timeout, QStringLiteral("WRITE_SCANBOARD_NUMBER"), false, it.key(),
            TGProtocolParser::CardType_ScanBoard, it.value() ? it.value()->size() : 0));
    }
    return addStep(LabelCardCount, packages);
}

bool ScreenDataSender::addPortRotateEnableStep()
{
    return addStep(LabelPortRotateEnable, {TGProtocolParser::writeSenderPortRotateControl(
                                              m_device->getCommPortName(),
                                              static_cast<unsigned char>(m_device->getDeviceID()), m_timeout,
                                              QStringLiteral("WRITE_PORT_ROTATE_ENABLE"), m_rotatedPorts)});
}

bool ScreenDataSender::addZoneCountStep()
{
    // Covers all ports in use, not just the changed ones, since the counts go out in one package.
    QMap<unsigned char, unsigned short> counts;
    for (auto it = m_portGroups.cbegin(); it != m_portGroups.cend(); ++it) {
        const quint32 count = zoneCount(it.key());
        // Refused here because the cast to 16 bits below would quietly turn 65536 cells into 0.
        if (count > quint32(FieldLimit)) {
            qCWarning(lcHwBridge) << "ScreenDataSender: port" << int(it.key()) << "covers" << count
                                  << "zone cells; the count field holds 65535";
            return false;
        }
        counts.insert(it.key(), static_cast<unsigned short>(count));
    }
    return addStep(LabelZoneCount, {TGProtocolParser::writeEthernetPortZoneCount(
                                       m_device->getCommPortName(),
                                       static_cast<unsigned char>(m_device->getDeviceID()), counts, m_timeout,
                                       QStringLiteral("WRITE_PORT_ZONE_COUNT"), false)});
}

// Writes one package per zone with the corner of each cabinet. The zone's key tells the card at
// which place of the chain the entries start.
bool ScreenDataSender::addDistributeStep(const Zones& zones)
{
    const QString portName = m_device->getCommPortName();
    const auto device = static_cast<unsigned char>(m_device->getDeviceID());
    QList<PackageBase*> packages;
    for (auto port = zones.cbegin(); port != zones.cend(); ++port) {
        // A port with rotated cabinets uses the packed positions of its load area, the others the
        // positions inside their region.
        const bool fromLoadArea = m_rotatedPorts.contains(port.key());
        const QMap<ushort, QPoint> loadPositions = m_portLoadPositions.value(port.key());
        for (auto zone = port.value().cbegin(); zone != port.value().cend(); ++zone) {
            QList<QPoint> points;
            for (const CabinetInfo* cabinet : zone.value()) {
                if (!cabinet)
                    points.append(QPoint(0, 0));
                else if (fromLoadArea)
                    points.append(loadPositions.value(cabinet->getUnConnectID(), QPoint(0, 0)));
                else
                    points.append(QPoint(cabinet->getPositionX(), cabinet->getPositionY()));
            }
            packages.append(TGProtocolParser::writeEthernetPortDistribute(
                portName, device, port.key(), points, m_timeout, QStringLiteral("WRITE_PORT_DISTRIBUTE"), false,
                zone.key()));
        }
    }
    return addStep(LabelDistribute, packages);
}

// Writes angle, centre, position and size per place. The four lists must stay equally long and in
// the same order, as an entry is put together by its index.
bool ScreenDataSender::addScannerBoardRotateStep(const Zones& zones)
{
    const QString portName = m_device->getCommPortName();
    const auto device = static_cast<unsigned char>(m_device->getDeviceID());
    QList<PackageBase*> packages;
    for (auto port = zones.cbegin(); port != zones.cend(); ++port) {
        for (auto zone = port.value().cbegin(); zone != port.value().cend(); ++zone) {
            QList<float> angles;
            // The parser takes lists of pointers, and these vectors own what they point to until
            // the package is built. Each value has its own allocation because a growing vector
            // moves its elements, which would leave pointers to plain elements dangling.
            std::vector<std::unique_ptr<QPointF>> points;
            std::vector<std::unique_ptr<QSize>> ownedSizes;
            QList<QPointF*> centres;
            QList<QPointF*> positions;
            QList<QSize*> sizes;
            for (const CabinetInfo* cabinet : zone.value()) {
                // A place without a cabinet: unturned, at 0, of the default size.
                const QPointF centre = cabinet ? cabinet->getRotationCenter() : QPointF(0, 0);
                const QPointF position = cabinet ? QPointF(cabinet->getPosX(), cabinet->getPosY()) : QPointF(0, 0);
                const QSize size = cabinet ? QSize(int(cabinet->getWidth()), int(cabinet->getHeight()))
                                           : QSize(EmptyEntrySize, EmptyEntrySize);
                angles.append(cabinet ? fieldAngle(cabinet->getRotationAngle()) : 0.0f);
                points.push_back(std::make_unique<QPointF>(centre));
                centres.append(points.back().get());
                points.push_back(std::make_unique<QPointF>(position));
                positions.append(points.back().get());
                ownedSizes.push_back(std::make_unique<QSize>(size));
                sizes.append(ownedSizes.back().get());
            }
            packages.append(TGProtocolParser::writeEthernetPortScannerBoardRotate(
                portName, device, port.key(), &angles, &centres, &positions, &sizes, m_timeout,
                QStringLiteral("WRITE_PORT_SCANNERBOARD_ROTATE"), false, zone.key()));
        }
    }
    return addStep(LabelScannerBoardRotate, packages);
}

bool ScreenDataSender::addRotateEnableStep(bool on)
{
    return addStep(LabelRotateEnable, {TGProtocolParser::writeSenderGlobalRotationControl(
                                          m_device->getCommPortName(),
                                          static_cast<unsigned char>(m_device->getDeviceID()), m_timeout,
                                          QStringLiteral("WRITE_ROTATE_ENABLE"), on)});
}

bool ScreenDataSender::addRotateCalculateStep()
{
    return addStep(LabelRotateCalculate, {TGProtocolParser::writeSenderRecalculateRotate(
                                             m_device->getCommPortName(),
                                             static_cast<unsigned char>(m_device->getDeviceID()), m_timeout,
                                             QStringLiteral("WRITE_ROTATE_CALCULATE"))});
}

#ifdef TESSMATE_MAIN_BUILD
bool ScreenDataSender::addRotateCmdFlagStep()
{
    // One bit per rotated port, with port 0 in the lowest bit: ports 0 and 3 give 1 + 8 = 9.
    unsigned short mask = 0;
    for (uchar port : qAsConst(m_rotatedPorts)) {
        if (port < PortCount)
            mask = static_cast<unsigned short>(mask | (1u << port));
    }
    return addStep(LabelRotateCmdFlag,
                   {TGProtocolParser::writeRotateTpFlag(m_device->getCommPortName(),
                                                        static_cast<unsigned char>(m_device->getDeviceID()),
                                                        m_timeout, LabelRotateCmdFlag, mask)});
}
#endif

// Returns true once the send has begun; the outcome comes through the callback, which may run
// before this returns. After false the callback is not called.
bool ScreenDataSender::start(SoftSpaceResultCallback callback, void* context)
{
    if (!m_prepared || !m_device || !m_proxy || m_started) {
        qCWarning(lcHwBridge)
            << "ScreenDataSender: nothing to start (no prepared device, no server link, or started before)";
        return false;
    }
    m_started = true;
    m_callback = callback;
    m_context = context;
    // Made before the first step, because sendNextStep sends through it without testing it.
    m_lane = new RequestLane(m_proxy, this);
    sendNextStep(); // may report, and the callback may delete this sender
    return true;
}

bool ScreenDataSender::start(ScreenDataSender* sender, SoftSpaceResultCallback callback, void* context)
{
    // A null sender gives false, so the result of a failed creation can be passed on directly.
    return sender && sender->start(callback, context);
}

// Takes the first step off the map and sends all its packages without waiting in between. Called
// by start and then by finishStep each time a step has succeeded; an empty map means the whole
// send is done.
void ScreenDataSender::sendNextStep()
{
    if (m_steps.isEmpty()) {
        report(true, int(CommResults::ok), int(PackageResults::ok), 0);
        return;
    }
    auto first = m_steps.begin();
    m_currentLabel = first.key();
    QList<PackageBase*>* packages = first.value();
    // first is invalid after the erase, so label and list were taken out before it.
    m_steps.erase(first);

    m_inFlight = 0;
    m_stepFailed = false;
    for (int i = 0; i < packages->size(); ++i) {
        PackageBase* package = packages->at(i);
        if (m_stepFailed) {
            PackageBase::clear(package); // the step is lost: its rest is never sent
            continue;
        }
        // The step's label goes on the last package only; the others keep the tags they were built
        // with.
        if (i == packages->size() - 1)
            package->setTag(m_currentLabel);
        // The reply handler captures this sender, so it must not run after the sender is gone.
        // Only accepted packages are counted as in flight.
        if (m_lane->send(package, [this](const RequestReply& reply) { onCompleteRequest(reply); })) {
            ++m_inFlight;
            continue;
        }
        qCWarning(lcHwBridge) << "ScreenDataSender: the server link refused package" << i << "of step"
                              << m_currentLabel;
        // A refusal does not end the step at once if earlier packages are on their way: their
        // replies are awaited first, then the failure is reported.
        recordFailure(int(CommResults::ok), int(PackageResults::sendError), 0);
    }
    // Frees the list only; its packages were handed to the lane or cleared above.
    delete packages;
    // A step of which nothing went out ends here and now.
    if (m_inFlight == 0)
        finishStep();
}

// Keeps the codes until the step's last reply is in, as finishStep reports them only then.
void ScreenDataSender::recordFailure(int commResult, int packageResult, int ackCode)
{
    // The first failure of a step is the one reported.
    if (m_stepFailed)
        return;
    m_stepFailed = true;
    m_failComm = commResult;
    m_failPackage = packageResult;
    m_failAck = ackCode;
}

void ScreenDataSender::onCompleteRequest(const RequestReply& reply)
{
    // A refused package was counted as the step's failure when it was sent,
    // and never was in flight.
    if (reply.kind == RequestReply::Kind::Refused)
        return;
    if (reply.completed() && !reply.package->isPackageSuccess() && !m_stepFailed) {
        recordFailure(int(reply.comm), int(reply.pack), int(reply.ack));
        qCWarning(lcHwBridge) << "ScreenDataSender: step" << m_currentLabel << "failed at" << reply.package->getTag()
                              << "comm" << m_failComm << "package" << m_failPackage << "ack" << m_failAck;
    } else if (reply.kind == RequestReply::Kind::TimedOut && !m_stepFailed) {
        recordFailure(int(reply.comm), int(reply.pack), int(reply.ack));
        qCWarning(lcHwBridge) << "ScreenDataSender: step" << m_currentLabel << "got no reply in time at"
                              << reply.tag;
    }
    // Runs for good and failed replies alike, because the step ends with its last reply and not
    // with its first failure. The callback may delete this sender in finishStep, so no member may
    // be touched afterwards.
    if (--m_inFlight == 0)
        finishStep();
}

// After a failure the remaining steps stay unsent in m_steps and are released by clearData.
void ScreenDataSender::finishStep()
{
    if (m_stepFailed)
        report(false, m_failComm, m_failPackage, m_failAck);
    else
        sendNextStep();
}

void ScreenDataSender::report(bool success, int commResult, int packageResult, int ackCode)
{
    // Guards against a second result, and so against a second call into a callback whose context
    // may be gone.
    if (m_finished)
        return;
    m_finished = true;
    // Done before the callback, so that a new send started from there already compares with this
    // layout. After a failure the old reference stays, and the changes are found again next time.
    if (success)
        storeReference();
    // Callback and context are moved to locals and cleared first, so the call itself needs nothing
    // from the members.
    const SoftSpaceResultCallback callback = m_callback;
    void* const context = m_context;
    m_callback = nullptr;
    m_context = nullptr;
    HardwareOperResultEventArgs result;
    result.isSuccess = success;
    result.commResult = commResult;
    result.packageResult = packageResult;
    result.ackCode = ackCode;
    result.spareFlag = false;
    if (callback)
        callback(this, &result, context); // may delete this sender: nothing follows
}

// Stores the untouched copies and the DVI start that was sent with them, so that both describe the
// same layout.
void ScreenDataSender::storeReference()
{
    ChangeCabinetManager* manager = ChangeCabinetManager::getInstance();
    manager->setDeviceCabinets(m_device, m_reference);
    manager->setDeviceOffset(m_device, m_dviX, m_dviY);
}

// The groups point to cabinets, so the lists and the groups must change hands together. A new
// member that prepare fills has to be added here, or it is lost with the draft.
void ScreenDataSender::takeStateFrom(ScreenDataSender& other)
{
    std::swap(m_device, other.m_device);
    std::swap(m_cabinets, other.m_cabinets);
    std::swap(m_reference, other.m_reference);
    std::swap(m_dviX, other.m_dviX);
    std::swap(m_dviY, other.m_dviY);
    std::swap(m_dviWidth, other.m_dviWidth);
    std::swap(m_dviHeight, other.m_dviHeight);
    std::swap(m_portGroups, other.m_portGroups);
    std::swap(m_changedPortGroups, other.m_changedPortGroups);
    std::swap(m_portOffsets, other.m_portOffsets);
    std::swap(m_portSizes, other.m_portSizes);
    std::swap(m_portLoadPositions, other.m_portLoadPositions);
    std::swap(m_portLoadSizes, other.m_portLoadSizes);
    std::swap(m_rotatedPorts, other.m_rotatedPorts);
    std::swap(m_rotationSupported, other.m_rotationSupported);
    std::swap(m_steps, other.m_steps);
    std::swap(m_prepared, other.m_prepared);
}

void ScreenDataSender::clearData()
{
    // The cabinets are freed through these two lists alone; the port groups refer to them without
    // owning them.
    qDeleteAll(m_cabinets);
    m_cabinets.clear();
    qDeleteAll(m_reference);
    m_reference.clear();
    // The changed groups and the full groups are separate maps, even for a full write, so both
    // have to be released.
    CommonFunction::deleteCabinetGroupByPort(m_changedPortGroups);
    CommonFunction::deleteCabinetGroupByPort(m_portGroups);
    clearSteps();
    qDeleteAll(m_portOffsets);
    m_portOffsets.clear();
    qDeleteAll(m_portSizes);
    m_portSizes.clear();
    qDeleteAll(m_portLoadSizes);
    m_portLoadSizes.clear();
    m_portLoadPositions.clear();
    m_rotatedPorts.clear();
    m_prepared = false;
}

// For steps that are still queued. sendNextStep removes a step from the map before sending it, so
// packages on their way are not cleared here.
void ScreenDataSender::clearSteps()
{
    for (QList<PackageBase*>* packages : qAsConst(m_steps)) {
        for (PackageBase* package : *packages)
            PackageBase::clear(package);
        delete packages;
    }
    m_steps.clear();
}
