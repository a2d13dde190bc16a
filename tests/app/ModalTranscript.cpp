/*
 * Answers a program's questions in its place and notes each one before the answer goes back. The
 * path read from the environment passes through two factories into the lambdas they return. Each
 * lambda keeps its own copy, so the file is all they share.
 */
#include "ModalTranscript.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QtGlobal>

namespace {

QStringList transcriptDialogTexts(const QDialog* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    // The dialog is answered unshown, so isVisible() would be false for its buttons; isHidden()
    // drops just those hidden explicitly.
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() && !button->isHidden())
            texts << button->text();
    }
    return texts;
}

void record(const QString& path, const QString& kind, const QStringList& texts)
{
    QStringList fields{kind};
    for (const QString& text : texts)
        fields << text.simplified(); // one line, tab-separated: no tabs or breaks inside
    // Opened and closed for each question, so a line is out before the program goes on. A failure
    // only warns: the question still gets its answer.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)
        || file.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8()) < 0)
        qWarning("ModalTranscript: cannot record the question in %s", qUtf8Printable(path));
}

} // namespace

namespace ModalTranscript {

const char Variable[] = "TESSMATE_MODAL_TRANSCRIPT";

ModalSeam::DialogAnswerer dialogAnswerer(const QString& path)
{
    return [path](QDialog* dialog) {
        record(path, QStringLiteral("dialog"), transcriptDialogTexts(dialog));
        return int(QDialog::Accepted);
    };
}

ModalSeam::FileAnswerer fileAnswerer(const QString& path)
{
    return [path](const ModalSeam::FileQuestion& question) {
        record(path, QStringLiteral("file"), {question.caption});
        return QString();
    };
}

bool installFromEnvironment()
{
    const QString path = qEnvironmentVariable(Variable);
    if (path.isEmpty())
        return false;
    ModalSeam::setDialogAnswerer(dialogAnswerer(path));
    ModalSeam::setFileAnswerer(fileAnswerer(path));
    return true;
}

} // namespace ModalTranscript
