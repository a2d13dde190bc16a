#include "SerializerCfg.h"

#include "HWBinDataBlockInfo.h"

SerializerCfg::SerializerCfg()
{
    setObjectName(QStringLiteral("SerializerCfg"));
}

SerializerCfg::~SerializerCfg()
{
    // Deleting a child takes it off the child list, so ~QObject finds it gone.
    qDeleteAll(m_blocks);
    m_blocks.clear();
}

void SerializerCfg::addBlock(HWBinDataBlockInfo* block)
{
    if (!block || m_blocks.contains(block))
        return;
    block->setParent(this);
    m_blocks.append(block);
}
