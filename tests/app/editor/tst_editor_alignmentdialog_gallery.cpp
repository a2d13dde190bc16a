// Screenshots of the cabinet alignment dialog for eyes, once with the
// Chinese source texts and once in English, saved as PNG files into the
// gallery folder of the build tree.
#include "fixtures/GallerySupport.h"

#include "CabinetsAlignmentDialog.h"
#include "StyleHelper.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

class TestAlignmentDialogGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleHelper::readStyleFile(":/qss/global_style.css")); }
    void shots_data() { gallery::addLanguageRows(); }
    void shots();

private:
    gallery::Language m_language;
};

void TestAlignmentDialogGallery::shots()
{
    QFETCH(QString, language);
    QVERIFY2(m_language.install(language), qPrintable(language));
    const QString suffix = gallery::suffixOf(language);
    CabinetsAlignmentDialog dialog;
    dialog.retranslate();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    gallery::settle();
    const QPixmap shot = dialog.grab();
    const QString file = gallery::path(QStringLiteral("editor"), QStringLiteral("alignment_%1.png").arg(suffix));
    QVERIFY2(shot.save(file), qPrintable(file));
    QVERIFY2(gallery::distinctColours(shot) > 8, qPrintable(file + ": nearly flat picture"));

    // The same with the buttons disabled (fewer than two cabinets selected).
    dialog.setButtonsEnabled(false);
    gallery::settle();
    const QString disabled = gallery::path(QStringLiteral("editor"), QStringLiteral("alignment_disabled_%1.png").arg(suffix));
    QVERIFY2(dialog.grab().save(disabled), qPrintable(disabled));
    m_language.install(QString());
}

QTEST_MAIN(TestAlignmentDialogGallery)
#include "tst_editor_alignmentdialog_gallery.moc"
