#pragma once

#include "statusmodel_export.h"

#include <QObject>

class SendCardModelData;
class ScreenModelData;

// Holds one sending-side root and one screen-side root (both owned).
class STATUSMODEL_EXPORT MonitorDataModelBase : public QObject
{
    Q_OBJECT

public:
    explicit MonitorDataModelBase(QObject* parent = nullptr);
    MonitorDataModelBase(const MonitorDataModelBase& other);
    ~MonitorDataModelBase() override;
    MonitorDataModelBase& operator=(const MonitorDataModelBase& other);

    SendCardModelData* getSendCardModelData() const { return m_sendCard; }
    ScreenModelData* getModelScreenData() const { return m_screen; }
    // Take the given root over; the one held before is deleted. Null is refused.
    void setSendCardModelData(SendCardModelData* root);
    void setModelScreenData(ScreenModelData* root);

    // Sets only its own parent: the roots are not attached.
    void prepareForSerializeData(QObject* parent);
    void prepareForDeserializeData() {}

private:
    SendCardModelData* m_sendCard = nullptr;
    ScreenModelData* m_screen = nullptr;
};
