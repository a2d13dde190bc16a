#pragma once

// The hot-backup road's rig and the helpers its tests share: the dialog
// texts, the wait dialogs on screen, and the server's registers read back
// from a copy of its state file.

#include "fixtures/AdapterTestSupport.h"

#include "BackInfo.h"
#include "Rig.h"
#include "RigStore.h"
#include "RigTarget.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

namespace HotBackupRoad {

// The user road's rig: COM3 two 4-port cards, every output of card 0 with a
// backup cable from the same output of card 1; COM4 a mirror card (model
// 0x1107), output 0 cabled to its own output 3, output 0 in mirror mode 2.
inline QByteArray roadRigText()
{
    return QByteArrayLiteral(R"({
      "clock": { "fastMissing": true },
      "models": {
        "sc4": { "kind": "sender", "modelId": "0x0101", "ports": 4 },
        "sm": { "kind": "sender", "modelId": "0x1107", "ports": 4 },
        "rc": { "kind": "receiver", "modelId": "0x4509" }
      },
      "ports": [
        { "name": "COM3", "maxPacket": 512, "firstSN": "SN-0001", "devices": [
          { "model": "sc4", "chains": [
            { "out": 0, "model": "rc", "count": 1, "backup": { "device": 1, "out": 0 } },
            { "out": 1, "model": "rc", "count": 1, "backup": { "device": 1, "out": 1 } },
            { "out": 2, "model": "rc", "count": 1, "backup": { "device": 1, "out": 2 } },
            { "out": 3, "model": "rc", "count": 1, "backup": { "device": 1, "out": 3 } } ] },
          { "model": "sc4" } ] },
        { "name": "COM4", "maxPacket": 512, "devices": [
          { "model": "sm", "chains": [ { "out": 0, "model": "rc", "count": 1, "backup": { "device": 0, "out": 3 } } ] } ] }
      ],
      "blobs": [ { "target": "COM4|0", "addr": "0x0200003A", "hex": "02" },
                 { "target": "COM4|0", "addr": "0x02000087", "hex": "00" } ]
    })");
}

inline BackInfo* backup(const QString& port, int mDev, int mPort, int sDev, int sPort)
{
    auto* b = new BackInfo;
    b->MSTComName = b->SLVComName = port;
    b->MSTDevice = qint8(mDev);
    b->MSTPort = qint8(mPort);
    b->SLVDevice = qint8(sDev);
    b->SLVPort = qint8(sPort);
    return b;
}

inline QString dialogText(QDialog* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QLatin1Char('|'));
}

inline int visibleWaitDialogs()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() && w->inherits("Dialog_Processing");
    return n;
}

inline QByteArray peekImage(const AdapterTest::ProgramFolder& folder, const RigTarget& target, quint32 address, int length,
                     RigStore::Image image)
{
    if (AdapterTest::control(QJsonObject{{QStringLiteral("cmd"), QStringLiteral("flush")}}) != 1)
        return QByteArray();
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("state.json"));
    if (!QFile::copy(folder.statePath(), copy))
        return QByteArray();
    Rig rig;
    if (!rig.load(folder.rigPath()) || !rig.attachStateFile(copy))
        return QByteArray();
    return rig.peek(target, address, length, image);
}

} // namespace HotBackupRoad
