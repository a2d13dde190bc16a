// The serialiser's XML form: the input is loaded into a record (nested
// records and lists through the factory), saved, and the saved text loaded
// into a fresh record again. The record named by the root element is also
// created through the factory, as the loaders of whole files do.
#include "FuzzRecords.h"
#include "FuzzSupport.h"

#include "SerializeToXML.h"

#include <QTemporaryDir>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir folder;
    static const QString file = folder.filePath(QStringLiteral("record.xml"));
    const Serializer::ObjectFactory factory = fuzz::recordFactory();
    const QByteArray xml(reinterpret_cast<const char*>(data), int(size));

    SerializeToXML serializer;
    FuzzRecord record;
    if (!serializer.loadXml(&record, xml, factory))
        return 0;
    if (!serializer.saveXml(&record, file))
        return 0;
    serializer.appendXmlNamed(record.m_leaf, file);
    FuzzRecord again;
    serializer.loadXml(&again, file, factory);
    std::unique_ptr<QObject> created(serializer.loadXml(file, factory));
    return 0;
}
