#pragma once

// Small helpers shared by the shell's dialog tests: capability folders made
// on the fly and an answerer that records every modal box instead of
// blocking in it.
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "DeviceCapabilityCollection.h"
#include "ModalSeam.h"
#include "ProgramFolder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include <tuple>

namespace shelltest {

// Maker, type name, width and height in pixels.
using CabinetType = std::tuple<QString, QString, int, int>;

// Empties the process's cabinet library and fills it with the given types.
inline void fillCabinetLibrary(const QList<CabinetType>& types)
{
    CabinetLibraryManager* library = CabinetLibraryManager::getInstance();
    library->deleteCabinets(library->getCabinetList());
    QList<CabinetData*> records;
    for (const CabinetType& type : types) {
        auto* data = new CabinetData;
        data->setFactory(std::get<0>(type));
        data->setCabinet(std::get<1>(type));
        data->setWidth(std::get<2>(type));
        data->setheight(std::get<3>(type));
        data->setUUID(QUuid::createUuid());
        records << data;
    }
    library->appendCabinets(records);
    qDeleteAll(records);
}

struct Model
{
    int id;
    QString name;
    int width = 1920;
    int height = 1080;
    int minWidth = 800;
    int minHeight = 600;
    int maxWidth = 3840;
    int maxHeight = 1920;
};

// Writes one capability file per model and (re)creates the process's
// collection from that folder.
inline void loadCapabilities(const QString& folder, const QList<Model>& models)
{
    QDir().mkpath(folder);
    for (const Model& m : models) {
        QFile file(QDir(folder).filePath(QStringLiteral("model_%1.xml").arg(m.id, 4, 16, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            continue;
        }
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability>\n <Name>%1</Name>\n <ModelID>%2</ModelID>\n"
            " <DeviceType>0</DeviceType>\n <sendProperty>\n  <Width>%3</Width>\n  <Height>%4</Height>\n </sendProperty>\n"
            " <ResolutionParam>\n  <minWidthResolution>%5</minWidthResolution>\n  <minHeightResolution>%6</minHeightResolution>\n"
            "  <maxWidthResolution>%7</maxWidthResolution>\n  <maxHeightResolution>%8</maxHeightResolution>\n"
            " </ResolutionParam>\n</DeviceCapability>\n")
                                .arg(m.name.toHtmlEscaped())
                                .arg(m.id)
                                .arg(m.width)
                                .arg(m.height)
                                .arg(m.minWidth)
                                .arg(m.minHeight)
                                .arg(m.maxWidth)
                                .arg(m.maxHeight);
        file.write(xml.toUtf8());
    }
    DeviceCapabilityCollection::deleteInstance();
    DeviceCapabilityCollection::createInstance(folder);
}

// Writes or removes "ManufactureSupport.ini" in the program folder.
inline void setQuenSupport(const QString& programFolder, int state)
{
    const QString path = QDir(programFolder).filePath(QStringLiteral("ManufactureSupport.ini"));
    QFile::remove(path);
    if (state < 0) {
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("IsSupportQUEN"), state == 1);
    settings.sync();
}

// The texts of every label of a dialog, joined by new lines.
inline QString dialogTexts(QDialog* dialog)
{
    QStringList texts;
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// While alive, answers every modal dialog with `answer` (or with what the
// handler returns) and keeps the label texts of each one.
class ModalRecorder
{
public:
    explicit ModalRecorder(int answer = 1)
        : m_answer(answer)
    {
        m_previous = ModalSeam::setDialogAnswerer([this](QDialog* dialog) {
            m_texts << dialogTexts(dialog);
            return m_handler ? m_handler(dialog) : m_answer;
        });
    }
    ~ModalRecorder() { ModalSeam::setDialogAnswerer(m_previous); }

    void setAnswer(int answer) { m_answer = answer; }
    void setHandler(std::function<int(QDialog*)> handler) { m_handler = std::move(handler); }
    QStringList texts() const { return m_texts; }
    int count() const { return m_texts.size(); }
    bool saw(const QString& text) const
    {
        for (const QString& shown : m_texts) {
            if (shown.contains(text)) {
                return true;
            }
        }
        return false;
    }
    void clear() { m_texts.clear(); }

private:
    int m_answer;
    std::function<int(QDialog*)> m_handler;
    QStringList m_texts;
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace shelltest
