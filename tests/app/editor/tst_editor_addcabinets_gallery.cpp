// Screenshots of the batch-add dialog for eyes, once with the Chinese source
// texts and once in English, saved as PNG files into the gallery folder of
// the build tree.
#include "AddCabinetsDialog.h"
#include "CabinetData.h"
#include "CabinetLibraryManager.h"
#include "CabinetSelectionFrame.h"
#include "ComboBoxEx.h"
#include "CreateScreenSizeFrame.h"
#include "ProgramFolder.h"
#include "SpinBoxEx.h"
#include "StyleHelper.h"
#include "fixtures/GallerySupport.h"
#include "fixtures/ShellTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUuid>
#include <QtTest>

#include <tuple>

namespace {

// Drives the batch-add dialog through its child frames and checks the picture it grabs. The set-up
// prepares the output folder, the style sheet and a small cabinet library before a dialog exists;
// shots() then runs once per language row, with m_language holding the installed language between
// rows. The clean-up installs an empty language name when the rows are done.
QString galleryPath(const QString& file)
{
    return gallery::path(QStringLiteral("editor"), file);
}

} // namespace

class TestAddCabinetsGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:

    QTemporaryDir m_dir;
    gallery::Language m_language;
};

void TestAddCabinetsGallery::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(galleryPath(".")));
    ProgramFolder::setPath(m_dir.path());
    qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css"));

    // Bolt is entered before Acme, yet shots() expects the first maker's second type to be Acme's
    // P2.5 Indoor, so the picture does not follow the order of entry.
    shelltest::fillCabinetLibrary({{"Bolt", "P4", 128, 128}, {"Acme", "P3", 192, 192}, {"Acme", "P2.5 Indoor", 256, 128}});
}

void TestAddCabinetsGallery::cleanupTestCase()
{
    m_language.install(QString());
}


void TestAddCabinetsGallery::shots_data()
{
    gallery::addLanguageRows();
}

void TestAddCabinetsGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);

    AddCabinetsDialog dialog;
    dialog.retranslateUi();
    dialog.updateCabinetList();
    // The second type of the first maker, 12 columns and 8 rows.
    dialog.getSelectionFrame()->findChild<ComboBoxEx*>()->setCurrentIndex(1);
    dialog.getScreenSizeFrame()->getColumnsSpinBox()->setValue(12);
    dialog.getScreenSizeFrame()->getRowsSpinBox()->setValue(8);
    // Confirms that the index picked the intended type before a picture is taken of it.
    QCOMPARE(dialog.getSelectionFrame()->getCabinetType(), QString("P2.5 Indoor(256,128)"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    gallery::settle();
    const QPixmap shot = dialog.grab();
    const QString file = galleryPath(QString("addcabinets_%1.png").arg(suffix));
    // Saved before the size and colour checks, so a picture that fails them can still be looked
    // at.
    QVERIFY2(shot.save(file), qPrintable(file));
    // The grab is measured in device pixels: at a ratio of 2, the 500 x 340 dialog gives 1000 x
    // 680.
    QCOMPARE(shot.size(), QSize(500, 340) * shot.devicePixelRatio());
    QVERIFY2(gallery::distinctColours(shot) > 8, qPrintable(file + ": nearly flat picture"));
}

QTEST_MAIN(TestAddCabinetsGallery)
#include "tst_editor_addcabinets_gallery.moc"
