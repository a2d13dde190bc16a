// Figures of the plug-in's window, printed in one run, against a copy of the
// server program with the plug-in's rig (the plug-in hosted, the server
// already running):
//  - KRelayMainDll to the first painted window, beside a QMainWindow of as
//    many plain widgets under one style sheet, built and painted (goal:
//    within 3x);
//  - a language switch (Chinese to English and back) to the repainted window,
//    once the window has settled (registered with the server, the named
//    device refreshed), beside the same plain window re-texting every widget
//    and repainting (goal: within 3x).
//
//   bench_krelay_window [--runs N]     (default 5)

#include "fixtures/KRelayRigSupport.h"

#include "DeviceDataAdapterForKrelay.h"
#include "DeviceSendCardParas.h"
#include "KRelayMainWindow.h"
#include "MainWindow.h"
#include "krelaydll.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace krelay;

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// Counts the paint events a window receives. Given a class name and set on
// the application, it counts those of windows of that class: the plug-in's
// window is first painted before KRelayMainDll returns.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const char* windowClass = nullptr)
        : m_windowClass(windowClass)
    {
    }
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (!m_windowClass || watched->inherits(m_windowClass)))
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    const char* m_windowClass;
};

bool waitPainted(QWidget* window, PaintWatch& watch, int before)
{
    QElapsedTimer t;
    t.start();
    while (watch.paints <= before) {
        if (t.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Q_UNUSED(window)
    return true;
}

bool waitSettled(QWidget* window)
{
    QElapsedTimer t;
    t.start();
    const auto refreshed = [window] {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("刷新设备-")))
                return true;
        }
        return false;
    };
    while (!refreshed()) {
        if (t.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    t.restart();
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return true;
}

// A plain window of n widgets (labels and buttons) under one style sheet.
QMainWindow* plainWindow(int n, const QString& sheet)
{
    auto* window = new QMainWindow;
    auto* centre = new QWidget(window);
    auto* layout = new QVBoxLayout(centre);
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            layout->addWidget(new QPushButton(QStringLiteral("按钮%1").arg(i), centre));
        else
            layout->addWidget(new QLabel(QStringLiteral("标签%1").arg(i), centre));
    }
    window->setCentralWidget(centre);
    window->setStyleSheet(sheet);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0)
            runs = qMax(1, atoi(argv[i + 1]));
    }
    KRelayTest::Environment env;
    KRelayTest::ProgramFolder folder;
    if (!env.setUp(1.0) || !folder.create(KRelayTest::krelayRigText()) || !folder.startServer()) {
        std::fprintf(stderr, "bench_krelay_window: no server\n");
        return 1;
    }
    app.setQuitOnLastWindowClosed(false);
    const QString sheet = QStringLiteral("QWidget{background:rgb(48,50,56);color:rgb(230,230,230);font:SimSun Arial;}"
                                         "QPushButton{border:1px solid rgb(153,153,153);border-radius:5px;}");
    QVector<double> openMs, plainOpenMs, switchMs, plainSwitchMs;
    int widgets = 0;
    for (int run = 0; run < runs; ++run) {
        QWidget host;
        QStringList args{QStringLiteral("appname"), QStringLiteral("-sender"),
                         QStringLiteral("[{\"PortName\":\"COM5\",\"DeviceID\":0,\"DeviceModelID\":24837,\"DeviceCount\":2}]")};
        PaintWatch opening("krelay::KRelayMainWindow");
        qApp->installEventFilter(&opening);
        QElapsedTimer t;
        t.start();
        if (KRelayMainDll(args.size(), &args, true, 1920, 1080, &host, false) != 0)
            return 1;
        QWidget* window = KRelayEntry::mainWindow();
        if (!waitPainted(window, opening, 0))
            return 1;
        openMs << t.nsecsElapsed() / 1e6;
        qApp->removeEventFilter(&opening);
        // The switch is timed on a settled window: after its first paint the
        // plug-in registers with the server and refreshes the named device,
        // which ends with the refresh's result in the status bar.
        if (!waitSettled(window))
            return 1;
        PaintWatch watch;
        window->installEventFilter(&watch);
        widgets = window->findChildren<QWidget*>().size();

        // Both ways, so that each run switches to a language not current.
        auto* top = static_cast<KRelayMainWindow*>(window);
        for (const QString& label : {QStringLiteral("English(en)"), QStringLiteral("中文(zh-cn)")}) {
            const int before = watch.paints;
            t.restart();
            top->slot_languageChanged(label);
            window->update();
            if (!waitPainted(window, watch, before))
                return 1;
            switchMs << t.nsecsElapsed() / 1e6;
        }
        Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        PaintWatch plainWatch;
        t.restart();
        QMainWindow* plain = plainWindow(widgets, sheet);
        plain->installEventFilter(&plainWatch);
        plain->showMaximized();
        if (!waitPainted(plain, plainWatch, 0))
            return 1;
        plainOpenMs << t.nsecsElapsed() / 1e6;
        for (int pass = 0; pass < 2; ++pass) {
            const int before = plainWatch.paints;
            t.restart();
            int i = 0;
            for (QLabel* label : plain->findChildren<QLabel*>())
                label->setText((pass ? QStringLiteral("标签%1") : QStringLiteral("Label %1")).arg(i++));
            for (QPushButton* button : plain->findChildren<QPushButton*>())
                button->setText((pass ? QStringLiteral("按钮%1") : QStringLiteral("Button %1")).arg(i++));
            plain->update();
            if (!waitPainted(plain, plainWatch, before))
                return 1;
            plainSwitchMs << t.nsecsElapsed() / 1e6;
        }
        delete plain;
    }
    folder.killServers();
    const double open = median(openMs), plainOpen = median(plainOpenMs);
    const double change = median(switchMs), plainChange = median(plainSwitchMs);
    std::printf("widgets in the plug-in window: %d\n", widgets);
    std::printf("KRelayMainDll to first paint: %.1f ms; plain window of as many widgets: %.1f ms; ratio %.2f (goal <= 3)\n",
                open, plainOpen, plainOpen > 0 ? open / plainOpen : 0.0);
    std::printf("language switch to repaint: %.1f ms; plain window re-texted: %.1f ms; ratio %.2f (goal <= 3)\n",
                change, plainChange, plainChange > 0 ? change / plainChange : 0.0);
    return 0;
}
