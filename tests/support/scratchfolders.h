#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

// A first run's folders for a test: an empty working folder, made current, and an empty
// settings folder apart from it (XDG_CONFIG_HOME), so that a listing of the working folder
// shows the game's own files alone. Both go with it, the working folder left first.
class ScratchFolders
{
public:
    ScratchFolders()
    {
        m_ready = m_folder.isValid() && m_settings.isValid() && QDir::setCurrent(m_folder.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    }
    ~ScratchFolders() { QDir::setCurrent(QDir::tempPath()); }
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    // Both folders made and the working one current.
    bool isReady() const { return m_ready; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_settings;
    bool m_ready = false;
};
