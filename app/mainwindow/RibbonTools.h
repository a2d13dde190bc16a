#pragma once

#include <QString>

class ComboBoxEx;
class KvToolButton;
class LabelEx;
class QPushButton;
class QWidget;

namespace TessmateSpace {
class EdgelessDialog;
}

// What the ribbon's tabs build alike: the image-above-text tool buttons with
// their picture pairs, and the 66 x 70 button that carries a list and its
// caption (language, view, test patterns).
class RibbonTools
{
public:
    // ":/Resource/Image/" + folder + "/btn_" + name + "_normalDouble.png", or
    // the same ending in "_disableDouble.png".
    static QString normalImage(const QString& folder, const QString& name);
    static QString disabledImage(const QString& folder, const QString& name);

    // A button of the kit's image-above-text type with the caption and the
    // picture pair of folder/name; a button that is to start disabled is
    // disabled before its pictures are set, so it shows the disabled one.
    enum class Start { Enabled, Disabled };
    static KvToolButton* toolButton(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& name, Start start = Start::Enabled);
    // The same with pictures of other names.
    static KvToolButton* toolButtonWithImages(QWidget* parent, const QString& caption, const QString& normalImage,
                                              const QString& disabledImage, Start start = Start::Enabled);

    // The list button: a push button holding a list (the ribbon's arrow
    // pictures, no focus, popup 150 wide, the dynamic property listProperty
    // set true for the application style sheet) above its caption.
    struct ListButton
    {
        QPushButton* button = nullptr;
        ComboBoxEx* list = nullptr;
        LabelEx* caption = nullptr;
    };
    static ListButton listButton(QWidget* parent, const QString& caption, const char* listProperty);
    // The list button's caption, whole: the button as wide as it needs, its
    // height the caption's as the font draws it.
    static void setListCaption(QPushButton* button, LabelEx* caption, const QString& text);

    // The frame the ribbon's dialogs share: title button 4 the close button
    // (tool tip, the style text as its sheet, the close picture), button 0
    // hidden, and the OK and Cancel buttons 70 x 30 in a row spaced 20 with
    // margins 20, 10, 20, 15. The texts come translated by the dialog.
    static void setUpDialogFrame(TessmateSpace::EdgelessDialog* dialog, const QString& styleText,
                                 const QString& closeTip, const QString& okText, const QString& cancelText);
};
