#ifndef CURRENTGAINSTEPINFO_H
#define CURRENTGAINSTEPINFO_H

#include "linkclient_export.h"
#include "CurrentGainStep.h"

#include <QMap>
#include <QObject>

// The current-gain step table of one chip model. Copies share the map
// copy-on-write, so a copy outlives the table it came from.
class LINKCLIENT_EXPORT CurrentGainStepInfo : public QObject
{
    Q_OBJECT

public:
    CurrentGainStepInfo();
    CurrentGainStepInfo(const CurrentGainStepInfo& other);
    CurrentGainStepInfo& operator=(const CurrentGainStepInfo& other);
    ~CurrentGainStepInfo() override;

    // Stores the row at index and keeps stepCount equal to the number of rows.
    void addStep(int index, float current, quint16 gain);

    // 0 means the chip has no step table.
    int stepCount = 0;
    QMap<int, CurrentGainStep> steps;
};

#endif // CURRENTGAINSTEPINFO_H
