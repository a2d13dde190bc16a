#include "ScreenModelDataSet.h"

#include "RecordFactories.h"
#include "RecordLists.h"
#include "RecordRelinker.h"
#include "StatusModelNames.h"

#include "SerializeToJson.h"

ScreenModelDataSet::ScreenModelDataSet()
    : QObject(nullptr)
    , m_record(new ScreenModelData)
{
    m_record->setObjectName(SCREEN_DATA_MODEL_NAME);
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
    QByteArray bytes;
    QObject root;
    m_record->prepareForSerializeData(&root);
    SerializeToJson::saveJson(&root, bytes, QJsonDocument::Compact);
    m_record->setParent(nullptr);
    return bytes;
}

void ScreenModelDataSet::deserializeData(const QByteArray& text)
{
    ScreenModelData reading;
    // The statistics come back too: a data set restores what it wrote.
    Serializer::ObjectFactory factory = RecordFactories::screens(SCREEN_DATA_MODEL_NAME);
    factory.insert(QStringLiteral("MonitorStatisticsModelData"), RecordFactories::creator<MonitorStatisticsModelData>());
    SerializeToJson::loadJson(&reading, text, factory);
    QList<ScreenUnitModelData*> screens;
    for (ScreenUnitModelData* screen : RecordRelinker::find<ScreenUnitModelData>(&reading, QStringLiteral("ScreenUnitModelData"))) {
        QList<CabinetInScreenModelData*> cabinets;
        for (CabinetInScreenModelData* cabinet :
             RecordRelinker::find<CabinetInScreenModelData>(screen, QStringLiteral("CabinetInScreenModelData"))) {
            for (StatusModelDataSet* set : RecordRelinker::find<StatusModelDataSet>(cabinet, QStringLiteral("StatusModelDataSet"))) {
                RecordRelinker::cabinetSet(set);
                cabinet->setMonitorDataModel(set);
            }
            cabinets.append(cabinet);
        }
        QList<CabinetInScreenModelData*> copies = RecordLists::copies(cabinets);
        screen->setListModelScanCardUnion(copies);
        screen->setListMonitorStatisticsModelData(RecordLists::copies(RecordRelinker::find<MonitorStatisticsModelData>(
                                                      screen, QStringLiteral("MonitorStatisticsModelData"))),
                                                  false);
        screens.append(screen);
    }
    QList<ScreenUnitModelData*> copies = RecordLists::copies(screens);
    reading.setListScreenUnitModelData(copies, false);
    *m_record = reading;
}
