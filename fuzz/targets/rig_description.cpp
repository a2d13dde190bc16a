// The rig description file: JSON text through the description's reader
// and checker. Blob files named in it are not opened (no folder is given,
// so relative names are refused).
#include "FuzzSupport.h"

#include "RigDescription.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytesOf(data, size), &error);
    if (!document.isObject())
        return 0;
    RigDescription description;
    QString why;
    if (RigDescription::fromJson(document.object(), QString(), &description, &why)) {
        for (int i = 0; i < description.ports.size(); ++i)
            description.portIndex(description.ports.at(i).name);
    }
    return 0;
}
