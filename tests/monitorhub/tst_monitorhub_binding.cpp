// The monitoring library beside the main program, which has a Dialog_Processing
// of its own: the main program's library is linked first, so its class is the
// one the dynamic linker finds first; what the monitoring library makes must
// still be the library's own dialog.
#include "Dialog_Processing.h"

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
    // Without this the test below would prove nothing.
    QVERIFY2(firstDefinitionOf("_ZN17Dialog_ProcessingC1EP7QWidget").startsWith(QLatin1String("libtessmate_app")),
             qPrintable(firstDefinitionOf("_ZN17Dialog_ProcessingC1EP7QWidget")));
    QVERIFY(firstDefinitionOf("_ZN17Dialog_Processing16staticMetaObjectE").startsWith(QLatin1String("libtessmate_app")));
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

QTEST_MAIN(TestMonitorHubBinding)
#include "tst_monitorhub_binding.moc"
