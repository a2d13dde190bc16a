// The serialiser's JSON form: the input is loaded into a record (nested
// records and lists through the factory), saved, and the saved text loaded
// into a fresh record again.
#include "FuzzRecords.h"
#include "FuzzSupport.h"

#include "SerializeToJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    const Serializer::ObjectFactory factory = fuzz::recordFactory();
    const QByteArray json(reinterpret_cast<const char*>(data), int(size));

    FuzzRecord record;
    if (!SerializeToJson::loadJson(&record, json, factory))
        return 0;
    QByteArray saved;
    if (!SerializeToJson::saveJson(&record, saved))
        return 0;
    FuzzRecord again;
    SerializeToJson::loadJson(&again, saved, factory);
    return 0;
}
