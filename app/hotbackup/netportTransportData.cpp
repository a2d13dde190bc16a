/*
 * Holds the link list and the loaded-port keys behind one shared instance, which the port icons
 * query on hover, drag and drop. Changes to the links are announced by a signal without details,
 * so a listener reads the list again.
 */
#include "netportTransportData.h"

netportTransportData* netportTransportData::getInstance()
{
    // Created at the first call and not deleted here, so the pointer stays valid until the process
    // ends.
    static netportTransportData* store = new netportTransportData;
    return store;
}

void netportTransportData::resetForTests()
{
    // Clears both lists without a signal, unlike clearBackInfo.
    netportTransportData* store = getInstance();
    store->m_backInfoList.clear();
    store->m_loadedPortList.clear();
}

bool netportTransportData::sameLink(const BackInfo& a, const BackInfo& b)
{
    return a.MSTComName == b.MSTComName && a.SLVComName == b.SLVComName && a.MSTDevice == b.MSTDevice
           && a.MSTPort == b.MSTPort && a.SLVDevice == b.SLVDevice && a.SLVPort == b.SLVPort;
}

void netportTransportData::setBackInfoList(const QList<BackInfo>& links)
{
    m_backInfoList = links;
    emit signal_backInfoChanged();
}

void netportTransportData::addBackInfo(const BackInfo& link)
{
    bool held = false;
    for (const BackInfo& l : qAsConst(m_backInfoList)) {
        if (sameLink(l, link)) {
            held = true;
            break;
        }
    }
    if (!held)
        m_backInfoList.append(link);
    emit signal_backInfoChanged();
}

void netportTransportData::clearBackInfo()
{
    m_backInfoList.clear();
    emit signal_backInfoChanged();
}

void netportTransportData::setLoadedPortList(const QStringList& keys)
{
    m_loadedPortList = keys;
}
