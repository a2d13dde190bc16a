/*
 * Splits a screen of equal cabinets into device blocks and output-port regions, and creates the
 * positioned cabinet records. plan() does the arithmetic: it checks the request, sizes the blocks
 * from the device and port limits and lists the region of each port it uses. The two wired
 * builders pass these regions to createCabinetGrid(), which walks the cells in wiring order; the
 * unwired builder skips the planning and lays out one grid. A refusal leaves its reason in
 * lastError(), a shortage of ports its size in missingCabinetCount(); the next build or plan call
 * resets both.
 */
#include "CabinetGridBuilder.h"

#include "AppConstants.h"
#include "CabinetData.h"
#include "CabinetInfo.h"
#include "DeviceBaseInfo.h"
#include "DeviceCapability.h"
#include "EditorLog.h"

#include <algorithm>
#include <limits>

namespace {

// Pixels one output port carries.
const double kCoaxialPortPixels = 2070000.0;
const double kNetPortPixels = 659722.1875;
// Device indexes and port indexes are signed bytes.
const int kMaxDeviceBlocks = 127;
const int kMaxPorts = 127;

// Rounds up for a positive b: 10 / 4 gives 3, 8 / 4 gives 2. Division already truncates a negative
// a towards zero, which is upwards, so only a positive a gets the extra one.
int ceilDiv(int a, int b)
{
    return a / b + (a % b != 0 && a > 0 ? 1 : 0);
}

} // namespace

CabinetGridBuilder::CabinetGridBuilder(const QMap<int, DeviceCapability*>& capabilities)
    : m_capabilities(new QMap<int, DeviceCapability*>)
{
    for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it) {
        // Null entries are left out, so a null from the lookup in plan() can only mean an unknown
        // model.
        if (!it.value()) {
            continue;
        }
        auto* copy = new DeviceCapability;
        *copy = *it.value();
        m_capabilities->insert(it.key(), copy);
    }
}

CabinetGridBuilder::~CabinetGridBuilder()
{
    clearCapabilities();
    delete m_capabilities;
}

// Lists the cells as a snake: each run starts beside the cell where the one before it ended, so
// consecutive cells always touch. Pattern 0 over 3 columns and 2 rows gives (0,0) (1,0) (2,0)
// (2,1) (1,1) (0,1). A pattern outside 0 to 7 or an empty grid gives an empty list.
QList<QPoint> CabinetGridBuilder::cellOrder(int columns, int rows, int pattern)
{
    QList<QPoint> cells;
    if (pattern < 0 || pattern > 7 || columns < 1 || rows < 1) {
        return cells;
    }
    // Per pattern: runs along rows?, first run left to right (rows) or top
    // to bottom (columns)?, runs advance downwards (rows) or rightwards
    // (columns)?
    struct Walk
    {
        bool rowWise;
        bool firstForward;
        bool advanceForward;
    };
    // Even patterns run along rows and odd ones along columns. The wired builders choose
    // columnWise by the same split, so a change to rowWise here has to be made there too.
    static const Walk walks[8] = {
        {true, true, true},    // 0 top-left, rightwards, downwards
        {false, true, false},  // 1 top-right, down the column, leftwards
        {true, false, false},  // 2 bottom-right, leftwards, upwards
        {false, false, true},  // 3 bottom-left, up the column, rightwards
        {true, false, true},   // 4 top-right, leftwards, downwards
        {false, true, true},   // 5 top-left, down the column, rightwards
        {true, true, false},   // 6 bottom-left, rightwards, upwards
        {false, false, false}, // 7 bottom-right, up the column, leftwards
    };
    const Walk walk = walks[pattern];
    const int runs = walk.rowWise ? rows : columns;
    const int length = walk.rowWise ? columns : rows;
    cells.reserve(runs * length);
    for (int run = 0; run < runs; ++run) {
        const int line = walk.advanceForward ? run : runs - 1 - run;
        // Even runs keep the direction of the first run, odd runs reverse it. Pattern 4 has
        // firstForward false, so run 0 goes right to left and run 1 left to right.
        const bool forward = (run % 2 == 0) == walk.firstForward;
        for (int step = 0; step < length; ++step) {
            const int along = forward ? step : length - 1 - step;
            cells.append(walk.rowWise ? QPoint(along, line) : QPoint(line, along));
        }
    }
    return cells;
}

