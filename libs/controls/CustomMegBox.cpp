/*
 * Turns single function calls into modal message boxes. Each function makes a box on the heap,
 * fills it through setBoxInformation with its own icon and choice of buttons, and passes it to
 * run, which shows it and returns the result code. The functions share no state, so they differ
 * just in icon, visible buttons and, for the tip box, sizes and close button.
 */
#include "CustomMegBox.h"

#include "CustomMessageBox.h"
#include "ModalSeam.h"

#include <QPixmap>

namespace {

const char kInformationIcon[] = ":/Resource/Images/globalResource/messageBox/information.png";
const char kWarningIcon[] = ":/Resource/Images/globalResource/messageBox/waring.png";
const char kErrorIcon[] = ":/Resource/Images/globalResource/messageBox/error.png";
const char kQuestionIcon[] = ":/Resource/Images/globalResource/messageBox/question.png";

// Nothing here deletes the box, because it sets Qt::WA_DeleteOnClose on itself. Treat the pointer
// as dead once this returns and use just the code.
int run(CustomMessageBox* box)
{
    box->raise();
    return ModalSeam::exec(box);
}

} // namespace

// The four flags after the icon are noCloseOnApply, hideOk, hideCancel and hideApply, so OK alone
// is visible here. Escape still ends the box with 0.
int CustomMegBox::informationMessageBox(QWidget* parent, QString title, QString text, QString okText)
{
    auto* box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kInformationIcon)), false,
                           false, true, true, QString(), okText, QString());
    return run(box);
}

int CustomMegBox::waringMessageBox(QWidget* parent, QString title, QString text, QString okText)
{
    auto* box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kWarningIcon)), false,
                           false, true, true, QString(), okText, QString());
    return run(box);
}

int CustomMegBox::criticalMessageBox(QWidget* parent, QString title, QString text, QString okText)
{
    auto* box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kErrorIcon)), false,
                           false, true, true, QString(), okText, QStringLiteral("cancelText"));
    return run(box);
}

// Escape gives 0 just as Cancel does, so compare the result with 1 to detect consent.
int CustomMegBox::questionMessageBox(QWidget* parent, QString title, QString text, QString okText,
                                     QString cancelText)
{
    auto* box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kQuestionIcon)), false,
                           false, false, true, QString(), okText, cancelText);
    return run(box);
}

int CustomMegBox::questionMessageBox(QWidget* parent, QString title, QString text, bool noCloseOnApply,
                                     QString applyText, QString okText, QString cancelText)
{
    auto* box = new CustomMessageBox(parent);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kQuestionIcon)), noCloseOnApply,
                           false, false, false, applyText, okText, cancelText);
    return run(box);
}

int CustomMegBox::tipMessageBox(QWidget* parent, QString title, QString text, bool noCloseOnApply,
                                QString applyText, QString okText, QString cancelText,
                                bool closeButtonVisible, int applyWidth, int okWidth, int cancelWidth)
{
    auto* box = new CustomMessageBox(parent);
    // Sizes first: the captions are elided to the buttons' final widths.
    box->setAppltBtnSize(applyWidth, 30);
    box->setOkBtnSize(okWidth, 30);
    box->setCancleBtnSize(cancelWidth, 30);
    box->setBoxInformation(title, text, QPixmap(QString::fromLatin1(kQuestionIcon)), noCloseOnApply,
                           false, false, false, applyText, okText, cancelText);
    // The box starts with its close button hidden, and this is the one function here that can show
    // it, so the other functions do not yield 255.
    box->setCloseBtnIsVisible(closeButtonVisible);
    return run(box);
}
