/*
 * Loads and saves the colour temperature files through SerializeToXML and keeps the table's rows
 * as heap objects owned by the list. Both loaders fill a scratch object and touch the caller's
 * record only after every check has passed.
 */
#include "ColorTempRGBConfig.h"

#include "ColorTempData.h"
#include "ColorTempRGBMapping.h"
#include "ColourLog.h"
#include "SerializeToXML.h"

#include <QFileInfo>

ColorTempRGBConfig::ColorTempRGBConfig(QObject* parent)
    : QObject(parent)
{
}

ColorTempRGBConfig::ColorTempRGBConfig(const ColorTempRGBConfig& other)
    : QObject()
{
    *this = other;
}

ColorTempRGBConfig& ColorTempRGBConfig::operator=(const ColorTempRGBConfig& other)
{
    // Without this check clearMappings would empty the very list about to be copied.
    if (this == &other)
        return *this;
    clearMappings();
    for (const ColorTempRGBMapping* mapping : other.mappingList) {
        if (mapping)
            mappingList.append(new ColorTempRGBMapping(*mapping));
    }
    return *this;
}

ColorTempRGBConfig::~ColorTempRGBConfig()
{
    clearMappings();
}

void ColorTempRGBConfig::clearMappings()
{
    const QList<ColorTempRGBMapping*> old = mappingList;
    mappingList.clear();
    qDeleteAll(old);
}

bool ColorTempRGBConfig::loadPrimaries(const QString& path, ColorTempData* data)
{
    if (!data)
        return false;
    // Read into a scratch record first, so that a half-read file changes nothing.
    ColorTempData scratch(*data);
    // The scratch began as a copy of data, so a value the file does not set keeps what data held.
    if (!QFileInfo(path).isFile() || !SerializeToXML().loadXml(&scratch, path, {})) {
        qCWarning(lcColour) << "colour temperature primaries not read from" << path << "; the defaults stay";
        return false;
    }
    *data = scratch;
    return true;
}

bool ColorTempRGBConfig::loadTable(const QString& path, ColorTempRGBConfig* config)
{
    if (!config)
        return false;
    ColorTempRGBConfig scratch;
    Serializer::ObjectFactory factory;
    // Lets the reader create a row object when it meets this element name.
    factory.insert(QStringLiteral("ColorTempRGBMapping"), &createColorTempRGBMapping);
    if (!QFileInfo(path).isFile() || !SerializeToXML().loadXml(&scratch, path, factory)) {
        qCWarning(lcColour) << "colour temperature table not read from" << path;
        return false;
    }
    // Rows are found by type and object name at any depth below scratch. They are its children and
    // die with it, hence the copies made below.
    const QList<ColorTempRGBMapping*> found
        = scratch.findChildren<ColorTempRGBMapping*>(QStringLiteral("ColorTempRGBMapping"), Qt::FindChildrenRecursively);
    // 4096 rows still pass, 4097 do not; config is untouched until after this test.
    if (found.size() > MaxMappings) {
        qCWarning(lcColour) << "colour temperature table" << path << "holds" << found.size() << "rows; refused";
        return false;
    }
    config->clearMappings();
    for (const ColorTempRGBMapping* mapping : found)
        config->mappingList.append(new ColorTempRGBMapping(*mapping));
    return true;
}

bool ColorTempRGBConfig::saveTable(const QString& path, const ColorTempRGBConfig& config)
{
    QObject root;
    root.setObjectName(QStringLiteral("ColorTempRGBConfig"));
    for (const ColorTempRGBMapping* mapping : config.mappingList) {
        auto* copy = new ColorTempRGBMapping(*mapping);
        // The same name loadTable searches for. The copies belong to root, which frees them on
        // return.
        copy->setObjectName(QStringLiteral("ColorTempRGBMapping"));
        copy->setParent(&root);
    }
    return SerializeToXML().saveXml(&root, path);
}
