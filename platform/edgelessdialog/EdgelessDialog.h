#pragma once

#include "edgelessdialog_export.h"

#include <QDialog>

class QCloseEvent;
class QHBoxLayout;
class QIcon;
class QLayout;
class QPushButton;
class QSizeGrip;
class QVBoxLayout;

namespace TessmateSpace {

class TitleBar;

// The frameless dialog base of the main program's dialogs: a title bar
// (dragging the window, title buttons by number, 4 closes), a content area
// that takes the subclass's layout, and a button row with the base's own OK
// and Cancel buttons. OK calls the virtual accept(); Cancel and the close
// button reject.
//
// Every road out (OK, Cancel, Esc, the title bar's close, close(), the
// program's quit) passes one close event, so a subclass that keeps its
// closing in closeEvent runs it whichever road the operator took, and may
// refuse by ignoring the event. A dialog that sets a native frame again (window flags
// without Qt::FramelessWindowHint) keeps the system's title in place of the
// title bar.
class EDGELESSDIALOG_EXPORT EdgelessDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EdgelessDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~EdgelessDialog() override;

    // Shown in the title bar as well as given to the window.
    void setWindowTitle(const QString& title);
    void setWindowIcon(const QIcon& icon);

    // Puts the layout into the content area between title bar and button
    // row; a second call replaces the first content.
    void setLayout(QLayout* layout);
    QLayout* contentLayout() const;

    void setOKButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);

    // 70 wide, or wider where the language's word needs it ("Abbrechen").
    static void fitButtonWidth(QPushButton* button);
    // The same for the whole text of a button that shows it cut.
    static void fitButtonWidth(QPushButton* button, const QString& text);

    // A resizable dialog gets a size grip in its lower right corner.
    void setDialogResizable(bool resizable);
    bool isDialogResizable() const;

    TitleBar* titleBar() const;
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
    // Takes the given button as the Cancel button (wired to reject()); the
    // former one is deleted. Null is ignored.
    void setCancelButton(QPushButton* button);
    // The row below the content; subclasses may empty and refill it. It
    // takes no room while none of its widgets is shown.
    QHBoxLayout* buttonLayout() const;

protected:
    // Puts a title bar of a subclass's own type in place of the base's (which
    // is deleted); its button clicks act as the base's did. Null is ignored.
    void replaceTitleBar(TitleBar* titleBar);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    void done(int result) override;

private slots:
    void slot_titleButtonClicked(int id);

private:
    void placeSizeGrip();
    void updateTitleBarVisibility();
    void updateButtonBarVisibility();

    TitleBar* m_titleBar = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QWidget* m_buttonBar = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QSizeGrip* m_sizeGrip = nullptr;
    bool m_resizable = false;
    // Inside the close event of a close() road, or of done()'s own.
    bool m_inCloseEvent = false;
    bool m_inDone = false;
    int m_doneResult = 0;
};

} // namespace TessmateSpace
