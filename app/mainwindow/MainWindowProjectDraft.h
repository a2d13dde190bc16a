#pragma once

#include "MainWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProjectConfig;
class ScreenColorParamConfig;

// A project read from its working folder and not yet taken over: the
// window swaps it in only when all of it could be read. Whatever is still
// here when the draft goes is freed with it.
struct MainWindow::ProjectDraft
{
    ProjectDraft() = default;
    ProjectDraft(const ProjectDraft&) = delete;
    ProjectDraft& operator=(const ProjectDraft&) = delete;
    ~ProjectDraft();

    QString archivePath;
    QString name;
    QString folder;
    QString error;
    ProjectConfig* project = nullptr;
    QList<SceneView*> views;
    QStringList titles;
    QList<DeviceBaseInfo*> devices;
    BackupRecordMap backups;
    ScreenColorParamConfig* colours = nullptr;
};
