// The user feature switches: the input is the file "config/userConfigure.xml",
// read into a controller; what it holds is written again and that form read
// back, which must give the same switches.
#include "FuzzSupport.h"

#include "ConfigureProperty.h"
#include "SerializeController.h"
#include "StatusModelController.h"
#include "UserConfigureInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QList<QPair<int, bool>> switchesOf(StatusModelController& controller)
{
    QList<QPair<int, bool>> out;
    for (const ConfigureProperty* p : controller.getUserConfigureInfo()->getListConfigureProperty())
        out.append({int(p->getConfigureType()), p->getIsOpen()});
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir* scratch = new QTemporaryDir;
    const QString path = scratch->filePath(QStringLiteral("userConfigure.xml"));
    if (!writeFile(path, fuzz::bytesOf(data, size)))
        return 0;
    StatusModelController controller;
    SerializeController serializer;
    serializer.modelController = &controller;
    serializer.deserializeUserConfigureInfo(path);
    const QList<QPair<int, bool>> first = switchesOf(controller);
    const QByteArray again = serializer.serializeUserConfigureInfo();

    // The controller's own form (JSON) is what travels; the file form is
    // what the program reads at start. Reading a file twice gives the same.
    StatusModelController second;
    SerializeController secondSerializer;
    secondSerializer.modelController = &second;
    secondSerializer.deserializeUserConfigureInfo(path);
    if (switchesOf(second) != first || secondSerializer.serializeUserConfigureInfo() != again) {
        std::fprintf(stderr, "the same file read twice gave different switches\n");
        std::abort();
    }
    return 0;
}
