#pragma once

#include "kvwidgets_export.h"

#include "AppMainWindow.h"

namespace Kv {
namespace Widgets {

class TitleBar;

// A main window that draws its own title bar above the menu and tool bars:
// button 0 the logo, 1 minimise, 2 maximise, 3 restore (shown in place of 2
// while maximised), 4 close. Dragging the bar moves the window; a double
// click maximises or restores it.
class KVWIDGETS_EXPORT FramelessWindow : public Kv::Utils::AppMainWindow
{
    Q_OBJECT

public:
    // With `frameless` true the window has no system frame and shows the
    // title bar; false keeps the system's frame and title and hides the bar.
    explicit FramelessWindow(bool frameless = true, QWidget* parent = nullptr);
    explicit FramelessWindow(QWidget* parent);
    ~FramelessWindow() override;

    TitleBar* getTitleBar() const;
    bool isFrameless() const { return m_frameless; }
    // The program's quit closes the window while it is shown, so its
    // closeEvent runs as on the title bar's close (on by default). A window
    // whose close is no end of work (it asks and goes elsewhere) turns it off.
    void setCloseOnQuit(bool close) { m_closeOnQuit = close; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void slot_titleButtonClicked(int id);

    TitleBar* m_titleBar = nullptr;
    bool m_frameless = true;
    bool m_closeOnQuit = true;
};

} // namespace Widgets
} // namespace Kv