// A 128 by 256 cabinet C of factory F gives F_C_128x256.rcfgx in the cabinets folder; a null
// cabinet gives an empty string.
QString CabinetGridBuilder::cabinetConfigPath(const CabinetData* cabinet)
{
    if (!cabinet) {
        return QString();
    }
    return AppConstants::CabinetsFolder + QLatin1Char('/')
        + QStringLiteral("%1_%2_%3x%4.rcfgx")
              .arg(cabinet->getFactory(), cabinet->getCabinet())
              .arg(cabinet->getWidth())
              .arg(cabinet->getheight());
}

// Appends one new record per cell, in walk order, with x0, y0 as the top-left corner of the grid.
// The records are created with a null parent and reach the caller through the list.
void CabinetGridBuilder::createCabinetGrid(const CabinetData* cabinet, int rows, int columns, signed char portId,
                                           bool numbering, int pattern, int x0, int y0, DeviceBaseInfo* device,
                                           QList<CabinetInfo*>& cabinets)
{
    if (!cabinet || rows < 1 || columns < 1) {
        return;
    }
    // Callers pass -1 where there is no wiring; the cells then come in the order of pattern 0,
    // because cellOrder() would return none for -1.
    const QList<QPoint> cells = cellOrder(columns, rows, pattern >= 0 && pattern <= 7 ? pattern : 0);
    const int width = cabinet->getWidth();
    const int height = cabinet->getheight();
    const QString path = cabinetConfigPath(cabinet);
    // Starts at 0 on each call, and the wired builders call once per port region, so the numbers
    // count the cabinets along one port.
    unsigned short connect = 0;
    cabinets.reserve(cabinets.size() + cells.size());
    for (const QPoint& cell : cells) {
        auto* info = new CabinetInfo(nullptr);
        // With x0 = 100 and 128 pixel cabinets, cell (2, 1) gets x = 100 + 2 * 128 = 356.
        info->setPositionX(static_cast<double>(x0 + cell.x() * width));
        info->setPositionY(static_cast<double>(y0 + cell.y() * height));
        info->setWidth(static_cast<unsigned int>(width));
        info->setHeight(static_cast<unsigned int>(height));
        info->setPortID(portId);
        info->setFactory(cabinet->getFactory());
        info->setCabinetName(cabinet->getCabinet());
        info->setCabinetConfigPath(path);
        info->setCabinetweight(cabinet->getcabinetweight());
        info->setCabinetpower(cabinet->getcabinetpower());
        info->setCabinetPointspace(cabinet->getcabinetPointspace());
        info->setCabinetVoltage(cabinet->getcabinetVoltage());
        info->setCabinetHsize(cabinet->getcabinetHsize());
        info->setCabinetsize(cabinet->getcabinetsize());
        if (numbering) {
            info->setUnConnectID(connect++);
        }
        if (device) {
            info->setDeviceinfo(device);
        }
        cabinets.append(info);
    }
}

bool CabinetGridBuilder::buildUnwiredGrid(const CabinetData* cabinet, int columns, int rows,
                                          QList<CabinetInfo*>& cabinets)
{
    m_lastError.clear();
    m_missing = 0;
    if (!cabinet) {
        return refuse(tr("没有选择箱体类型。"));
    }
    if (cabinet->getWidth() <= 0 || cabinet->getheight() <= 0) {
        return refuse(tr("箱体尺寸 %1x%2 无效。").arg(cabinet->getWidth()).arg(cabinet->getheight()));
    }
    if (columns < 1 || rows < 1) {
        return refuse(tr("箱体列数和行数 %1x%2 无效。").arg(columns).arg(rows));
    }
    // Port -1, no numbering and no device mark the cabinets as unwired. They are added to what the
    // list already holds, while the wired builders empty it first.
    createCabinetGrid(cabinet, rows, columns, -1, false, -1, kOrigin, kOrigin, nullptr, cabinets);
    return true;
}

