#include "app/gamefiles.h"

#include <QDir>
#include <QFileInfo>

QString GameFiles::path(const QString& fileName)
{
    if (QFileInfo(fileName).isFile())
        return fileName;
    const QString folder = qEnvironmentVariable(kFolderVariable);
    if (folder.isEmpty())
        return fileName;
    const QString installed = QDir(folder).filePath(fileName);
    return QFileInfo(installed).isFile() ? installed : fileName;
}
