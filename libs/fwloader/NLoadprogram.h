#pragma once

#include "fwloader_export.h"

#include "NCDefine.h"

#include <QList>
#include <QObject>
#include <QString>

class IPaxServerBaseProxy;

namespace Kv {
namespace Load {

class LoadProgramAccessor;

// The firmware loader as its callers see it: hand it the devices, start a
// package folder with update(), show the progress records, and wait for the
// one signal_upDataResult of the load. Forwards to its LoadProgramAccessor.
// Runs on the thread that owns it; the proxy is not owned.
class FWLOADER_EXPORT NLoadprogram : public QObject
{
    Q_OBJECT

public:
    explicit NLoadprogram(IPaxServerBaseProxy* proxy);
    ~NLoadprogram() override;

    // Ignored while a load runs.
    void setUpdataDevList(const QList<Kv::NCDEFINE::load_DeviceBase>& list);
    // 1 the folder cannot be listed, 2 no readable "...Config.xml", 3 the
    // package's model does not match every device, 4 started.
    int update(const QString& dir);
    // Only the files of those program types; 1 started, 0 otherwise.
    int update(const QString& dir, const QList<Kv::NCDEFINE::enum_ProgramType>& types);
    bool getFileInfo(const QString& dir, int& moduleId, QString& version);
    void exitLoad(bool exit);
    Kv::NCDEFINE::en_load_Error_type lastResultCode() const;
    LoadProgramAccessor* accessor() const { return m_accessor; }

public slots:
    void slot_exitLoad(bool bexit = true);

signals:
    void signal_upDatePercent(Kv::NCDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool ok);

private:
    LoadProgramAccessor* m_accessor = nullptr;
};

} // namespace Load
} // namespace Kv