bool CabinetGridBuilder::buildGridForDevices(const CabinetData* cabinet, const QList<DeviceBaseInfo*>& devices,
                                             int coaxial, int columns, int rows, int pattern,
                                             QList<CabinetInfo*>& cabinets, bool* notEnoughDevices,
                                             int maxDeviceWidth, int maxDeviceHeight)
{
    // Only the pointers are dropped; records listed here before are not deleted.
    cabinets.clear();
    m_lastError.clear();
    m_missing = 0;
    if (!cabinet) {
        return refuse(tr("没有选择箱体类型。"));
    }
    if (pattern == -1) {
        return refuse(tr("没有选择连线方式。"));
    }
    const DeviceBaseInfo* first = devices.isEmpty() ? nullptr : devices.first();
    // The whole plan uses the model of the first device; an empty list or a null first entry looks
    // up model 0.
    const int model = first ? first->getDevModelID() : 0;
    QList<DeviceBaseInfo*> generated;
    QList<PortRegion> regions;
    const bool columnWise = pattern != 0 && pattern != 2 && pattern != 4 && pattern != 6;
    if (!plan(columnWise, model, coaxial, cabinet->getWidth(), cabinet->getheight(), columns, rows, generated, regions,
              maxDeviceWidth, maxDeviceHeight)) {
        // Nothing to free here: plan() refuses before it creates its first device, so generated is
        // still empty.
        return false;
    }
    // The flag is only ever raised, so the caller has to set it to false beforehand.
    if (devices.size() < generated.size() && notEnoughDevices) {
        *notEnoughDevices = true;
    }
    for (const PortRegion& region : qAsConst(regions)) {
        DeviceBaseInfo* known = nullptr;
        for (DeviceBaseInfo* device : devices) {
            // Planned and given devices are matched by device ID, not by their place in the list.
            if (device && device->getDeviceID() == region.deviceNumber) {
                known = device;
                break;
            }
        }
        // A region whose device was not given still gets its cabinets, with port and connect
        // numbers, but without a device and in the order of pattern 0.
        createCabinetGrid(cabinet, region.rows, region.columns, static_cast<signed char>(region.portIndex), true,
                          known ? pattern : -1, kOrigin + region.x, kOrigin + region.y, known, cabinets);
    }
    // The planned devices served only for counting. The device pointers in the regions dangle from
    // here on, which is why the loop above passes known instead of region.device.
    qDeleteAll(generated);
    return true;
}

// Unlike buildGridForDevices(), this keeps the planned devices: they are set on the cabinets and
// returned in generatedDevices for the caller to own.
bool CabinetGridBuilder::buildGridForModel(const CabinetData* cabinet, int modelId, int coaxial, int columns,
                                           int rows, int pattern, QList<CabinetInfo*>& cabinets,
                                           QList<DeviceBaseInfo*>& generatedDevices, int maxDeviceWidth,
                                           int maxDeviceHeight)
{
    cabinets.clear();
    generatedDevices.clear();
    m_lastError.clear();
    m_missing = 0;
    if (!cabinet) {
        return refuse(tr("没有选择箱体类型。"));
    }
    if (pattern == -1) {
        return refuse(tr("没有选择连线方式。"));
    }
    QList<PortRegion> regions;
    const bool columnWise = pattern != 0 && pattern != 2 && pattern != 4 && pattern != 6;
    if (!plan(columnWise, modelId, coaxial, cabinet->getWidth(), cabinet->getheight(), columns, rows,
              generatedDevices, regions, maxDeviceWidth, maxDeviceHeight)) {
        return false;
    }
    for (const PortRegion& region : qAsConst(regions)) {
        qCDebug(lcEditor) << "Screen:Port:  " << region.portIndex;
        createCabinetGrid(cabinet, region.rows, region.columns, static_cast<signed char>(region.portIndex), true,
                          pattern, kOrigin + region.x, kOrigin + region.y, region.device, cabinets);
    }
    return true;
}

// Plans ports that take whole columns, without creating cabinets. Both lists are appended to, not
// cleared, and each region points to a device in the devices list, so the regions must not outlive
// it.
bool CabinetGridBuilder::planColumnPorts(int modelId, int coaxial, int cabinetWidth, int cabinetHeight, int columns,
                                         int rows, QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions,
                                         int maxDeviceWidth, int maxDeviceHeight)
{
    m_lastError.clear();
    m_missing = 0;
    return plan(true, modelId, coaxial, cabinetWidth, cabinetHeight, columns, rows, devices, regions,
                maxDeviceWidth, maxDeviceHeight);
}

bool CabinetGridBuilder::planRowPorts(int modelId, int coaxial, int cabinetWidth, int cabinetHeight, int columns,
                                      int rows, QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions,
                                      int maxDeviceWidth, int maxDeviceHeight)
{
    m_lastError.clear();
    m_missing = 0;
    return plan(false, modelId, coaxial, cabinetWidth, cabinetHeight, columns, rows, devices, regions,
                maxDeviceWidth, maxDeviceHeight);
}

void CabinetGridBuilder::clearCapabilities()
{
    qDeleteAll(*m_capabilities);
    // The builder stays usable after this call, so the deleted pointers must leave the map; each
    // later plan is then refused as an unknown model.
    m_capabilities->clear();
}

