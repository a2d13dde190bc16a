#pragma once

#include "tessmatecontrols_export.h"

#include <QString>

class QWidget;

// The kit's message box functions. Each runs a new CustomMessageBox modally
// (through ModalSeam) and returns its code: 1 OK/Return, 0 Cancel/Escape,
// 2 Apply, 255 the title bar's close button. Callers pass translated texts.
class TESSMATECONTROLS_EXPORT CustomMegBox
{
public:
    static int informationMessageBox(QWidget* parent, QString title, QString text, QString okText);
    static int waringMessageBox(QWidget* parent, QString title, QString text, QString okText);
    static int criticalMessageBox(QWidget* parent, QString title, QString text, QString okText);
    static int questionMessageBox(QWidget* parent, QString title, QString text, QString okText,
                                  QString cancelText);
    static int questionMessageBox(QWidget* parent, QString title, QString text, bool noCloseOnApply,
                                  QString applyText, QString okText, QString cancelText);
    static int tipMessageBox(QWidget* parent, QString title, QString text, bool noCloseOnApply,
                             QString applyText, QString okText, QString cancelText,
                             bool closeButtonVisible, int applyWidth, int okWidth, int cancelWidth);
};
