// The monitoring library beside the main program, which has a Dialog_Processing
// of its own: the main program's library is linked first, so its class is the
// one the dynamic linker finds first; what the monitoring library makes must
// still be the library's own dialog.
#include "Dialog_Processing.h"
#include "MonitorHub.h"

#include <ModalSeam.h>

#include <QFrame>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <dlfcn.h>

class TestMonitorHubBinding : public QObject
{
    Q_OBJECT
private slots:
    void mainProgramClassComesFirst();
    void libraryMakesItsOwnDialog();
    void librarySignalReachesItsConnections();
    void pageDialogIsTheLibrarys_data();
    void pageDialogIsTheLibrarys();
};

// Where the first definition of a symbol is, by the file that holds it.
static QString firstDefinitionOf(const char* symbol)
{
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

void TestMonitorHubBinding::mainProgramClassComesFirst()
{
    // Without this the test below would prove nothing. The main program's
    // class is in its shared library, or in this program where that library
    // is built static; the monitoring library's comes later either way.
    for (const char* symbol : {"_ZN17Dialog_ProcessingC1EP7QWidget", "_ZN17Dialog_Processing16staticMetaObjectE"}) {
        const QString first = firstDefinitionOf(symbol);
        QVERIFY2(!first.isEmpty() && !first.startsWith(QLatin1String("libmonitorhub")), qPrintable(first));
    }
}

void TestMonitorHubBinding::libraryMakesItsOwnDialog()
{
    QWidget page;
    std::unique_ptr<Dialog_Processing> dialog(Dialog_Processing::createForWindow(&page));
    QCOMPARE(dialog->parentWidget(), &page);
    // Virtual and QObject calls only: the test's own calls of the class's
    // members would bind to the main program's.
    const QMetaObject* meta = dialog->metaObject();
    QCOMPARE(meta->className(), "Dialog_Processing");
    QVERIFY(meta->indexOfSlot("slot_pushButton_Cancel_clicked()") >= 0);
    QCOMPARE(meta->indexOfSlot("on_pushButton_Cancel_clicked()"), -1);
    auto* button = dialog->findChild<QPushButton*>();
    QVERIFY(button);
    QCOMPARE(button->property("class").toString(), QStringLiteral("Active"));
    QVERIFY(button->objectName() != QLatin1String("ActivedPushButton"));
    QVERIFY(dialog->layout()->contentsMargins() != QMargins(0, 10, 0, 10));
    QCOMPARE(dialog->size(), QSize(260, 100));
    QFrame* frame = dialog->findChild<QFrame*>(QStringLiteral("frame_buttonContain"));
    QVERIFY(frame);
    QVERIFY(frame->isHidden());
}

void TestMonitorHubBinding::librarySignalReachesItsConnections()
{
    std::unique_ptr<Dialog_Processing> dialog(Dialog_Processing::createForWindow(nullptr));
    QSignalSpy cancelled(dialog.get(), SIGNAL(cancelClicked()));
    const auto previous = ModalSeam::setDialogAnswerer([](QDialog*) { return 1; });
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "slot_pushButton_Cancel_clicked"));
    ModalSeam::setDialogAnswerer(previous);
    QCOMPARE(cancelled.count(), 1);
}

void TestMonitorHubBinding::pageDialogIsTheLibrarys_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("version page") << QStringLiteral("VersionInfo");
    QTest::newRow("real-time page") << QStringLiteral("RealTimeMonitor");
    QTest::newRow("error-rate page") << QStringLiteral("ErrorRateCheck");
}

// The pages are hidden in the library; the hub, which is exported, hosts
// them, and each page's wait dialog hangs on the hub's window.
void TestMonitorHubBinding::pageDialogIsTheLibrarys()
{
    QFETCH(QString, page);
    MonitorHub hub;
    QObject* found = nullptr;
    const QList<QFrame*> frames = hub.findChildren<QFrame*>();
    for (QFrame* frame : frames) {
        if (QLatin1String(frame->metaObject()->className()) == page)
            found = frame;
    }
    QVERIFY2(found, qPrintable(page));
    const QList<QDialog*> dialogs = hub.findChildren<QDialog*>();
    int own = 0;
    for (QDialog* dialog : dialogs) {
        const QMetaObject* meta = dialog->metaObject();
        if (QLatin1String(meta->className()) != QLatin1String("Dialog_Processing"))
            continue;
        QVERIFY(meta->indexOfSlot("slot_pushButton_Cancel_clicked()") >= 0);
        QCOMPARE(meta->indexOfSlot("on_pushButton_Cancel_clicked()"), -1);
        ++own;
    }
    QVERIFY(own >= 1);
    // The page's own: the one whose property names it, read through the
    // meta-object since the page's class is not exported.
    QVariant dialog = found->property("processingDialog");
    QVERIFY(dialog.isValid());
    auto* object = dialog.value<QObject*>();
    QVERIFY(object);
    QCOMPARE(object->metaObject()->className(), "Dialog_Processing");
    QVERIFY(object->metaObject()->indexOfSlot("slot_pushButton_Cancel_clicked()") >= 0);
    QCOMPARE(object->metaObject()->indexOfSlot("on_pushButton_Cancel_clicked()"), -1);
}

QTEST_MAIN(TestMonitorHubBinding)
#include "tst_monitorhub_binding.moc"
