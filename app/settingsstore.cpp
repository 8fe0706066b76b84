#include "app/settingsstore.h"

#include "app/regularfile.h"

#include <QStandardPaths>
#include <QtDebug>

namespace {
struct Verdict
{
    QString path;
    QString foundInstead; // empty: a regular file or nothing
};

// Checked once for each path; tests move the configuration folder between their cases.
const Verdict& verdict()
{
    static Verdict checked;
    static bool done = false;
    const QString path = SettingsStore::path();
    if (done && checked.path == path)
        return checked;
    done = true;
    checked.path = path;
    checked.foundInstead.clear();
    // Opening a FIFO or a device would block the start; writing would replace a link's
    // target. lstat looks without opening or following.
    const RegularFile::Kind kind = RegularFile(path).kind();
    if (kind != RegularFile::Kind::Missing && kind != RegularFile::Kind::Regular) {
        checked.foundInstead = RegularFile::describe(kind);
        qWarning().noquote() << QStringLiteral("%1 is %2, not a settings file: it is neither read "
                                               "nor written, and the game runs on its default "
                                               "settings.")
                                    .arg(path, checked.foundInstead);
    }
    return checked;
}
} // namespace

QString SettingsStore::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VandPoker/VandPoker.conf");
}

std::unique_ptr<QSettings> SettingsStore::open()
{
    const Verdict& checked = verdict();
    if (!checked.foundInstead.isEmpty())
        return nullptr;
    // By file name, so the constructor reads this file alone.
    return std::make_unique<QSettings>(checked.path, QSettings::IniFormat);
}

QString SettingsStore::foundInstead()
{
    return verdict().foundInstead;
}
