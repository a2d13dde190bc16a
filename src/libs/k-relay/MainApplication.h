#pragma once

#include "k-relay_export.h"

#include <QApplication>

namespace krelay {

// An application object that traces every event it handles.
class KRELAY_EXPORT MainApplication : public QApplication
{
    Q_OBJECT

public:
    MainApplication(int& argc, char** argv);
    bool event(QEvent* event) override;
};

} // namespace krelay
