/*
 * Loads colorimeter records from an XML file, filters them and keeps its own copies. load() checks
 * the file's size and well-formedness before any object is built, then reads the objects into a
 * temporary tree and searches that tree for the records. What passes the filter goes through
 * setColorimeterList(), the one place where the owned list is replaced.
 */
#include "OriginalValueDefalutSetting.h"

#include "Colorimeter.h"
#include "MultiBatchLog.h"

#include "SerializeToXML.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// Every descendant named "Colorimeter", depth first in child order.
void collect(QObject* object, QList<Colorimeter*>& out)
{
    for (QObject* child : object->children()) {
        // Both the class and the object name must match.
        if (auto* c = qobject_cast<Colorimeter*>(child))
            if (c->objectName() == QLatin1String("Colorimeter"))
                out << c;
        // Matches are searched as well, so records nested inside another record are found too.
        collect(child, out);
    }
}

} // namespace

OriginalValueDefalutSetting::OriginalValueDefalutSetting(QObject* parent)
    : QObject(parent)
{
}

OriginalValueDefalutSetting::~OriginalValueDefalutSetting()
{
    qDeleteAll(m_colorimeters);
}

void OriginalValueDefalutSetting::setColorimeterList(const QList<Colorimeter*>& colorimeters)
{
    qDeleteAll(m_colorimeters);
    m_colorimeters.clear();
    for (const Colorimeter* c : colorimeters) {
        // Copies are needed because the sources may be short-lived: in load() they belong to a
        // tree that ends with the method.
        auto* copy = new Colorimeter;
        *copy = *c;
        m_colorimeters.append(copy);
    }
}

QString OriginalValueDefalutSetting::configPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/colorimeterConfig/ColorimeterConfig.xml");
}

bool OriginalValueDefalutSetting::load(const QString& path)
{
    // Emptied first, so each early return below leaves no records from a previous load.
    setColorimeterList({});
    const QFileInfo info(path);
    if (!info.exists()) {
        qCWarning(lcMultiBatch) << "colorimeter list: no file" << path;
        return false;
    }
    // Checked before opening, so a file above 262144 bytes is never read into memory.
    if (info.size() > MaxFileSize) {
        qCWarning(lcMultiBatch) << "colorimeter list: file too large, ignored:" << path << info.size();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMultiBatch) << "colorimeter list: cannot read" << path << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A broken file gives nothing rather than the part before the fault.
    QXmlStreamReader check(bytes);
    while (!check.atEnd())
        check.readNext();
    if (check.hasError()) {
        qCWarning(lcMultiBatch) << "colorimeter list: not well-formed, ignored:" << path << check.errorString()
                                << "line" << check.lineNumber();
        return false;
    }
    // Tells the reader which object to create for each of the two type names.
    Serializer::ObjectFactory factory;
    factory.insert(QStringLiteral("OriginalValueDefalutSetting"), [] { return new OriginalValueDefalutSetting; });
    factory.insert(QStringLiteral("Colorimeter"), [] { return new Colorimeter; });
    // The root of the temporary tree. As a local object it deletes its children on every way out,
    // so the pointers in the lists below are valid only inside this method.
    QObject holder;
    SerializeToXML reader;
    if (!reader.loadXml(&holder, bytes, factory)) {
        qCWarning(lcMultiBatch) << "colorimeter list: not read:" << path;
        return false;
    }
    QList<Colorimeter*> found;
    collect(&holder, found);
    QList<Colorimeter*> kept;
    for (Colorimeter* c : qAsConst(found)) {
        const double p = c->getPrecisionValue();
        // The finite test is needed because NaN fails both comparisons and would slip through. The
        // limits 0 and 1 themselves are accepted.
        if (c->getColorimeterName().trimmed().isEmpty() || !std::isfinite(p) || p < 0 || p > 1) {
            qCWarning(lcMultiBatch) << "colorimeter list: entry left out:" << c->getColorimeterName() << p;
            continue;
        }
        // Entries left out above do not count towards the limit; the loop stops at the 65th usable
        // one.
        if (kept.size() == MaxColorimeters) {
            qCWarning(lcMultiBatch) << "colorimeter list: more than" << MaxColorimeters << "entries, rest ignored";
            break;
        }
        kept << c;
    }
    setColorimeterList(kept);
    // True means the file was read, even if no entry was kept.
    return true;
}
