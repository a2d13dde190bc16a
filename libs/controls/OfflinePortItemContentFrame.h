#pragma once

#include "tessmatecontrols_export.h"

#include "ItemType.h"

#include <QFrame>
#include <QList>

class OfflinePortItemFrame;

namespace Ui {
class OfflinePortItemContentFrame;
}

// The port items of one offline device in rows of four; passes on which
// port was pressed.
class TESSMATECONTROLS_EXPORT OfflinePortItemContentFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OfflinePortItemContentFrame(QWidget* parent = nullptr);
    ~OfflinePortItemContentFrame() override;

    void addPortItem(int count, ItemType type);

    QList<OfflinePortItemFrame*> lsOfflinePortItems() const;
    void setLsOfflinePortItems(const QList<OfflinePortItemFrame*>& items);

signals:
    void signal_portItemPressed(OfflinePortItemFrame* item);

public slots:
    void slot_portItemPressed(OfflinePortItemFrame* item);

private:
    Ui::OfflinePortItemContentFrame* ui;
    QList<OfflinePortItemFrame*> m_items;
};
