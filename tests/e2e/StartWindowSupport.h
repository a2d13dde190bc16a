#pragma once

// The start window as the operator uses it in the end-to-end tests: the
// refresh button of its device list and the rows of that list, a new online
// design through its wizard, and the operator who answers every box and
// notes whether it was on top of what was shown.

#include "AppGuider.h"
#include "CabinetButton.h"
#include "CabinetControl.h"
#include "CreateProjectForm.h"
#include "CustomListWidgetMulItem.h"
#include "DeviceDataAdapter.h"
#include "EquipListWidget.h"
#include "ListWidgetTitle.h"
#include "MainWindow.h"
#include "MainWindowWidgets.h"
#include "ModalSeam.h"
#include "ScreenScene.h"
#include "TreeItem.h"
#include "TreeViewEx.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace StartWindow {

inline QToolButton* deviceListRefresh(AppGuider* guider)
{
    ListWidgetTitle* title = guider->deviceListWidget()->findChild<ListWidgetTitle*>();
    for (QToolButton* button : title ? title->findChildren<QToolButton*>() : QList<QToolButton*>()) {
        if (button->styleSheet().contains(QStringLiteral("btn_refresh_guide")))
            return button;
    }
    return nullptr;
}

inline CustomListWidgetMulItem* portRow(AppGuider* guider, const QString& port)
{
    for (CustomListWidgetMulItem* item : guider->deviceListWidget()->getDeviceItemList()) {
        if (item->getName() == port)
            return item;
    }
    return nullptr;
}

const QString ExitQuestion = QStringLiteral("底层通讯服务退出，操作界面将自动关闭，是否保存当前工程？");

// A box as the operator met it: its text, whether it was the window on top
// where it was shown (or the active one) over a visible window, and that
// window.
struct Seen
{
    QString text;
    bool onTop = false;
    QWidget* over = nullptr;
    // Shown while the operator was still reading an earlier box.
    bool overAnother = false;
};

// Answers every box while it lives: the new-design wizard with the type
// given ticked (no auto wiring), "否" to the exit question, the first button
// elsewhere.
class Operator
{
public:
    explicit Operator(CabinetData* type)
    {
        m_previous = ModalSeam::setDialogAnswerer([this, type](QDialog* dialog) {
            if (auto* form = qobject_cast<CreateProjectForm*>(dialog))
                return fill(form, type);
            if (dialogOfItsOwn) {
                const int answer = dialogOfItsOwn(dialog);
                if (answer >= 0)
                    return answer;
            }
            Seen seen;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    seen.text = label->text();
            }
            seen.over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
            dialog->show();
            dialog->raise();
            dialog->activateWindow();
            QCoreApplication::processEvents();
            seen.onTop = QApplication::topLevelAt(dialog->mapToGlobal(dialog->rect().center())) == dialog
                         || QApplication::activeWindow() == dialog;
            seen.onTop = seen.onTop && seen.over && seen.over->isVisible();
            seen.overAnother = m_reading > 0;
            boxes << seen;
            if (onBox)
                onBox(seen);
            if (seen.text != ExitQuestion && readMs > 0) {
                ++m_reading;
                // The operator's own pace, no wait on the program: a box that
                // comes meanwhile counts as over this one, and a slower
                // machine only makes that rarer, never a failure.
                QTest::qWait(readMs);
                --m_reading;
            }
            return seen.text == ExitQuestion ? 0 : 1;
        });
    }
    ~Operator() { ModalSeam::setDialogAnswerer(m_previous); }

    QList<Seen> boxes;
    // Called with each box while it is shown.
    std::function<void(const Seen&)> onBox;
    // Answers an operation's own dialog (its answer), or leaves it (-1).
    std::function<int(QDialog*)> dialogOfItsOwn;
    // How long the operator reads a box other than the exit question before
    // answering it: the program goes on meanwhile.
    int readMs = 0;

    int questions() const
    {
        int n = 0;
        for (const Seen& s : boxes)
            n += s.text == ExitQuestion ? 1 : 0;
        return n;
    }

private:
    static int fill(CreateProjectForm* form, CabinetData* type)
    {
        for (TreeViewEx* tree : form->findChildren<TreeViewEx*>()) {
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
                    QTreeWidgetItem* item = tree->topLevelItem(i)->child(j);
                    TreeItem* row = tree->treeItemOf(item);
                    item->setCheckState(0, row && row->getCabinetData() == type ? Qt::Checked : Qt::Unchecked);
                }
            }
        }
        form->setAutoLineChecked(false);
        form->accept();
        return form->result();
    }

    ModalSeam::DialogAnswerer m_previous;
    int m_reading = 0;
};

// The start window's "新建在线设计" once it lists the port, the main window
// shown on it, every cabinet wired by the first pattern button.
inline bool openOnlineDesign(AppGuider* guider, MainWindow* window, const QString& port, int boundMs)
{
    if (!QTest::qWaitFor([&] { return portRow(guider, port); }, 30000))
        return false;
    guider->slot_newOnLine();
    const bool shown = QTest::qWaitFor(
        [&] { return window->isVisible() && !DeviceDataAdapter::getInstance()->isUpdating(); }, boundMs);
    const int cabinets = window->currentScene() ? window->currentScene()->cabinetsInScene().size() : -1;
    if (!shown || cabinets <= 0) {
        qWarning("design: shown %d, %d cabinets, %s", shown, cabinets, qPrintable(window->statusText()));
        return false;
    }
    for (CabinetControl* item : window->currentScene()->cabinetsInScene())
        item->setSelected(true);
    window->widgets().lineButtons().first()->click();
    return true;
}

// The server killed (by the caller's own pids): the exit question asked,
// answered, and the start window back in place of the main window.
inline bool killAndAnswer(Operator& op, const std::function<void()>& kill, AppGuider* guider, MainWindow* window,
                          int* questions)
{
    kill();
    const bool asked = QTest::qWaitFor([&] { return op.questions() > 0; }, 120000);
    *questions = op.questions();
    const bool back = asked && QTest::qWaitFor([&] { return !window->isVisible() && guider->isVisible(); }, 30000);
    if (!back)
        qWarning("after the question: main window %d, start window %d", window->isVisible(), guider->isVisible());
    return back;
}

} // namespace StartWindow
