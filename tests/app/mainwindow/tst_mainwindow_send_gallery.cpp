// Screenshots for eyes: the screen send of the main window on the in-process
// rig, in Chinese and English: the wait dialog over the window while the
// software space is written (the rig holds the write back, silent), the
// failure message that ends that send, and the success message of the
// next one.
#include "fixtures/GallerySupport.h"
#include "fixtures/RibbonTestSupport.h"
#include "fixtures/SendTestSupport.h"

#include "Dialog_Processing.h"
#include "ProgramFolder.h"
#include "ScreenSendJob.h"
#include "StyleHelper.h"
#include "SystemConfigManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMovie>
#include <QScreen>

namespace {

const QString Area = QStringLiteral("mainwindow");

} // namespace

class TestMainWindowSendGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void send_data() { gallery::addLanguageRows(); }
    void send();

private:
    AdapterTest::Environment m_env;
    gallery::Language m_language;
    QTemporaryDir m_config;
    sendtest::Bench m_bench;
};

void TestMainWindowSendGallery::initTestCase()
{
    QVERIFY(m_env.setUp());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_config.isValid());
    qApp->setQuitOnLastWindowClosed(false);
    qApp->setStyleSheet(StyleHelper::readStyleFile(QStringLiteral(":/qss/global_style.css")));
    ProgramFolder::setPath(QStringLiteral(TESSMATE_BIN_DIR));
    QVERIFY(ribbon::freshSystemConfig(m_config));
    QVERIFY(sendtest::Bench::deliveredType());
    ScreenSendJob::setSendStageTimeoutMs(8000);
}

void TestMainWindowSendGallery::cleanupTestCase()
{
    m_bench.detach();
    ModalSeam::setDialogAnswerer(ModalSeam::DialogAnswerer());
    SystemConfigManager::deleteInstance();
}

void TestMainWindowSendGallery::send()
{
    QFETCH(QString, language);
    const QString suffix = gallery::suffixOf(language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    QVERIFY(m_bench.attach(sendtest::rigText(12)));
    MainWindow* window = m_bench.design(4, 3, 0);
    QVERIFY(window);
    window->updateLanguage();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->zoomAllViewsToFit();

    // Every message box is shown and photographed before it is answered.
    QString boxFile;
    QStringList saved;
    sendtest::Boxes boxes;
    boxes.answer([&](const QString&, QDialog* dialog) {
        if (boxFile.isEmpty())
            return 1;
        dialog->show();
        if (QTest::qWaitForWindowExposed(dialog)) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QPixmap shot = dialog->grab();
            if (shot.save(gallery::path(Area, boxFile)) && gallery::distinctColours(shot) > 8)
                saved << boxFile;
        }
        dialog->hide();
        boxFile.clear();
        return 1;
    });

    // The software space write held back: the wait dialog stays up.
    QString why;
    const int id = m_bench.rig()->armFault(
        QJsonDocument::fromJson(
            R"({"kind":"silence","select":{"target":"COM3|0","addr":[83886080,100663295],"op":"write"}})")
            .object(),
        &why);
    QVERIFY2(id > 0, qPrintable(why));
    boxFile = QStringLiteral("send_failed_message_%1.png").arg(suffix);
    window->on_sendToHW();
    Dialog_Processing* wait = window->processingDialog();
    QVERIFY(wait->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(wait));
    // Its wait image running, held at its first frame for the pictures.
    QTRY_VERIFY_WITH_TIMEOUT(wait->movie()->state() == QMovie::Running, sendtest::Bound);
    wait->movie()->setPaused(true);
    QVERIFY(wait->movie()->jumpToFrame(0));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    gallery::saveShot(wait, Area, QStringLiteral("send_wait_dialog_%1.png").arg(suffix));
    // The window with the dialog over it, as the screen shows them.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QPixmap both = screen->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                                                window->frameGeometry().width(), window->frameGeometry().height());
        QVERIFY(both.save(gallery::path(Area, QStringLiteral("send_wait_window_%1.png").arg(suffix))));
    }
    wait->movie()->setPaused(false);
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(!wait->isVisible());

    // Released: the next send succeeds.
    m_bench.rig()->disarmFault(id);
    // Whatever the failed send left with the rig is over before the next one.
    QVERIFY(QTest::qWaitFor([this] { return m_bench.rig()->pendingCount() == 0; }, sendtest::Bound));
    QVERIFY(AdapterTest::settle(qobject_cast<RigTestProxy*>(m_bench.adapter()->serverProxy()), sendtest::Bound));
    boxFile = QStringLiteral("send_success_message_%1.png").arg(suffix);
    window->on_sendToHW();
    QVERIFY(sendtest::waitIdle(window));
    QCOMPARE(boxes.texts().size(), 2);
    QCOMPARE(saved, (QStringList{QStringLiteral("send_failed_message_%1.png").arg(suffix),
                                 QStringLiteral("send_success_message_%1.png").arg(suffix)}));
    qInfo().noquote() << "boxes:" << boxes.texts() << "wait:" << wait->text();
    if (language.isEmpty())
        QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("屏体信息发送失败!"), QStringLiteral("屏体信息发送成功!")}));
    else
        QVERIFY(!boxes.texts().first().contains(QStringLiteral("屏体")));
    window->hide();
    m_bench.detach();
    m_language.install(QString());
}

QTEST_MAIN(TestMainWindowSendGallery)
#include "tst_mainwindow_send_gallery.moc"