QString CabinetGridBuilder::lastError() const
{
    return m_lastError;
}

// Also 0 after a refusal, so the result of the build call has to be checked first.
int CabinetGridBuilder::missingCabinetCount() const
{
    return m_missing;
}

// All refusals come before the loop that creates devices, so a false result leaves both lists
// untouched. A screen with too few ports is not refused: the cabinets that fit are planned and the
// rest are counted in m_missing.
bool CabinetGridBuilder::plan(bool columnWise, int modelId, int coaxial, int cabinetWidth, int cabinetHeight,
                              int columns, int rows, QList<DeviceBaseInfo*>& devices, QList<PortRegion>& regions,
                              int maxDeviceWidth, int maxDeviceHeight)
{
    const DeviceCapability* capability = m_capabilities->value(modelId, nullptr);
    if (!capability) {
        return refuse(tr("未知的设备型号 %1。").arg(modelId));
    }
    const sendProperty* send = capability->m_sendProperty;
    if (!send) {
        return refuse(tr("设备型号 %1 没有发送口描述。").arg(modelId));
    }
    if (cabinetWidth <= 0 || cabinetHeight <= 0) {
        return refuse(tr("箱体尺寸 %1x%2 无效。").arg(cabinetWidth).arg(cabinetHeight));
    }
    if (columns < 1 || rows < 1) {
        return refuse(tr("箱体列数和行数 %1x%2 无效。").arg(columns).arg(rows));
    }
    // Offsets of the regions are ints in pixels.
    if (qint64(columns) * cabinetWidth > std::numeric_limits<int>::max() / 2
        || qint64(rows) * cabinetHeight > std::numeric_limits<int>::max() / 2) {
        return refuse(tr("屏体 %1x%2 过大。").arg(columns).arg(rows));
    }
    const int ports = send->EnableCoaxial ? send->getCoaxialCount() : send->getNetCount();
    if (ports <= 0 || ports > kMaxPorts) {
        return refuse(tr("设备型号 %1 的输出口数 %2 无效。").arg(modelId).arg(ports));
    }
    // Whole cabinets per device in each direction. A limit of zero or less counts as 0 and is
    // refused below, which also keeps the divisions by mc and mr valid.
    const int mc = maxDeviceWidth > 0 ? maxDeviceWidth / cabinetWidth : 0;
    const int mr = maxDeviceHeight > 0 ? maxDeviceHeight / cabinetHeight : 0;
    if (mc == 0 || mr == 0) {
        return refuse(tr("箱体 %1x%2 超出设备最大带载 %3x%4。")
                          .arg(cabinetWidth)
                          .arg(cabinetHeight)
                          .arg(maxDeviceWidth)
                          .arg(maxDeviceHeight));
    }
    const double portPixels = coaxial == 1 ? kCoaxialPortPixels : kNetPortPixels;
    // Rounded down, as a port carries whole cabinets only: for 128 by 128 cabinets a net port
    // gives 659722.1875 / 16384 = 40.
    const int perPort = static_cast<int>(portPixels / (double(cabinetWidth) * double(cabinetHeight)));
    if (perPort == 0) {
        return refuse(tr("一个箱体 %1x%2 超出一个输出口的带载。").arg(cabinetWidth).arg(cabinetHeight));
    }
    const int nx = ceilDiv(columns, mc);
    const int ny = ceilDiv(rows, mr);
    if (qint64(nx) * ny > kMaxDeviceBlocks) {
        return refuse(tr("屏体需要 %1 台设备，超过上限 %2。").arg(qint64(nx) * ny).arg(kMaxDeviceBlocks));
    }

    // The across size of a device block (rows of a column-wise block,
    // columns of a row-wise one) and the along size (the other one).
    const int total = columnWise ? rows : columns;
    const int blocksAcross = columnWise ? ny : nx;
    const int maxAcross = columnWise ? mr : mc;
    // Spreads the lines over the blocks instead of filling the first ones to the limit: 9 rows
    // with a limit of 8 need 2 blocks and get 5 and 4 rows, not 8 and 1.
    int across = maxAcross;
    if (maxAcross > total / blocksAcross) {
        across = total / blocksAcross == 0 ? total : ceilDiv(total, blocksAcross);
    }
    // A port takes whole lines (columns or rows) of its block; one that
    // cannot carry a single line would give overlapping regions.
    const int linesPerPort = perPort / across;
    if (linesPerPort < 1) {
        return refuse(columnWise ? tr("一个输出口带不下一整列 %1 个箱体，请减小设备最大带载高度。").arg(across)
                                 : tr("一个输出口带不下一整行 %1 个箱体，请减小设备最大带载宽度。").arg(across));
    }
    // The load in whole lines, which may be less than perPort: with 40 cabinets per port and 7
    // across, a port takes 5 lines, so 35 cabinets.
    const int portLoad = across * linesPerPort;
    const int step = linesPerPort;
    const int alongTotal = columnWise ? columns : rows;
    const int blocksAlong = columnWise ? nx : ny;
    const int maxAlong = columnWise ? mc : mr;
    int along = 0;
    if (maxAlong <= alongTotal / blocksAlong) {
        along = maxAlong;
    } else if (alongTotal / blocksAlong == 0) {
        along = maxAlong > alongTotal ? alongTotal + 1 : alongTotal;
    } else {
        // Stays within the limit, since maxAlong is above the quotient here. It can exceed the
        // screen: 8 columns with a limit of 10 give 9, and the cut at the screen's edge in the
        // port loop takes off the excess.
        along = alongTotal / blocksAlong + 1;
    }

    qint64 placed = 0;
    // Column-wise: column blocks outside, row blocks inside; row-wise the
    // other way round. a counts along-blocks, b across-blocks.
    for (int a = 0; a < blocksAlong; ++a) {
        for (int b = 0; b < blocksAcross; ++b) {
            const int i = columnWise ? a : b; // column block
            const int j = columnWise ? b : a; // row block
            // Numbers run left to right, then down, whichever loop is outside: with nx = 3, column
            // 1 of row 1 is device 4. A column-wise plan of several rows and columns therefore
            // does not list its devices in number order.
            const int deviceNumber = j * nx + i;
            const int remaining = alongTotal - a * along;
            // The smallest of three counts: ports to fill the block, ports the device has, ports
            // for the lines left on the screen. A block 12 along and 8 across with 5 lines per
            // port needs 96 / 40, rounded up to 3; a device with 2 ports leaves 2 lines, or 16
            // cabinets, unplaced.
            const int used = std::min({ceilDiv(along * across, portLoad), ports, ceilDiv(remaining, step)});
            auto* device = new DeviceBaseInfo;
            device->setDevModelID(modelId);
            device->setPortCount(static_cast<unsigned char>(ports));
            device->setDeviceID(static_cast<signed char>(deviceNumber));
            device->setCommPortName(QStringLiteral("A1"));
            // The last block across takes what is left: 9 rows in blocks of 5 give it 4.
            const int acrossHere = std::min(across, total - b * across);
            for (int k = 0; k < used; ++k) {
                const int first = k * portLoad / across;
                int lines = step;
                if ((k + 1) * step > along) {
                    // The last port gets the rest of the block: 12 lines at 5 per port start at 0,
                    // 5 and 10, and the third port takes 2.
                    lines = along - first;
                }
                // Never past the screen's edge (a step is only shortened, never lengthened).
                lines = std::min(lines, alongTotal - (a * along + first));
                if (lines <= 0 || acrossHere <= 0) {
                    continue;
                }
                PortRegion region;
                region.deviceNumber = deviceNumber;
                region.portIndex = k;
                region.device = device;
                // The same value as first, widened so that the products with the cabinet size are
                // computed in 64 bits.
                const qint64 offset = qint64(k) * portLoad / across;
                if (columnWise) {
                    region.rows = acrossHere;
                    region.columns = lines;
                    region.x = static_cast<int>(qint64(cabinetWidth) * i * along + offset * cabinetWidth);
                    region.y = cabinetHeight * j * across;
                } else {
                    region.rows = lines;
                    region.columns = acrossHere;
                    region.x = cabinetWidth * across * i;
                    region.y = static_cast<int>(qint64(cabinetHeight) * j * along + offset * cabinetHeight);
                }
                placed += qint64(region.rows) * region.columns;
                regions.append(region);
            }
            devices.append(device);
        }
    }
    // Whatever no region covers is missing; the regions never overlap, so the plain sum in placed
    // is enough.
    m_missing = static_cast<int>(qint64(columns) * rows - placed);
    if (m_missing > 0) {
        qCWarning(lcEditor) << "grid builder:" << m_missing << "cabinets need more ports than the devices have";
    }
    return true;
}

// Returns false so that a check can store its reason and leave in one statement.
bool CabinetGridBuilder::refuse(const QString& reason)
{
    m_lastError = reason;
    return false;
}
