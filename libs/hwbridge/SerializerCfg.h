#pragma once

#include "hwbridge_export.h"

#include <QList>
#include <QObject>

class HWBinDataBlockInfo;

// Root of the XML description of a block list: no properties of its own,
// named "SerializerCfg", its blocks as children. It owns the blocks of its
// list and deletes them with itself.
class HWBRIDGE_EXPORT SerializerCfg : public QObject
{
    Q_OBJECT

public:
    SerializerCfg();
    ~SerializerCfg() override;

    // Takes the block over: it becomes a child and a list entry.
    void addBlock(HWBinDataBlockInfo* block);
    QList<HWBinDataBlockInfo*> blocks() const { return m_blocks; }

private:
    QList<HWBinDataBlockInfo*> m_blocks;
};
