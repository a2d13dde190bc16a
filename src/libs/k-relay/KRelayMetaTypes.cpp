#include "BrowseViewPipWidget.h"
#include "DeviceSendCardAssociateBase.h"
#include "DeviceSendCardParas.h"
#include "outputParas.h"

#include <QMetaType>

namespace krelay {

namespace {

// The signals name the plug-in's object types with their namespace, as the
// types register themselves; registered when the library loads, a spy or a
// queued connection finds them by the name in the signature.
void registerSignalTypes()
{
    qRegisterMetaType<DeviceSendCardAssociateBase*>();
    qRegisterMetaType<DeviceSendCardParas*>();
    qRegisterMetaType<BrowseViewPipWidget*>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerSignalTypes)

} // namespace krelay
