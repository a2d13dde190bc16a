#include "ModalSeam.h"

#include "ControlsLog.h"
#include "ScreenFit.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeView>

namespace {

ModalSeam::DialogAnswerer& dialogAnswerer()
{
    static ModalSeam::DialogAnswerer answerer;
    return answerer;
}

ModalSeam::FileAnswerer& fileAnswerer()
{
    static ModalSeam::FileAnswerer answerer;
    return answerer;
}

const char* const KeepDialogsOnTop = "tessmateKeepDialogsOnTop";
const char* const PlacedHere = "tessmatePlacedBySeam";

// The toolkit centres a dialog on its parent only once it has asked for the
// window to be mapped; a window manager that places a new window itself
// (in the screen's corner) has answered that map by then and keeps its own
// place. Sized and centred as the toolkit would, before the window exists,
// the dialog maps where it belongs. A dialog its code has placed stays put;
// one placed here is centred again at each showing, as the toolkit does.
void placeBeforeShown(QDialog* dialog)
{
    if (!dialog || !dialog->isWindow() || dialog->isVisible())
        return;
    if (dialog->testAttribute(Qt::WA_Moved) && !dialog->property(PlacedHere).toBool())
        return;
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    dialog->ensurePolished();
    if (!dialog->testAttribute(Qt::WA_Resized)) {
        dialog->adjustSize();
        // As at its showing: a later showing sizes it to its contents again.
        dialog->setAttribute(Qt::WA_Resized, false);
    }
    ScreenFit::centreOnOwner(dialog);
    dialog->setProperty(PlacedHere, true);
}

// The toolkit's file model writes the modification date in the system's
// locale; the program's own language (the default locale) writes it here.
class LocalDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int DateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == DateColumn) {
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void ModalSeam::keepDialogsOnTop(QWidget* window)
{
    if (!window)
        return;
    window->setProperty(KeepDialogsOnTop, true);
    for (QDialog* dialog : window->findChildren<QDialog*>())
        keepOnTopIfAsked(dialog);
}

bool ModalSeam::keepOnTopIfAsked(QWidget* dialog)
{
    if (!dialog || !dialog->isWindow())
        return false;
    bool asked = false;
    for (const QWidget* w = dialog->parentWidget(); w && !asked; w = w->parentWidget())
        asked = w->property(KeepDialogsOnTop).toBool();
    if (!asked)
        return false;
    if (!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // A window's flags change only hidden; one already showing comes back.
        const bool shown = dialog->isVisible();
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (shown)
            dialog->show();
    }
    return true;
}

int ModalSeam::exec(QDialog* dialog)
{
    if (!dialog) {
        qCWarning(lcControls, "ModalSeam::exec: no dialog");
        return QDialog::Rejected;
    }
    keepOnTopIfAsked(dialog);
    placeBeforeShown(dialog);
    if (!dialogAnswerer())
        return dialog->exec();

    // Mirror exec(): the dialog must outlive its own done()/close() while the
    // answerer works with it, and is deleted afterwards if it asked to be.
    QPointer<QDialog> guard(dialog);
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // Copy: the answerer may install another answerer while it runs.
    const DialogAnswerer answerer = dialogAnswerer();
    const int result = answerer(dialog);
    if (guard) {
        guard->hide();
        if (deleteOnClose)
            delete guard.data();
    }
    return result;
}

namespace {
// The folder of the last file or folder chosen in this run of the program.
QString& lastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ModalSeam::startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ModalSeam::askFile(const FileQuestion& asked)
{
    // A chooser given no folder, or a name or folder relative to the
    // program's working folder, starts in the folder last used, else in
    // the user's documents.
    FileQuestion question = asked;
    if (question.dir.isEmpty() || question.dir == QLatin1String("."))
        question.dir = startFolder();
    else if (QDir::isRelativePath(question.dir))
        question.dir = QDir(startFolder()).filePath(question.dir);
    QString chosen;
    if (fileAnswerer()) {
        const FileAnswerer answerer = fileAnswerer();
        chosen = answerer(question);
    } else {
        const std::unique_ptr<QFileDialog> dialog = fileDialog(question);
        placeBeforeShown(dialog.get());
        if (dialog->exec() != QDialog::Accepted)
            return QString();
        if (question.selectedFilter)
            *question.selectedFilter = dialog->selectedNameFilter();
        chosen = dialog->selectedFiles().value(0);
    }
    if (!chosen.isEmpty())
        lastFolder() = question.kind == FileKind::Directory ? chosen : QFileInfo(chosen).absolutePath();
    return chosen;
}

std::unique_ptr<QFileDialog> ModalSeam::fileDialog(const FileQuestion& question)
{
    // As the toolkit's own getOpenFileName, getSaveFileName and
    // getExistingDirectory set it up.
    auto dialog = std::make_unique<QFileDialog>(question.parent, question.caption, question.dir, question.filter);
    keepOnTopIfAsked(dialog.get());
    dialog->setOptions(question.options);
    // Ignored by a native dialog, which writes dates its own way.
    dialog->setProxyModel(new LocalDates(dialog.get()));
    // The toolkit's light dialog whatever its parent's dark sheet gives a
    // dialog (black captions on a dark ground), and a disabled button's
    // caption dark enough to read on its light face.
    dialog->setStyleSheet(QStringLiteral("QFileDialog{background:rgb(239,239,239);color:black;border:none;}"
                                         "QFileDialog QLabel{color:black;}"
                                         "QFileDialog QPushButton:disabled{color:rgb(100,100,100);}"));
    switch (question.kind) {
    case FileKind::Open:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case FileKind::Save:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileKind::Directory:
        dialog->setFileMode(QFileDialog::Directory);
        break;
    }
    if (question.selectedFilter && !question.selectedFilter->isEmpty())
        dialog->selectNameFilter(*question.selectedFilter);
    // The size, type and date columns keep their English widths; longer
    // titles ("Dernière modification") would be cut.
    if (auto* details = dialog->findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        for (int i = 1; i < header->count(); ++i) {
            const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
            header->resizeSection(i, qMax(header->sectionSize(i), header->fontMetrics().horizontalAdvance(title) + 28));
        }
    }
    // Room for the widened columns and the places' names ("Ordinateur").
    dialog->resize(qMax(dialog->width(), 840), qMax(dialog->height(), 460));
    if (auto* splitter = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({150, 690});
    return dialog;
}

QString ModalSeam::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options)
{
    return askFile({FileKind::Open, parent, caption, dir, filter, selectedFilter, options});
}

QString ModalSeam::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options)
{
    return askFile({FileKind::Save, parent, caption, dir, filter, selectedFilter, options});
}

QString ModalSeam::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                        QFileDialog::Options options)
{
    return askFile({FileKind::Directory, parent, caption, dir, QString(), nullptr, options});
}

ModalSeam::DialogAnswerer ModalSeam::setDialogAnswerer(DialogAnswerer answerer)
{
    DialogAnswerer previous = std::move(dialogAnswerer());
    dialogAnswerer() = std::move(answerer);
    return previous;
}

ModalSeam::FileAnswerer ModalSeam::setFileAnswerer(FileAnswerer answerer)
{
    FileAnswerer previous = std::move(fileAnswerer());
    fileAnswerer() = std::move(answerer);
    return previous;
}

bool ModalSeam::hasDialogAnswerer()
{
    return static_cast<bool>(dialogAnswerer());
}

bool ModalSeam::hasFileAnswerer()
{
    return static_cast<bool>(fileAnswerer());
}
