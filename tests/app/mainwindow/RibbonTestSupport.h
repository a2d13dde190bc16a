#pragma once

// What the ribbon tests share: the picture a tool button shows, the
// configuration record of the process, and an answerer for the modal
// dialogs that clicks in them.

#include "KvToolButton.h"
#include "ModalSeam.h"
#include "SystemConfig.h"
#include "SystemConfigManager.h"

#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace ribbon {

// The picture path a tool button shows ("border-image: url(<path>);" on its image label).
inline QString shownImage(const KvToolButton* button)
{
    static const QRegularExpression url(QStringLiteral("border-image:\\s*url\\(([^)]*)\\)"));
    for (const QLabel* label : button->findChildren<QLabel*>()) {
        const QRegularExpressionMatch match = url.match(label->styleSheet());
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

// The process's settings record with its defaults, from an empty folder.
inline SystemConfig* freshSystemConfig(const QTemporaryDir& folder)
{
    SystemConfigManager::deleteInstance();
    SystemConfigManager* manager = SystemConfigManager::getInstance();
    if (!manager->loadSystemConfig(QStringLiteral("config.cfg"), folder.path()))
        return nullptr;
    return manager->getSystemConfig();
}

// Answers every modal dialog with `answer` run on it (which may click in
// it); the previous answerer comes back when this goes.
class Answerer
{
public:
    explicit Answerer(std::function<int(QDialog*)> answer)
        : m_previous(ModalSeam::setDialogAnswerer([this, answer](QDialog* dialog) {
              ++asked;
              return answer(dialog);
          }))
    {
    }
    ~Answerer() { ModalSeam::setDialogAnswerer(m_previous); }
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    int asked = 0;

private:
    ModalSeam::DialogAnswerer m_previous;
};

} // namespace ribbon
