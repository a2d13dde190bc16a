/*
 * Turns the owned screens record into JSON text and back. Writing lends the record to a temporary
 * root object. Reading fills a separate record from the text, relinks the objects it left in the
 * tree into the typed lists, and then assigns the values to the held record. The record object
 * itself therefore stays the same across a read.
 */
#include "ScreenModelDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "RecordText.h"
#include "StatusModelNames.h"

namespace {

// The screens, their cabinets' value sets and their statistics into the
// typed members of the record read.
void relinkScreens(ScreenModelData* reading)
{
    // Works from the inside out: value sets into cabinets, then cabinets and statistics into
    // screens, then screens into the record.
    QList<ScreenUnitModelData*> screens;
    for (ScreenUnitModelData* screen : RecordRelinker::find<ScreenUnitModelData>(reading, QStringLiteral("ScreenUnitModelData"))) {
        QList<CabinetInScreenModelData*> cabinets;
        for (CabinetInScreenModelData* cabinet :
             RecordRelinker::find<CabinetInScreenModelData>(screen, QStringLiteral("CabinetInScreenModelData"))) {
            for (StatusModelDataSet* set : RecordRelinker::find<StatusModelDataSet>(cabinet, QStringLiteral("StatusModelDataSet"))) {
                RecordRelinker::cabinetSet(set, set);
                cabinet->setMonitorDataModel(set);
            }
            cabinets.append(cabinet);
        }
        // The setter deletes the records it is given and needs a named list to empty, so it gets
        // copies and not the cabinets found in the tree.
        QList<CabinetInScreenModelData*> copies = RecordLists::copies(cabinets);
        screen->setListModelScanCardUnion(copies);
        screen->setListMonitorStatisticsModelData(RecordLists::copies(RecordRelinker::find<MonitorStatisticsModelData>(
                                                      screen, QStringLiteral("MonitorStatisticsModelData"))),
                                                  false);
        screens.append(screen);
    }
    // Assigning a screen copies its member lists, not its QObject children, so the screens are
    // copied only after their lists have been filled.
    QList<ScreenUnitModelData*> copies = RecordLists::copies(screens);
    reading->setListScreenUnitModelData(copies, false);
}

} // namespace

ScreenModelDataSet::ScreenModelDataSet()
    : QObject(nullptr)
    , m_record(RecordText::named<ScreenModelData>(SCREEN_DATA_MODEL_NAME))
{
}

ScreenModelDataSet::ScreenModelDataSet(const ScreenModelDataSet& other)
    : ScreenModelDataSet()
{
    *this = other;
}

ScreenModelDataSet::~ScreenModelDataSet()
{
    delete m_record;
    m_record = nullptr;
}

ScreenModelDataSet& ScreenModelDataSet::operator=(const ScreenModelDataSet& other)
{
    if (this != &other)
        *m_record = *other.m_record;
    return *this;
}

void ScreenModelDataSet::setscreenData(ScreenModelData* record)
{
    RecordLists::replaceOwned(m_record, record);
}

QByteArray ScreenModelDataSet::serializeData()
{
    return RecordText::lent(m_record);
}

void ScreenModelDataSet::deserializeData(const QByteArray& text)
{
    // The statistics come back too: a data set restores what it wrote.
    Serializer::ObjectFactory factory = RecordFactories::screens(SCREEN_DATA_MODEL_NAME);
    // The factory must know this class name for the reading to create the statistics that
    // relinkScreens looks for.
    factory.insert(QStringLiteral("MonitorStatisticsModelData"), RecordFactories::creator<MonitorStatisticsModelData>());
    RecordText::read(m_record, text, factory, relinkScreens);
}
